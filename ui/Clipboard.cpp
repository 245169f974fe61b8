/*
 * Knows its own secret on the clipboard by the identity of the data object, not by comparing text.
 * The same words copied again elsewhere therefore count as somebody else's copy.
 */
#include "ui/Clipboard.h"

#include "ui/TextConversions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

namespace zorvane::ui {

namespace {

// The clipboard owns the data and deletes it when anything replaces it, which
// empties this pointer.
QPointer<QMimeData>& PlacedSecret() {
    static QPointer<QMimeData> placed;
    return placed;
}

} // namespace

void PlaceSecretOnClipboard(const std::string& utf8Text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        throw ClipboardError();
    }
    auto* data = new QMimeData; // the clipboard takes ownership
    data->setText(ToQString(utf8Text));
    data->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
    clipboard->setMimeData(data, QClipboard::Clipboard);
    // Set only now: a change signal sent from within setMimeData still finds the earlier secret
    // gone.
    PlacedSecret() = data;
}

bool SecretStillOnClipboard() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // Without the test for null, an empty pointer would equal a clipboard that offers no data.
    const QMimeData* placed = PlacedSecret();
    return clipboard != nullptr && placed != nullptr &&
           clipboard->mimeData(QClipboard::Clipboard) == placed;
}

void ClearSecretFromClipboard() {
    if (SecretStillOnClipboard()) {
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    }
}

} // namespace zorvane::ui
