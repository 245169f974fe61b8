#include "ui/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace zorvane::ui {

namespace {

const QString kProgramTranslations = QStringLiteral(":/i18n");

QString ProgramFile(const QString& language) {
    return QStringLiteral("zorvane_%1.qm").arg(language);
}

// The first language of the user's list the program can speak.
QString ChosenLanguage(const QLocale& locale) {
    for (const QString& uiLanguage : locale.uiLanguages()) {
        const QString language = QLocale(uiLanguage).name().section(QLatin1Char('_'), 0, 0);
        if (language == QLatin1String("en") || language == QLatin1String("C")) {
            break;
        }
        if (QFileInfo::exists(kProgramTranslations + QLatin1Char('/') + ProgramFile(language))) {
            return language;
        }
    }
    return QStringLiteral("en");
}

} // namespace

Translations::Translations(const QLocale& locale) {
    const QString language = ChosenLanguage(locale);
    if (language == QLatin1String("en")) {
        return;
    }
    language_ = language;
    Install(ProgramFile(language), kProgramTranslations);
    // Absent when Debian's Qt translations are not installed: Qt's own
    // buttons then stay English and the rest is still translated.
    Install(QStringLiteral("qtbase_%1.qm").arg(language),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

Translations::~Translations() {
    for (const auto& translator : translators_) {
        QCoreApplication::removeTranslator(translator.get());
    }
}

void Translations::Install(const QString& fileName, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(fileName, folder) &&
        QCoreApplication::installTranslator(translator.get())) {
        translators_.push_back(std::move(translator));
    }
}

} // namespace zorvane::ui
