#pragma once
// What zorvane-cli's documents say about its options, made from the option
// table: --help here, the manual page and the completion in zorvane-cli-docs.

#include "cli/Catalogue.h"
#include "cli/OptionTable.h"

#include <string>
#include <vector>

namespace zorvane::cli {

// The name an option is best known by: its short name where it has one.
std::string ShownName(const OptionEntry& entry);

// The options strength refuses, in the table's order.
std::vector<const OptionEntry*> GenerateOnlyOptions();

// The whole answer to --help, in language.
std::string HelpText(Language language);

} // namespace zorvane::cli
