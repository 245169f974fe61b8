#pragma once
// Which language the program speaks to its user, chosen in one place for the
// windows and zorvane-cli alike.

#include <functional>
#include <string>
#include <string_view>

namespace zorvane {

// Reads one environment variable; nullptr when it is not set.
using EnvironmentReader = const char* (*)(const char* name);

// The user's languages are the entries of LANGUAGE in order, or else the
// first of LC_ALL, LC_MESSAGES and LANG that is set. The first entry that is
// English (also C and POSIX) or that spoken accepts decides; its language
// code ("de" for "de_DE.UTF-8") is returned, "en" when no entry decides.
std::string ChosenLanguage(EnvironmentReader readEnvironment,
                           const std::function<bool(std::string_view language)>& spoken);

} // namespace zorvane
