#include "ui/untMain.h"

#include "core/DictionaryFile.h"
#include "core/Errors.h"
#include "core/Generator.h"
#include "core/RepeatCount.h"
#include "core/Strength.h"
#include "core/WordEdits.h"
#include "core/untGenLib.h"
#include "ui/AccessibleControls.h"
#include "ui/BusyCursor.h"
#include "ui/ClipboardCountdown.h"
#include "ui/DesignSizes.h"
#include "ui/ListSaver.h"
#include "ui/OptionControls.h"
#include "ui/OptionRows.h"
#include "ui/OptionsPage.h"
#include "ui/PassphraseOptions.h"
#include "ui/PasswordListModel.h"
#include "ui/RadioFocus.h"
#include "ui/ResultList.h"
#include "ui/UpDown.h"
#include "ui/UserTexts.h"
#include "ui_untMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>

#include <algorithm>

namespace zorvane::ui {

namespace {

// Between the parts of the status line.
const QString kStatusSeparator = QStringLiteral(" \u2014 ");

// The number boxes show the largest quantity, 10000, whole.
constexpr int kNumberBoxDigits = 5;

} // namespace

TfrmMain::TfrmMain(Prompter& prompter, std::optional<std::string> dictionaryPath, QWidget* parent)
    : TfrmMain(prompter, dictionaryPath, ReadStartingDictionary(dictionaryPath), parent) {}

TfrmMain::TfrmMain(Prompter& prompter, std::optional<std::string> dictionaryPath,
                   const StartingDictionary& start, QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::TfrmMain>()), prompter_(prompter),
      dictionaryPath_(std::move(dictionaryPath)) {
    InstallAccessibleControls();
    ui_->setupUi(this);
    const QSize designSize = size(); // as the .ui file gives it
    generalRows_ = std::make_unique<OptionRows>(GeneralControls(), *ui_->tsGeneral);
    generalRows_->PrepareControls();
    // The controls take the platform theme's fonts and style metrics when
    // they are polished, which would otherwise wait until the window shows:
    // least sizes taken before that are the toolkit's defaults'.
    ensurePolished();
    KeepControlSizes();
    TabToCheckedOptions(*this);
    list_ = new ResultList(*ui_->lvwPass, *ui_->Copylisttoclipboard1);
    options_ = new OptionsPage({*ui_->tsOptions, *ui_->edSpecials, *ui_->lblSpecialsHint,
                                *ui_->cbColour, *ui_->cbClearClipboard, *ui_->edClearSeconds,
                                *ui_->UpDown4, *ui_->btnReset},
                               this);
    passphrase_ = new PassphraseOptions({*ui_->cboWordSource, *ui_->cbWordsOnly,
                                         *ui_->btnPassphrase, *ui_->cbDict, *ui_->edQty,
                                         *ui_->edLen, *ui_->UpDown2, *ui_->UpDown3},
                                        this);
    saver_ = new ListSaver(prompter_, *this);
    countdown_ = new ClipboardCountdown(this);
    PrepareStatusLine();
    NameMenuSeparators();
    PrepareKeyboard();
    ConnectHandlers();
    ConnectStatusLine();
    designSize_ = designSize;
    FitToTheScreen();
    RefitOnFontChange(*this, [this] {
        KeepControlSizes();
        FitToTheScreen();
    });
    FormCreate(start);
}

TfrmMain::~TfrmMain() = default;

const WordList& TfrmMain::DictionaryWords() const {
    return *drawnWords_;
}

const PasswordListModel& TfrmMain::Passwords() const {
    return list_->Passwords();
}

bool TfrmMain::SaveRunning() const {
    return saver_->Running();
}

void TfrmMain::KeepControlSizes() {
    // Gaps between a caption and its control are the layouts' spacing. The
    // groups last: their least sizes follow from what they hold.
    KeepDesignSizes(*this, {{"Label1", 40, 0},
                            {"Label2", 32, 0},
                            {"Label4", 42, 0},
                            {"cboType", 233, 0},
                            {"cbDict", 89, 17},
                            {"rbPrefix", 78, 17},
                            {"rbSuffix", 77, 17},
                            {"rbUpper", 86, 17},
                            {"rbLower", 86, 17},
                            {"rbRandom", 57, 17},
                            {"btnGenerate", 137, 25},
                            {"btnClearList", 137, 25},
                            {"btnCopyClip", 137, 25},
                            {"btnSaveToFile", 137, 25},
                            {"btnDict", 137, 25},
                            {"btnReset", 137, 25},
                            {"cbClearClipboard", 150, 17},
                            {"lblClearSeconds", 40, 0},
                            {"GroupBox3", 257, 37}});
    // The passphrase preset stands in the column of command buttons.
    KeepDesignSizes(*this, {{"btnPassphrase", 137, 25}});
    for (QLabel* caption : {ui_->Label1, ui_->Label2, ui_->Label4}) {
        KeepDesignSizeWithAir(*caption, caption->minimumWidth(), 0, 1);
    }
    for (QPushButton* button : {ui_->btnGenerate, ui_->btnClearList, ui_->btnCopyClip,
                                ui_->btnSaveToFile, ui_->btnDict, ui_->btnReset}) {
        KeepDesignSizeWithAir(*button, button->minimumWidth(), 25, 2);
    }
    KeepDesignSizeWithAir(*ui_->btnPassphrase, ui_->btnPassphrase->minimumWidth(), 25, 2);
    // The least widths before the groups: a group's least size follows from them.
    for (QLineEdit* box : {ui_->edQty, ui_->edLen, ui_->edWords}) {
        FitDigits(*box, kNumberBoxDigits);
    }
    KeepDesignSizes(*this, {{"GroupBox1", 256, 45}, {"GroupBox2", 295, 85}});
}

// The window as drawn, or as large as its font needs, inside the screen's
// free area and in its middle. Before the window leaves the screen, its
// layout gives way: the Contents group goes below the Password and Case
// groups, then the buttons below the list.
void TfrmMain::FitToTheScreen() {
    const int room = RoomOnScreen(*this).width();
    const auto fits = [this, room] {
        Relayout(*this);
        return room <= 0 || minimumSizeHint().width() <= room;
    };
    // Side by side as drawn; each step down is taken only when the one
    // before still leaves the window wider than the screen.
    QBoxLayout* const rows[] = {ui_->optionsRow, ui_->resultsRow};
    for (QBoxLayout* row : rows) {
        row->setDirection(QBoxLayout::LeftToRight);
    }
    for (QBoxLayout* row : rows) {
        if (fits()) {
            break;
        }
        row->setDirection(QBoxLayout::TopToBottom);
    }
    fits();
    resize(designSize_.expandedTo(minimumSizeHint()));
    GrowForTheListsRows();
    CentreOnScreen(*this);
}

void TfrmMain::PrepareStatusLine() {
    lblStatus_ = new AnnouncedLabel(this);
    lblStatus_->setObjectName(QStringLiteral("lblStatus"));
    // Permanent, so that no passing message ever hides the figure.
    ui_->sbMain->addPermanentWidget(lblStatus_, 1);
}

void TfrmMain::PrepareKeyboard() {
    ui_->edQty->setFocus();
    // The one tab bar is no stop of the Tab cycle, so Tab goes round the
    // page's controls alone; Ctrl+Tab reaches it.
    ui_->pcMain->setFocusPolicy(Qt::NoFocus);
    ui_->pcMain->tabBar()->setFocusPolicy(Qt::NoFocus);
    const std::pair<QKeySequence, int> pageKeys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), +1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), +1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto& [keys, step] : pageKeys) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
                [this, step = step] { GoToPage(step); });
    }
    // Enter in a number box generates, as the default button of a dialog would.
    ui_->btnGenerate->setDefault(true);
    AnnounceEveryChoice(*ui_->cboType);
}

// Ctrl+Tab shows the next page and Ctrl+Shift+Tab the previous one, and
// either puts the focus on the tab bar, where a screen reader names the page.
void TfrmMain::GoToPage(int step) {
    QTabWidget& pages = *ui_->pcMain;
    const int count = pages.count();
    pages.setCurrentIndex(((pages.currentIndex() + step) % count + count) % count);
    pages.tabBar()->setFocus(Qt::TabFocusReason);
}

void TfrmMain::GrowForTheListsRows() {
    // The list as drawn, 347 pixels tall at 8 points, shows 19 rows.
    constexpr int kRowsAsDrawn = 19;
    layout()->activate(); // places the list in the window as drawn
    const int shortBy = list_->HeightForRows(kRowsAsDrawn) - ui_->lvwPass->height();
    if (shortBy <= 0) {
        return;
    }
    int grown = height() + shortBy;
    if (const QScreen* screen = this->screen(); screen != nullptr) {
        // Room for the window's title bar and frame, which it has no size for yet.
        const int frame = 2 * style()->pixelMetric(QStyle::PM_TitleBarHeight);
        grown = std::max(height(), std::min(grown, screen->availableGeometry().height() - frame));
    }
    resize(width(), grown);
}

void TfrmMain::NameMenuSeparators() {
    auto nameSeparator = [](const QMenu* menu, const QString& name) {
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) {
                action->setObjectName(name);
                return;
            }
        }
    };
    nameSeparator(ui_->File1, QStringLiteral("N01"));
    nameSeparator(ui_->Help1, QStringLiteral("N1"));
}

void TfrmMain::ConnectHandlers() {
    const auto guard = [this](auto* sender, auto signal, auto handler) {
        ConnectGuarded(sender, signal, this, prompter_, handler);
    };
    guard(ui_->btnGenerate, &QPushButton::clicked, &TfrmMain::GeneratePasswords);
    guard(ui_->btnClearList, &QPushButton::clicked, &TfrmMain::ClearList);
    guard(ui_->btnCopyClip, &QPushButton::clicked, &TfrmMain::CopySelectedToClipboard);
    guard(ui_->Copylisttoclipboard1, &QAction::triggered, &TfrmMain::CopySelectedToClipboard);
    guard(ui_->btnSaveToFile, &QPushButton::clicked, &TfrmMain::AskAndSavePasswordList);
    guard(ui_->Savelisttotextfile1, &QAction::triggered, &TfrmMain::AskAndSavePasswordList);
    guard(ui_->btnDict, &QPushButton::clicked, &TfrmMain::btnDictClick);
    guard(ui_->cbDict, &QCheckBox::toggled, &TfrmMain::cbDictClick);
    // Closing, and the requests to other windows, cannot fail here.
    connect(ui_->Exit1, &QAction::triggered, this, &TfrmMain::close);
    connect(ui_->About1, &QAction::triggered, this, &TfrmMain::AboutRequested);
    connect(ui_->Contents1, &QAction::triggered, this, &TfrmMain::UserGuideRequested);
    connect(ui_->Contacttechnicalsupport1, &QAction::triggered, this, &TfrmMain::SupportRequested);
    connect(ui_->Getmoreusefultools1, &QAction::triggered, this, &TfrmMain::WebsiteRequested);
    guard(list_, &ResultList::CopyKeyPressed, &TfrmMain::CopySelectedToClipboard);
    for (QLineEdit* box : {ui_->edQty, ui_->edLen}) {
        connect(box, &QLineEdit::returnPressed, ui_->btnGenerate, &QPushButton::click);
    }
    connect(saver_, &ListSaver::RunningChanged, this,
            [this](bool running) { EnableListCommands(!running); });
    connect(saver_, &ListSaver::Finished, this, &TfrmMain::SaveFinished);
    connect(saver_, &ListSaver::Saved, this, [this](std::size_t rows, const QString& fileName) {
        ShowNotice(SavedText(rows, fileName));
    });
    connect(options_, &OptionsPage::ColoursChanged, list_, &ResultList::SetColoursClasses);
}

void TfrmMain::ConnectStatusLine() {
    const auto show = [this] { ShowStatus(); };
    generalRows_->FollowChanges(*this, show);
    connect(options_, &OptionsPage::Changed, this, show);
    connect(countdown_, &ClipboardCountdown::Changed, this, [this](bool cleared) {
        ShowStatus();
        // Each second would drown the screen reader; the end is worth a word.
        if (cleared) {
            lblStatus_->Announce();
        }
    });
}

void TfrmMain::FormCreate(const StartingDictionary& start) {
    ui_->cboType->setCurrentIndex(0);
    if (!dictionaryPath_) {
        prompter_.Warning(this, tr("There is no home folder for this user, so Zorvane has no "
                                   "place for a dictionary and works without one !"));
        return;
    }
    TakeStartingDictionary(start);
}

void TfrmMain::TakeStartingDictionary(const StartingDictionary& start) {
    if (dictionaryPath_) {
        RunGuarded(prompter_, this, [&] { TakeStartingWords(start); });
    }
}

void TfrmMain::SetDictionaryLoading(bool loading) {
    ui_->btnDict->setEnabled(!loading);
    ui_->cbDict->setEnabled(!loading);
}

void TfrmMain::DictionaryLoadCancelled() {
    dictionaryNotLoaded_ = true;
    ShowNotice(DictionaryNotLoadedText());
}

// As LoadDictionaryWords, from the words start-up read.
void TfrmMain::TakeStartingWords(const StartingDictionary& start) {
    const auto showStatus = qScopeGuard([this] {
        dictFigures_.reset();
        ShowStatus();
    });
    hiddenWords_ = 0;
    drawnWords_ = &slDictWords_;
    try {
        const std::optional<DictionaryRead>& read = start.Read();
        if (!read) {
            return; // no file: the words stay as they are
        }
        // With room for the words the manager may add, so that taking
        // its words when it closes reuses this memory.
        slDictWords_.Assign(read->parsed.words);
    } catch (const FileOpenError&) {
        slDictWords_.clear();
        throw;
    }
    hiddenWords_ = RemoveUndrawableWords(slDictWords_).hidden;
}

void TfrmMain::TakeStartingFigures(const WordTally& tally) {
    // Figures of other words than these would mislead; then they are
    // measured when first needed, as after any load.
    if (tally.HiddenWords() == hiddenWords_ && tally.Figures().count == drawnWords_->size()) {
        dictFigures_ = std::make_unique<WordListFigures>(tally.Figures());
    }
}

void TfrmMain::TakeDictionaryWords(const WordList& words, const WordTally& tally) {
    const auto showStatus = qScopeGuard([this] { ShowStatus(); });
    wordsTaken_ = true;
    dictionaryNotLoaded_ = false;
    hiddenWords_ = 0;
    dictFigures_.reset();
    // Blank words and words with hidden characters stay in the file, never
    // in a password.
    hiddenWords_ = tally.HiddenWords();
    if (hiddenWords_ > 0 || tally.BlankWords() > 0) {
        slDictWords_.Assign(words); // into the memory the old words had, where they fit
        RemoveUndrawableWords(slDictWords_);
        drawnWords_ = &slDictWords_;
    } else {
        slDictWords_ = WordList(); // wiped, and its memory given back
        drawnWords_ = &words;
    }
    dictFigures_ = std::make_unique<WordListFigures>(tally.Figures());
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    // Closing the main window ends the program, whatever other window is open.
    if (event->isAccepted()) {
        QCoreApplication::quit();
    }
}

void TfrmMain::btnDictClick() {
    wordsTaken_ = false;
    emit DictionaryManagerRequested();
    // A file whose load was cancelled stays unread, also after the manager.
    if (!wordsTaken_ && !dictionaryNotLoaded_) {
        LoadDictionaryWords();
    }
}

void TfrmMain::cbDictClick(bool checked) {
    // The built-in list always has words.
    if (!checked || !drawnWords_->empty() || passphrase_->DrawsBuiltInWords()) {
        return;
    }
    prompter_.Warning(this, NoWordsWarning());
    ui_->cbDict->setChecked(false);
}

// A dictionary of only hidden words has none to give, but it is not empty;
// blank lines are no words, so a file of them alone is.
QString TfrmMain::NoWordsWarning() const {
    if (dictionaryNotLoaded_) {
        return DictionaryNotLoadedText();
    }
    if (hiddenWords_ > 0) {
        return tr("Every word of the dictionary holds characters that cannot be "
                  "seen, please use dictionary manager to add words to dictionary !");
    }
    return tr("Dictionary is empty, please use dictionary manager to add "
              "words to dictionary !");
}

void TfrmMain::GeneratePasswords() {
    const BusyCursor busy;
    // The options, numbers included, are read before the list is touched, so a
    // typing mistake keeps the old list.
    const PasswordOptions options = CollectOptions();
    if (const std::optional<QString> refusal = RefusalText(options)) {
        prompter_.Warning(this, *refusal);
        return;
    }
    if (!RunFitsInMemory(options)) {
        return;
    }
    ClearList();
    notice_.clear();
    PasswordBlock rows; // what a run cut short wrote is wiped with it
    // Address space for the longest list the options allow; only the pages
    // the passwords fill take memory. Every row holds at least length
    // characters, each at least a byte, so those pages are made at once;
    // words alone are bound by no length.
    const std::size_t longestWord =
        DrawsFromDictionary(options) ? DictionaryFigures().longestBytes : 0;
    const auto quantity = static_cast<std::size_t>(std::max(options.quantity, 0));
    rows.Reserve(quantity, static_cast<std::size_t>(RunTextBytesBound(options, longestWord)),
                 WordsOnlyApplies(options)
                     ? 0
                     : quantity * static_cast<std::size_t>(std::max(options.length, 0)));
    GenerateInto(options, *drawnWords_, rows);
    list_->Append(std::move(rows));
    repeatedRows_ = CountRepeatedRows(list_->Passwords().Passwords());
    generatedRows_ = static_cast<std::size_t>(list_->Passwords().rowCount());
    ShowStatus();
    lblStatus_->Announce();
}

bool TfrmMain::RunFitsInMemory(const PasswordOptions& options) {
    // The status line measures the words once per load; the bound reuses that.
    const std::size_t longestWord =
        DrawsFromDictionary(options) ? DictionaryFigures().longestBytes : 0;
    if (RunListSizeBound(options, longestWord) <= kMaxRunListBytes) {
        return true;
    }
    prompter_.Error(this, tr("This list would take more than %1 GB of memory, please choose a "
                             "smaller quantity, a shorter length or shorter dictionary words !")
                              .arg(kMaxRunListBytes >> 30));
    return false;
}

PasswordOptions TfrmMain::CollectOptions() const {
    PasswordOptions options;
    generalRows_->ApplyTo(options);
    options_->ApplyTo(options);
    return options;
}

void TfrmMain::ClearList() {
    const BusyCursor busy;
    list_->Clear();
    repeatedRows_ = 0;
    generatedRows_.reset();
    ShowStatus();
}

void TfrmMain::CopySelectedToClipboard() {
    if (list_->Passwords().rowCount() == 0) {
        ShowNotice(NothingToCopyText());
        return;
    }
    // Read first: a copy that could not be cleared in time is no copy to make.
    const std::optional<int> seconds = options_->ClipboardSeconds();
    const std::size_t copied = list_->CopySelectedToClipboard();
    if (seconds) {
        countdown_->Start(*seconds);
    } else {
        countdown_->Stop();
    }
    ShowNotice(CopiedText(copied));
}

void TfrmMain::AskAndSavePasswordList() {
    if (list_->Passwords().rowCount() == 0) {
        ShowNotice(NothingToSaveText());
        return;
    }
    saver_->AskAndSave(list_->Passwords().Passwords());
}

void TfrmMain::ShowNotice(const QString& notice) {
    notice_ = notice;
    ShowStatus();
    lblStatus_->Announce();
}

// Generate and Save wait while a list file is written.
void TfrmMain::EnableListCommands(bool enabled) {
    ui_->btnGenerate->setEnabled(enabled);
    ui_->btnSaveToFile->setEnabled(enabled);
    ui_->Savelisttotextfile1->setEnabled(enabled);
}

void TfrmMain::LoadDictionaryWords() {
    // The words may have changed even when reading failed part-way.
    const auto showStatus = qScopeGuard([this] {
        dictFigures_.reset();
        ShowStatus();
    });
    if (!dictionaryPath_) {
        return; // no file: the words stay as they are, as for a missing file
    }
    hiddenWords_ = 0;
    drawnWords_ = &slDictWords_;
    zorvane::LoadDictionaryWords(slDictWords_, *dictionaryPath_);
    // A word whose characters do not all show would make a password that
    // differs from what the user sees, and a blank line is no word: both stay
    // in the file, never in a password.
    hiddenWords_ = RemoveUndrawableWords(slDictWords_).hidden;
}

void TfrmMain::ShowStatus() {
    QStringList parts;
    for (const QString& part : {notice_, countdown_->Text()}) {
        if (!part.isEmpty()) {
            parts.append(part);
        }
    }
    if (generatedRows_) {
        parts.append(GeneratedText(*generatedRows_));
    }
    if (repeatedRows_ > 0) {
        parts.append(RepeatsText(repeatedRows_));
    }
    if (const std::optional<QString> refusal = RefusalOfOptions()) {
        parts.append(*refusal);
    } else if (const std::optional<int> bits = StrengthOfOptions()) {
        parts.append(StrengthText(*bits));
    }
    lblStatus_->setText(parts.join(kStatusSeparator));
}

const WordListFigures& TfrmMain::DictionaryFigures() {
    if (!dictFigures_) {
        dictFigures_ = std::make_unique<WordListFigures>(MeasureWords(*drawnWords_));
    }
    return *dictFigures_;
}

std::optional<QString> TfrmMain::RefusalOfOptions() const {
    try {
        return RefusalText(CollectOptions());
    } catch (const ConvertError&) {
        return std::nullopt;
    }
}

std::optional<int> TfrmMain::StrengthOfOptions() {
    try {
        const PasswordOptions options = CollectOptions();
        return PasswordStrengthBitsWithFigures(
            options, DrawsFromDictionary(options) ? DictionaryFigures() : WordListFigures{});
    } catch (const ConvertError&) {
        // Half-typed numbers are normal while the user types: no figure, no box.
        return std::nullopt;
    }
}

} // namespace zorvane::ui
