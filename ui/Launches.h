#pragma once
// Where the main window's commands lead: the dictionary manager, the About
// box and the user guide, and the hand-overs to programs outside Zorvane (the
// product website in the browser, a new message to technical support in the
// mail program). The hand-overs go through the platform layer's OpenUrl; what
// happens afterwards is not checked.

#include "ui/untMain.h"

#include <QString>

class QDialog;

namespace zorvane::ui {

// The product website, fixed when the program is built.
QString WebsiteUrl();

// The technical-support address, fixed when the program is built.
QString SupportEmail();

// Opens url in the browser.
void VisitWebsite(const QString& url = WebsiteUrl());

// Starts a new message to address in the mail program.
void ContactSupport(const QString& address = SupportEmail());

// The main window's commands: the two dialogs shown modally, the guide
// maximised, and the website and support hand-overs.
MainWindowLinks ApplicationLinks(QWidget& mainWindow, QDialog& dictionaryManager,
                                 QDialog& aboutBox);

} // namespace zorvane::ui
