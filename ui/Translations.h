#pragma once
// The windows speak the user's language where a translation exists; Qt's own
// texts (the standard buttons and dialogs) follow where Qt has them.

#include "core/Language.h"

#include <QString>

#include <memory>
#include <vector>

class QTranslator;

namespace zorvane::ui {

class Translations {
public:
    // Installs the program's and Qt's translations for the language
    // zorvane::ChosenLanguage picks from the environment (the first of the
    // user's languages that is English or has a translation of the program,
    // so a user who prefers English over German gets English), as zorvane-cli
    // picks its own. English has a catalogue too: the plural forms of the
    // texts with a count.
    explicit Translations(EnvironmentReader readEnvironment);
    // Removes them again.
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language shown, e.g. "de"; "en" when the texts are the built-in ones.
    QString Language() const { return language_; }

private:
    void Install(const QString& fileName, const QString& folder);

    std::vector<std::unique_ptr<QTranslator>> translators_;
    QString language_ = QStringLiteral("en");
};

} // namespace zorvane::ui
