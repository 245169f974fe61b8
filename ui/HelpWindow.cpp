#include "ui/HelpWindow.h"

#include <QPointer>
#include <QTextFrame>
#include <QTextFrameFormat>

#include <algorithm>

// The guide lives in a static library: the program must ask for its resource.
static void LoadHelpResources() {
    Q_INIT_RESOURCE(help);
}

namespace zorvane::ui {

namespace {

// About 100 characters per line; wider text is hard to follow.
constexpr int kReadableColumns = 100;
constexpr int kMinimumSideMargin = 16;
constexpr int kTopAndBottomMargin = 20;
constexpr int kTextPointSize = 11;

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QTextBrowser(parent) {
    LoadHelpResources();
    setWindowFlag(Qt::Window);
    setWindowTitle(QStringLiteral("Zorvane - How to use"));
    setObjectName(QStringLiteral("HelpWindow"));
    QFont text = font();
    text.setPointSize(kTextPointSize);
    setFont(text);
    resize(900, 700);
    setSource(QUrl(QStringLiteral("qrc:/help/index.html")));
}

void HelpWindow::resizeEvent(QResizeEvent* event) {
    QTextBrowser::resizeEvent(event);
    KeepReadableWidth();
}

void HelpWindow::KeepReadableWidth() {
    const int readable = fontMetrics().averageCharWidth() * kReadableColumns;
    const int side = std::max(kMinimumSideMargin, (viewport()->width() - readable) / 2);
    QTextFrame* root = document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    if (format.leftMargin() == side && format.rightMargin() == side) {
        return;
    }
    format.setLeftMargin(side);
    format.setRightMargin(side);
    format.setTopMargin(kTopAndBottomMargin);
    format.setBottomMargin(kTopAndBottomMargin);
    root->setFrameFormat(format);
}

HelpWindow* ShowUserGuide(QWidget* parent) {
    static QPointer<HelpWindow> guide;
    if (guide == nullptr) {
        guide = new HelpWindow(parent);
        guide->setAttribute(Qt::WA_DeleteOnClose);
    }
    guide->showMaximized();
    guide->raise();
    guide->activateWindow();
    return guide;
}

} // namespace zorvane::ui
