// Turns the translation catalogue (translations/zorvane_en.ts, zorvane_de.ts
// and zorvane_fr.ts) into a C++ table that zorvane-cli compiles in, so the
// tool speaks the window's words without Qt. Run by the build:
//
//   zorvane_catalogue_table OUTPUT ENGLISH.ts GERMAN.ts FRENCH.ts
//
// The table is a constant array sorted by context and source; unfinished
// translations are left out, as lrelease leaves them out of the window's.
// English's file holds only the plural forms of the texts with a count.

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Each language's plural forms; two suffice for English, German and French.
constexpr std::size_t kForms = 2;
using Forms = std::array<std::string, kForms>;

// In the order of cli::Language, as the table is read by it.
constexpr std::size_t kLanguages = 3;

struct Entry {
    bool numerus = false;
    std::array<Forms, kLanguages> languages;
};

using Catalogue = std::map<std::pair<std::string, std::string>, Entry>;

void AppendUtf8(std::string& text, unsigned long codePoint) {
    if (codePoint < 0x80) {
        text.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        text.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        text.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

std::string Unescape(const std::string& text) {
    static const std::array<std::pair<std::string, char>, 5> kNamed{
        {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}}};
    std::string plain;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] != '&') {
            plain.push_back(text[at++]);
            continue;
        }
        const std::size_t end = text.find(';', at);
        if (end == std::string::npos) {
            throw std::runtime_error("an unterminated entity in \"" + text + "\"");
        }
        const std::string entity = text.substr(at, end + 1 - at);
        const auto named = std::find_if(kNamed.begin(), kNamed.end(),
                                        [&](const auto& pair) { return pair.first == entity; });
        if (named != kNamed.end()) {
            plain.push_back(named->second);
        } else if (entity.rfind("&#x", 0) == 0) {
            // lupdate writes control characters and the no-break spaces so.
            AppendUtf8(plain, std::stoul(entity.substr(3), nullptr, 16));
        } else if (entity.rfind("&#", 0) == 0) {
            AppendUtf8(plain, std::stoul(entity.substr(2)));
        } else {
            throw std::runtime_error("an unknown entity " + entity);
        }
        at = end + 1;
    }
    return plain;
}

// The text of the element <tag>...</tag> that starts at or after from, within [from, limit).
bool ElementText(const std::string& file, const std::string& tag, std::size_t from,
                 std::size_t limit, std::string& text, std::size_t& after) {
    const std::string open = "<" + tag + ">";
    const std::size_t start = file.find(open, from);
    if (start == std::string::npos || start >= limit) {
        return false;
    }
    const std::size_t end = file.find("</" + tag + ">", start);
    text = Unescape(file.substr(start + open.size(), end - start - open.size()));
    after = end;
    return true;
}

void ReadMessage(const std::string& file, std::size_t begin, std::size_t end,
                 const std::string& context, std::size_t language, Catalogue& catalogue) {
    std::string source;
    std::size_t after = 0;
    if (!ElementText(file, "source", begin, end, source, after)) {
        return;
    }
    const std::size_t translation = file.find("<translation", after);
    if (translation == std::string::npos || translation >= end) {
        return;
    }
    const std::size_t tagEnd = file.find('>', translation);
    const std::string attributes = file.substr(translation, tagEnd - translation);
    if (attributes.find("type=") != std::string::npos || file[tagEnd - 1] == '/') {
        return; // unfinished, vanished or obsolete
    }
    Entry& entry = catalogue[{context, source}];
    Forms& forms = entry.languages[language];
    entry.numerus = file.substr(begin, after - begin).find("numerus=\"yes\"") != std::string::npos;
    if (!entry.numerus) {
        ElementText(file, "translation", translation, end, forms[0], after);
        return;
    }
    std::size_t from = tagEnd;
    for (std::string& form : forms) {
        if (!ElementText(file, "numerusform", from, end, form, after)) {
            break;
        }
        from = after;
    }
}

void ReadFile(const std::string& path, std::size_t language, Catalogue& catalogue) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        throw std::runtime_error("cannot read " + path);
    }
    std::stringstream whole;
    whole << stream.rdbuf();
    const std::string file = whole.str();
    for (std::size_t context = file.find("<context>"); context != std::string::npos;) {
        const std::size_t contextEnd = file.find("</context>", context);
        std::string name;
        std::size_t after = 0;
        ElementText(file, "name", context, contextEnd, name, after);
        for (std::size_t message = file.find("<message", after);
             message != std::string::npos && message < contextEnd;
             message = file.find("<message", message + 1)) {
            ReadMessage(file, message, file.find("</message>", message), name, language, catalogue);
        }
        context = file.find("<context>", contextEnd);
    }
}

// A C++ string literal; octal escapes, as they never run on into the next character.
std::string Literal(const std::string& text) {
    std::string literal = "\"";
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (character == '"' || character == '\\') {
            literal.push_back('\\');
            literal.push_back(character);
        } else if (byte < 0x20 || byte == 0x7f) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\%03o", byte);
            literal.append(escaped);
        } else {
            literal.push_back(character);
        }
    }
    return literal + "\"";
}

std::string FormsLiteral(const Forms& forms) {
    return "{{" + Literal(forms[0]) + ", " + Literal(forms[1]) + "}}";
}

void WriteTable(const std::string& path, const Catalogue& catalogue) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "// Generated from translations/*.ts by cli/CatalogueTable.cpp; do not edit.\n"
        << "inline constexpr std::array<CatalogueEntry, " << catalogue.size() << "> kCatalogue{{\n";
    for (const auto& [key, entry] : catalogue) {
        out << "    {" << Literal(key.first) << ", " << Literal(key.second) << ", "
            << (entry.numerus ? "true" : "false") << ", {{";
        for (const Forms& forms : entry.languages) {
            out << FormsLiteral(forms) << ", ";
        }
        out << "}}},\n";
    }
    out << "}};\n";
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 + static_cast<int>(kLanguages)) {
        std::cerr << "usage: " << argv[0] << " OUTPUT ENGLISH.ts GERMAN.ts FRENCH.ts\n";
        return 2;
    }
    try {
        Catalogue catalogue;
        for (std::size_t language = 0; language < kLanguages; ++language) {
            ReadFile(argv[2 + language], language, catalogue);
        }
        WriteTable(argv[1], catalogue);
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
