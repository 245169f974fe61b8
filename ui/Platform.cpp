#include "ui/Platform.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>

namespace zorvane::ui {

namespace {

const QString kCaption = QStringLiteral("Zorvane");

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, kCaption, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

void DesktopPrompter::Warning(QWidget* parent, const QString& text) {
    ShowBox(parent, QMessageBox::Warning, text);
}

void DesktopPrompter::Error(QWidget* parent, const QString& text) {
    ShowBox(parent, QMessageBox::Critical, text);
}

QString DesktopPrompter::RunFileDialog(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

BusyCursor::BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }

BusyCursor::~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }

void PlaceSecretOnClipboard(const std::string& utf8Text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        throw ClipboardError();
    }
    auto* data = new QMimeData; // the clipboard takes ownership
    data->setText(QString::fromUtf8(utf8Text.data(), static_cast<qsizetype>(utf8Text.size())));
    data->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
    clipboard->setMimeData(data, QClipboard::Clipboard);
}

void LaunchDetached(const QString& program, const QStringList& args) {
    QProcess::startDetached(program, args);
}

void OpenUrl(const QString& url) { LaunchDetached(QStringLiteral("xdg-open"), {url}); }

} // namespace zorvane::ui
