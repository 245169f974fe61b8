#include "ui/HelpWindow.h"

#include "ui/ArrowButton.h"
#include "ui/Contrast.h"
#include "ui/GuideAccessibility.h"

#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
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
#include <QVBoxLayout>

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
    // Themes do not always pair their colours so that they read on each other
    // (a dark theme's link blue can be the default one); where they do not,
    // the guide uses the nearest colours that do, on the page and in its boxes.
    const QColor page = palette.color(QPalette::Base);
    const QColor box = palette.color(QPalette::AlternateBase);
    const QColor textColour =
        ReadableOn(palette.color(QPalette::Text), {page, box}, palette.color(QPalette::Text));
    const QString text = CssColor(textColour);
    const QString heading =
        CssColor(ReadableOn(palette.color(QPalette::Link), {page, box}, textColour));
    const QString boxes = CssColor(box);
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

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(tr("Zorvane - How to use"));
    setObjectName(QStringLiteral("HelpWindow"));
    MakePage();
    MakeFindBar();
    MakeShortcuts();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(page_, 1);
    layout->addWidget(findBar_);
    setFocusPolicy(Qt::NoFocus);
    resize(900, 700);
    LoadGuide(UserGuideFor(QLocale().uiLanguages(), WrittenGuideLanguages()));
}

void HelpWindow::MakePage() {
    page_ = new QTextBrowser(this);
    page_->setObjectName(QStringLiteral("guidePage"));
    page_->setAccessibleName(tr("User guide"));
    // A caret the arrows move, as in a browser's caret browsing: without it
    // the arrows only scroll, and a screen reader has no line to read.
    page_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    QFont text = page_->font();
    // Never smaller than the desktop's own text, for users who chose large text.
    text.setPointSizeF(std::max(text.pointSizeF(), kTextPointSize));
    page_->setFont(text);
    page_->installEventFilter(this);
}

void HelpWindow::MakeFindBar() {
    findBar_ = new QWidget(this);
    findBar_->setObjectName(QStringLiteral("findBar"));
    auto* layout = new QHBoxLayout(findBar_);
    layout->setContentsMargins(6, 4, 6, 4);

    auto* caption = new QLabel(tr("&Find:"), findBar_);
    findText_ = new QLineEdit(findBar_);
    findText_->setObjectName(QStringLiteral("findText"));
    findText_->setAccessibleName(tr("Find in the guide"));
    caption->setBuddy(findText_);
    findText_->installEventFilter(this);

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
    // The verdict comes while the focus stays in the find field.
    MarkAnnouncedWhenShown(findStatus_);
    findStatus_->hide();
    connect(findText_, &QLineEdit::textEdited, this, [this] { ShowFindVerdict({}); });

    layout->addWidget(caption);
    layout->addWidget(findText_, 1);
    layout->addWidget(previous);
    layout->addWidget(next);
    layout->addWidget(findStatus_, 1);
    layout->addWidget(close);
    // Tab goes through the bar's own controls before it returns to the page.
    setTabOrder(findText_, previous);
    setTabOrder(previous, next);
    setTabOrder(next, close);
    setTabOrder(close, page_);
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
    ShowFindVerdict({});
    page_->setFocus(Qt::OtherFocusReason);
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
        ShowFindVerdict({});
        return false;
    }
    const QTextCursor from = page_->textCursor();
    bool found = page_->find(wanted, flags);
    if (!found) {
        // Go round: start again from the far end of the guide.
        QTextCursor wrapped(page_->document());
        wrapped.movePosition(flags.testFlag(QTextDocument::FindBackward) ? QTextCursor::End
                                                                         : QTextCursor::Start);
        page_->setTextCursor(wrapped);
        found = page_->find(wanted, flags);
        if (!found) {
            page_->setTextCursor(from);
        }
    }
    if (!found) {
        ShowFindVerdict(tr("Not found"));
        return false;
    }
    const auto [number, count] = MatchPlace(wanted);
    ShowFindVerdict(tr("Match %1 of %2").arg(number).arg(count));
    return true;
}

// Which of the matches of wanted the selection is, counted from 1, and how
// many there are.
std::pair<int, int> HelpWindow::MatchPlace(const QString& wanted) const {
    const int at = page_->textCursor().selectionStart();
    int number = 0;
    int count = 0;
    for (QTextCursor match = page_->document()->find(wanted); !match.isNull();
         match = page_->document()->find(wanted, match)) {
        ++count;
        if (match.selectionStart() <= at) {
            number = count;
        }
    }
    return {number, count};
}

// The verdict appears afresh each time, so that a screen reader says it
// again when the user asks again; an empty verdict hides the label.
void HelpWindow::ShowFindVerdict(const QString& verdict) {
    findStatus_->hide();
    findStatus_->setText(verdict);
    findStatus_->setVisible(!verdict.isEmpty());
}

// Enter and Shift+Enter in the find field go to the next and previous match,
// as F3 and Shift+F3 do; the key goes no further, so it never follows a link
// the match sits in.
bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == findText_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers().testFlag(Qt::ShiftModifier)) {
                FindPrevious();
            } else {
                FindNext();
            }
            return true;
        }
    }
    if (watched == page_ && event->type() == QEvent::Resize) {
        KeepReadableWidth();
    }
    if (watched == page_ && event->type() == QEvent::PaletteChange) {
        FollowPalette();
    }
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::LoadGuide(const QUrl& guide) {
    page_->document()->setDefaultStyleSheet(GuideStyleSheet(page_->palette()));
    page_->setSource(guide);
    KeepReadableWidth();
}

// The style sheet applies as the page is read, so a new palette means
// reading the page again.
void HelpWindow::FollowPalette() {
    const QString styleSheet = GuideStyleSheet(page_->palette());
    if (page_->document()->defaultStyleSheet() == styleSheet) {
        return;
    }
    const int scrolled = page_->verticalScrollBar()->value();
    page_->document()->setDefaultStyleSheet(styleSheet);
    page_->reload();
    KeepReadableWidth();
    page_->verticalScrollBar()->setValue(scrolled);
}

void HelpWindow::KeepReadableWidth() {
    const int readable = page_->fontMetrics().averageCharWidth() * kReadableColumns;
    const int side = std::max(kMinimumSideMargin, (page_->viewport()->width() - readable) / 2);
    QTextFrame* root = page_->document()->rootFrame();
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
