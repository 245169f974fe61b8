/*
 * Wraps what the window needs from the desktop: message boxes and file dialogs, the busy cursor,
 * fonts and sizes, the clipboard, and starting other programs. The functions keep no state between
 * calls, and those that touch widgets, the cursor or the clipboard belong on the GUI thread.
 * RunInBackground takes work off that thread and returns only when the work has ended.
 */
#include "ui/Platform.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QWidget>

#include <algorithm>
#include <thread>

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

// Qt stacks override cursors, so nested BusyCursor objects each undo their own.
BusyCursor::BusyCursor() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor() {
    QGuiApplication::restoreOverrideCursor();
}

QFont DesignFont(const QString& family, int pointSize) {
    QFont font = QApplication::font();
    // Without the family the application's font stays, but pointSize applies either way.
    if (QFontDatabase::hasFamily(family)) {
        font.setFamily(family);
    }
    font.setPointSize(pointSize);
    return font;
}

void KeepDesignSize(QWidget& control, int width, int height) {
    if (QLayout* layout = control.layout(); layout != nullptr) {
        // What it holds may just have been given least sizes of its own:
        // drop every cached size, nested layouts included.
        layout->invalidate();
        layout->activate();
    }
    const QSize needed = control.minimumSizeHint();
    // The design size is a floor: a width of 75 with a needed width of 90 gives 90.
    control.setMinimumSize(std::max(width, needed.width()), std::max(height, needed.height()));
}

void PlaceSecretOnClipboard(const std::string& utf8Text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        throw ClipboardError();
    }
    auto* data = new QMimeData; // the clipboard takes ownership
    data->setText(QString::fromUtf8(utf8Text.data(), static_cast<qsizetype>(utf8Text.size())));
    // Clipboard managers that know this hint, such as KDE's Klipper, keep the text out of their
    // history.
    data->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
    clipboard->setMimeData(data, QClipboard::Clipboard);
}

void LaunchDetached(const QString& program, const QStringList& args) {
    QProcess::startDetached(program, args);
}

void OpenUrl(const QString& url) {
    LaunchDetached(QStringLiteral("xdg-open"), {url});
}

// The calling thread goes on handling events while work runs, so the caller must be ready for
// clicks and timers before this returns.
void RunInBackground(const std::function<void()>& work) {
    QEventLoop loop;
    std::exception_ptr failure;
    {
        // Joined before the loop goes away, so the worker's quit never meets a dead loop.
        const std::jthread worker([&] {
            try {
                work();
            } catch (...) {
                // An exception leaving the thread's function would end the program, so it is
                // carried over and rethrown to the caller. The join comes before failure is read,
                // so it needs no lock.
                failure = std::current_exception();
            }
            // Queued, so a worker that finishes before loop.exec() starts still ends the loop; a
            // direct quit would be lost then.
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        // Ends early when the application quits; the worker is still waited for.
        loop.exec();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace zorvane::ui
