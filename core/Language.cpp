/*
 * Walks a colon-separated list taken from the first environment variable with a non-empty value,
 * cutting each entry down to its language code until one is English or accepted by the caller.
 */
#include "core/Language.h"

namespace zorvane {

namespace {

// The language code of an entry such as "de_DE.UTF-8", "fr" or "C".
std::string_view LanguageOfEntry(std::string_view entry) {
    // Without a separator find_first_of gives npos and substr keeps the whole entry: "fr" stays
    // "fr", "pt_BR" becomes "pt".
    const std::string_view language = entry.substr(0, entry.find_first_of("_.@-"));
    return language == "C" || language == "POSIX" ? std::string_view("en") : language;
}

std::string_view Variable(EnvironmentReader readEnvironment, const char* name) {
    // The view returned below does not copy the value, so the reader's string must stay valid
    // until ChosenLanguage returns.
    const char* value = readEnvironment(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

// LANGUAGE comes first, even under LC_ALL=C, as gettext reads it.
std::string_view LanguageList(EnvironmentReader readEnvironment) {
    std::string_view entries = Variable(readEnvironment, "LANGUAGE");
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable set to an empty string is passed over like an unset one.
        if (!entries.empty()) {
            break;
        }
        entries = Variable(readEnvironment, name);
    }
    return entries;
}

} // namespace

std::string ChosenLanguage(EnvironmentReader readEnvironment,
                           const std::function<bool(std::string_view language)>& spoken) {
    std::string_view entries = LanguageList(readEnvironment);
    while (!entries.empty()) {
        const std::size_t colon = entries.find(':');
        const std::string_view language = LanguageOfEntry(entries.substr(0, colon));
        // An empty entry, as between the colons of "xx::de", is skipped without asking spoken.
        if (language == "en" || (!language.empty() && spoken(language))) {
            return std::string(language);
        }
        // After a trailing colon, colon + 1 equals the size, so substr gives an empty view and the
        // loop ends.
        entries = colon == std::string_view::npos ? std::string_view() : entries.substr(colon + 1);
    }
    return "en";
}

} // namespace zorvane
