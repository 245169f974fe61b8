#pragma once
// The windows speak the user's language where a translation exists; Qt's own
// texts (the standard buttons and dialogs) follow where Qt has them.

#include <QLocale>

#include <memory>
#include <vector>

class QTranslator;

namespace zorvane::ui {

class Translations {
public:
    // Installs the program's and Qt's translations for the first of
    // locale's languages that is English or has a translation of the
    // program, so a user who prefers English over German gets English.
    explicit Translations(const QLocale& locale);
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
