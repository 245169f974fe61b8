#include "ui/HelpWindow.h"

#include "ui/ArrowButton.h"

#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <QToolButton>

#include <algorithm>

namespace zorvane::ui {

namespace {

// About 100 characters per line; wider text is hard to follow.
constexpr int kReadableColumns = 100;
constexpr int kMinimumSideMargin = 16;
constexpr int kTopAndBottomMargin = 20;
constexpr qreal kTextPointSize = 11;

QString CssColor(const QColor& color) {
    return color.name(QColor::HexRgb);
}

} // namespace

QStringList WrittenGuideLanguages() {
    QStringList languages;
    for (const QString& guide :
         QDir(QStringLiteral(":/help")).entryList({QStringLiteral("index.*.html")})) {
        languages.append(guide.section(QLatin1Char('.'), 1, 1));
    }
    return languages;
}

QUrl UserGuideFor(const QStringList& uiLanguages, const QStringList& written) {
    for (const QString& tag : uiLanguages) {
        // "de-CH" and "de_CH" both read as German.
        const QString language =
            tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("en")) {
            break;
        }
        if (written.contains(language)) {
            return QUrl(QStringLiteral("qrc:/help/index.%1.html").arg(language));
        }
    }
    return QUrl(QStringLiteral("qrc:/help/index.html"));
}

QString GuideStyleSheet(const QPalette& palette) {
    const QString text = CssColor(palette.color(QPalette::Text));
    const QString heading = CssColor(palette.color(QPalette::Link));
    const QString boxes = CssColor(palette.color(QPalette::AlternateBase));
    const QString lines = CssColor(palette.color(QPalette::Mid));
    // Sizes are relative to the window's font, so the guide grows with the
    // size the user chose for the desktop.
    return QStringLiteral("h1 { font-size: xx-large; margin-bottom: 2px; }\n"
                          "h2 { font-size: x-large; margin-top: 22px; margin-bottom: 6px; }\n"
                          "h3 { font-size: large; margin-top: 12px; margin-bottom: 4px; }\n"
                          "p, li { margin-top: 3px; margin-bottom: 3px; }\n"
                          "code { font-family: monospace; }\n"
                          ".lead { font-size: large; }\n"
                          "th { text-align: left; }\n"
                          "body { color: %1; }\n"
                          "h1, h2, a { color: %2; }\n"
                          "code, .contents, .note, th { background-color: %3; color: %1; }\n"
                          "table { border-color: %4; }\n")
        .arg(text, heading, boxes, lines);
}

HelpWindow::HelpWindow(QWidget* parent) : QTextBrowser(parent) {
    setWindowFlag(Qt::Window);
    setWindowTitle(tr("Zorvane - How to use"));
    setObjectName(QStringLiteral("HelpWindow"));
    setAccessibleName(tr("User guide"));
    QFont text = font();
    // Never smaller than the desktop's own text, for users who chose large text.
    text.setPointSizeF(std::max(text.pointSizeF(), kTextPointSize));
    setFont(text);
    MakeFindBar();
    MakeShortcuts();
    resize(900, 700);
    LoadGuide(UserGuideFor(QLocale().uiLanguages(), WrittenGuideLanguages()));
}

void HelpWindow::MakeFindBar() {
    findBar_ = new QWidget(this);
    findBar_->setObjectName(QStringLiteral("findBar"));
    findBar_->setAutoFillBackground(true);
    findBar_->setBackgroundRole(QPalette::Window);
    auto* layout = new QHBoxLayout(findBar_);
    layout->setContentsMargins(6, 4, 6, 4);

    auto* caption = new QLabel(tr("&Find:"), findBar_);
    findText_ = new QLineEdit(findBar_);
    findText_->setObjectName(QStringLiteral("findText"));
    findText_->setAccessibleName(tr("Find in the guide"));
    caption->setBuddy(findText_);
    connect(findText_, &QLineEdit::returnPressed, this, &HelpWindow::FindNext);

    auto makeButton = [this](const QString& name, const QString& caption, Qt::ArrowType arrow) {
        // Its arrows grow with the font like the find box beside them.
        QToolButton* button =
            arrow == Qt::NoArrow ? new QToolButton(findBar_) : new ArrowButton(arrow, findBar_);
        button->setObjectName(name);
        button->setText(caption);
        button->setAccessibleName(caption);
        button->setToolTip(caption);
        return button;
    };
    QToolButton* previous =
        makeButton(QStringLiteral("findPrevious"), tr("Previous match"), Qt::UpArrow);
    QToolButton* next = makeButton(QStringLiteral("findNext"), tr("Next match"), Qt::DownArrow);
    QToolButton* close = makeButton(QStringLiteral("findClose"), tr("Close find bar"), Qt::NoArrow);
    close->setText(QStringLiteral("\u2715"));
    connect(previous, &QToolButton::clicked, this, &HelpWindow::FindPrevious);
    connect(next, &QToolButton::clicked, this, &HelpWindow::FindNext);
    connect(close, &QToolButton::clicked, this, &HelpWindow::CloseFindBarOrWindow);

    findStatus_ = new QLabel(findBar_);
    findStatus_->setObjectName(QStringLiteral("findStatus"));
    connect(findText_, &QLineEdit::textEdited, findStatus_, &QLabel::clear);

    layout->addWidget(caption);
    layout->addWidget(findText_, 1);
    layout->addWidget(previous);
    layout->addWidget(next);
    layout->addWidget(findStatus_, 1);
    layout->addWidget(close);
    findBar_->hide();
}

void HelpWindow::MakeShortcuts() {
    auto bind = [this](const QKeySequence& keys, auto slot) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    bind(QKeySequence::Find, &HelpWindow::OpenFindBar);
    bind(QKeySequence::FindNext, &HelpWindow::FindNext);
    bind(QKeySequence::FindPrevious, &HelpWindow::FindPrevious);
    bind(QKeySequence(Qt::CTRL | Qt::Key_W), &HelpWindow::close);
    bind(QKeySequence(Qt::Key_Escape), &HelpWindow::CloseFindBarOrWindow);
}

void HelpWindow::OpenFindBar() {
    findBar_->show();
    PlaceFindBar();
    findText_->setFocus(Qt::ShortcutFocusReason);
    findText_->selectAll();
}

// Esc takes back the last thing opened: the find bar first, then the window.
void HelpWindow::CloseFindBarOrWindow() {
    if (!findBar_->isVisible()) {
        close();
        return;
    }
    findBar_->hide();
    findStatus_->clear();
    PlaceFindBar();
    setFocus(Qt::OtherFocusReason);
}

bool HelpWindow::FindNext() {
    return Find({});
}

bool HelpWindow::FindPrevious() {
    return Find(QTextDocument::FindBackward);
}

bool HelpWindow::Find(QTextDocument::FindFlags flags) {
    const QString wanted = findText_->text();
    if (wanted.isEmpty()) {
        findStatus_->clear();
        return false;
    }
    const QTextCursor from = textCursor();
    bool found = find(wanted, flags);
    if (!found) {
        // Go round: start again from the far end of the guide.
        QTextCursor wrapped(document());
        wrapped.movePosition(flags.testFlag(QTextDocument::FindBackward) ? QTextCursor::End
                                                                         : QTextCursor::Start);
        setTextCursor(wrapped);
        found = find(wanted, flags);
        if (!found) {
            setTextCursor(from);
        }
    }
    findStatus_->setText(found ? QString() : tr("Not found"));
    return found;
}

// The bar sits below the page, in a strip the page gives up for it.
void HelpWindow::PlaceFindBar() {
    const int height = findBar_->isVisible() ? findBar_->sizeHint().height() : 0;
    setViewportMargins(0, 0, 0, height);
    const QRect area = contentsRect();
    findBar_->setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
}

void HelpWindow::resizeEvent(QResizeEvent* event) {
    QTextBrowser::resizeEvent(event);
    PlaceFindBar();
    KeepReadableWidth();
}

void HelpWindow::changeEvent(QEvent* event) {
    QTextBrowser::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        FollowPalette();
    }
}

void HelpWindow::LoadGuide(const QUrl& guide) {
    document()->setDefaultStyleSheet(GuideStyleSheet(palette()));
    setSource(guide);
    KeepReadableWidth();
}

// The style sheet applies as the page is read, so a new palette means
// reading the page again.
void HelpWindow::FollowPalette() {
    const QString styleSheet = GuideStyleSheet(palette());
    if (document()->defaultStyleSheet() == styleSheet) {
        return;
    }
    const int scrolled = verticalScrollBar()->value();
    document()->setDefaultStyleSheet(styleSheet);
    reload();
    KeepReadableWidth();
    verticalScrollBar()->setValue(scrolled);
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
