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

bool HasTranslation(std::string_view language) {
    return QFileInfo::exists(
        kProgramTranslations + QLatin1Char('/') +
        ProgramFile(QString::fromUtf8(language.data(), static_cast<qsizetype>(language.size()))));
}

} // namespace

Translations::Translations(EnvironmentReader readEnvironment) {
    const QString language =
        QString::fromStdString(ChosenLanguage(readEnvironment, HasTranslation));
    // English's catalogue holds only the plural forms of the texts with a
    // count; the code's own English is every other text.
    Install(ProgramFile(language), kProgramTranslations);
    if (language == QLatin1String("en")) {
        return;
    }
    language_ = language;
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
