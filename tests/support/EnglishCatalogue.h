#pragma once
// The program's English catalogue (the plural forms of its texts with a
// count), installed for every window test by the tests' main as the program
// installs it at start, whatever the machine's language. A test of how the
// catalogue is chosen sets it aside while it runs, so that what it checks
// comes from the translations it makes itself.

#include "ui/Translations.h"

#include <optional>

namespace zorvane::test {

inline std::optional<ui::Translations>& EnglishCatalogue() {
    static std::optional<ui::Translations> catalogue;
    return catalogue;
}

inline void InstallEnglishCatalogue() {
    EnglishCatalogue().emplace([](const char*) -> const char* { return nullptr; });
}

class EnglishCatalogueSetAside {
public:
    EnglishCatalogueSetAside() { EnglishCatalogue().reset(); }
    ~EnglishCatalogueSetAside() { InstallEnglishCatalogue(); }
    EnglishCatalogueSetAside(const EnglishCatalogueSetAside&) = delete;
    EnglishCatalogueSetAside& operator=(const EnglishCatalogueSetAside&) = delete;
};

} // namespace zorvane::test
