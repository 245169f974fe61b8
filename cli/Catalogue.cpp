#include "cli/Catalogue.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace zorvane::cli {

namespace {

struct CatalogueEntry {
    std::string_view context;
    std::string_view source;
    bool numerus;
    // By Language: one form, or a numerus entry's singular and plural.
    // English has forms only for numerus entries; its other texts are the source.
    std::array<std::array<std::string_view, 2>, 3> forms;
};

} // namespace

// kCatalogue, sorted by context and source.
#include "CatalogueTable.inc"

namespace {

constexpr bool Before(const CatalogueEntry& entry, std::string_view context,
                      std::string_view source) {
    return entry.context < context || (entry.context == context && entry.source < source);
}

constexpr bool Sorted() {
    for (std::size_t index = 1; index < kCatalogue.size(); ++index) {
        if (!Before(kCatalogue[index - 1], kCatalogue[index].context, kCatalogue[index].source)) {
            return false;
        }
    }
    return true;
}
static_assert(Sorted(), "the lookup halves the table, so it must be sorted");

// Qt's plural rules for the languages: English and German singular for one
// only, French for zero and one.
std::size_t FormIndex(Language language, long long count) {
    const bool singular = language == Language::French ? count <= 1 : count == 1;
    return singular ? 0 : 1;
}

} // namespace

std::string_view Translated(std::string_view context, std::string_view source, Language language,
                            long long count) {
    const auto* found =
        std::lower_bound(kCatalogue.begin(), kCatalogue.end(), std::pair(context, source),
                         [](const CatalogueEntry& entry, const auto& key) {
                             return Before(entry, key.first, key.second);
                         });
    if (found == kCatalogue.end() || found->context != context || found->source != source) {
        return source;
    }
    const auto& forms = found->forms[static_cast<std::size_t>(language)];
    const std::string_view form = forms[found->numerus ? FormIndex(language, count) : 0];
    return form.empty() ? source : form;
}

} // namespace zorvane::cli
