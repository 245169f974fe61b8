/*
 * Website and mail hand-overs share one path: each passes a URL as the single argument to
 * xdg-open, started as a detached process.
 */
#include "ui/Launches.h"

#include "ui/BuildSettings.h"
#include "ui/TextConversions.h"

#include <QProcess>

namespace zorvane::ui {

void LaunchDetached(const QString& program, const QStringList& args) {
    QProcess::startDetached(program, args);
}

void OpenUrl(const QString& url) {
    LaunchDetached(QStringLiteral("xdg-open"), {url});
}

QString WebsiteUrl() {
    return ToQString(build::kWebsiteUrl);
}

QString SupportEmail() {
    return ToQString(build::kSupportEmail);
}

void VisitWebsite(const QString& url) {
    OpenUrl(url);
}

void ContactSupport(const QString& address) {
    // The mailto scheme is what leads xdg-open to the mail program.
    OpenUrl(QStringLiteral("mailto:") + address);
}

} // namespace zorvane::ui
