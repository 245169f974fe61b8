#pragma once
// Hand-overs to programs outside Zorvane: the product website in the browser
// and a new message to technical support in the mail program. What happens
// afterwards is not checked.

#include <QString>
#include <QStringList>

namespace zorvane::ui {

// Starts program detached with args, never through a shell. The result is
// ignored: a missing program reports nothing.
void LaunchDetached(const QString& program, const QStringList& args);

// Opens url with the desktop's handler (xdg-open).
void OpenUrl(const QString& url);

// The product website, fixed when the program is built.
QString WebsiteUrl();

// The technical-support address, fixed when the program is built.
QString SupportEmail();

// Opens url in the browser.
void VisitWebsite(const QString& url = WebsiteUrl());

// Starts a new message to address in the mail program.
void ContactSupport(const QString& address = SupportEmail());

} // namespace zorvane::ui
