#pragma once
// The window's translation catalogue (translations/*.ts), compiled into
// zorvane-cli as a constant table at build time, so the tool and the window
// share one German and one French form of every text, and the English
// plural forms of every text with a count.

#include <string_view>

namespace zorvane::cli {

// The order of the table's forms (cli/CatalogueTable.cpp).
enum class Language { English, German, French };

// source (an English text of the catalogue's context) in language; count
// picks the plural form of a numerus entry (a text with %n) by the
// language's rule. The source itself when the catalogue has no finished
// translation of it, as for every English text without a count.
std::string_view Translated(std::string_view context, std::string_view source, Language language,
                            long long count = 1);

} // namespace zorvane::cli
