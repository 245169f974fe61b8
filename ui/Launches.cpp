#include "ui/Launches.h"

#include "ui/BuildSettings.h"
#include "ui/HelpWindow.h"
#include "ui/Platform.h"

#include <QDialog>

namespace zorvane::ui {

QString WebsiteUrl() {
    return QString::fromUtf8(build::kWebsiteUrl);
}

QString SupportEmail() {
    return QString::fromUtf8(build::kSupportEmail);
}

void VisitWebsite(const QString& url) {
    OpenUrl(url);
}

void ContactSupport(const QString& address) {
    OpenUrl(QStringLiteral("mailto:") + address);
}

MainWindowLinks ApplicationLinks(QWidget& mainWindow, QDialog& dictionaryManager,
                                 QDialog& aboutBox) {
    return {
        .showDictionaryManager = [&dictionaryManager] { dictionaryManager.exec(); },
        .showAbout = [&aboutBox] { aboutBox.exec(); },
        .openUserGuide = [&mainWindow] { ShowUserGuide(&mainWindow); },
        .contactSupport = [] { ContactSupport(); },
        .visitWebsite = [] { VisitWebsite(); },
    };
}

} // namespace zorvane::ui
