#pragma once
// The program's own help window: the user guide, compiled into the program,
// in a browser pane that keeps its lines at a readable width, colours it from
// the window's palette, and searches it from a find bar (Ctrl+F).

#include <QStringList>
#include <QTextBrowser>
#include <QTextDocument>

#include <utility>

class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace zorvane::ui {

// The guide in the first of the user's languages it is written in (the
// languages of written, e.g. "de"); English when there is none.
QUrl UserGuideFor(const QStringList& uiLanguages, const QStringList& written);
// The languages the compiled-in guide is written in besides English.
QStringList WrittenGuideLanguages();

// The document's style sheet: every colour the guide shows comes from the
// palette, so the guide reads as well under a dark theme as under a light one.
QString GuideStyleSheet(const QPalette& palette);

// The guide's window: the page, in which the arrows move a caret so that a
// screen reader can read it line by line, and below it the find bar.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    QTextBrowser* Page() const { return page_; }
    QWidget* FindBar() const { return findBar_; }
    // Moves the selection to the next (or previous) place the find bar's
    // text occurs, going round the guide's end; false when it occurs nowhere.
    bool FindNext();
    bool FindPrevious();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakePage();
    void KeepReadableWidth();
    void MakeFindBar();
    void MakeShortcuts();
    void OpenFindBar();
    void CloseFindBarOrWindow();
    bool Find(QTextDocument::FindFlags flags);
    void ShowFindVerdict(const QString& verdict);
    std::pair<int, int> MatchPlace(const QString& wanted) const;
    void LoadGuide(const QUrl& guide);
    void FollowPalette();

    QTextBrowser* page_ = nullptr;
    QWidget* findBar_ = nullptr;
    QLineEdit* findText_ = nullptr;
    QLabel* findStatus_ = nullptr;
};

// Shows the user guide maximised; a guide already open is brought to the front.
HelpWindow* ShowUserGuide(QWidget* parent);

} // namespace zorvane::ui
