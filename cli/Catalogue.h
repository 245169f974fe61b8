#pragma once
// The window's translation catalogue (translations/*.ts), compiled into
// zorvane-cli as a constant table at build time, so the tool and the window
// share one German and one French form of every text.

#include <string_view>

namespace zorvane::cli {

enum class Language { English, German, French };

// source (an English text of the catalogue's context) in language; count
// picks the plural form of a numerus entry by the language's rule. The
// source itself when the language is English or the catalogue has no
// finished translation of it.
std::string_view Translated(std::string_view context, std::string_view source, Language language,
                            long long count = 1);

} // namespace zorvane::cli
