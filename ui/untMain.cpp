#include "ui/untMain.h"

#include "core/DictionaryFile.h"
#include "core/Errors.h"
#include "core/Generator.h"
#include "core/ListExport.h"
#include "core/SecretWipe.h"
#include "core/Strength.h"
#include "core/untGenLib.h"
#include "ui/BusyCursor.h"
#include "ui/Clipboard.h"
#include "ui/DesignSizes.h"
#include "ui/PasswordListModel.h"
#include "ui/ToolkitSettings.h"
#include "ui/RadioFocus.h"
#include "ui/TextConversions.h"
#include "ui/UpDown.h"
#include "ui/UserTexts.h"
#include "ui_untMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace zorvane::ui {

namespace {

// Ctrl+C and Ctrl+Insert, and whatever else the desktop binds to Copy.
bool IsCopyKey(const QKeyEvent& key) {
    return key.matches(QKeySequence::Copy) ||
           (key.key() == Qt::Key_Insert && key.modifiers() == Qt::ControlModifier);
}

constexpr int kSerialColumnWidth = 80;
constexpr int kPasswordColumnWidth = 200;

// Between the strength of the options and the note on the list's repeats.
const QString kStatusSeparator = QStringLiteral(" \u2014 ");

// The save dialog only accepts a file name inside a folder that exists.
class ListSaveDialog final : public QFileDialog {
public:
    ListSaveDialog(Prompter& prompter, QWidget* parent)
        : QFileDialog(parent), prompter_(prompter) {}

    void accept() override {
        const QStringList files = selectedFiles();
        if (!files.isEmpty()) {
            const QString folder = QFileInfo(files.constFirst()).absolutePath();
            if (!QFileInfo(folder).isDir()) {
                prompter_.Warning(
                    this, QCoreApplication::translate("zorvane::ui::TfrmMain",
                                                      "%1\nDirectory not found.\nPlease verify the "
                                                      "correct directory name was given.")
                              .arg(QDir::toNativeSeparators(folder)));
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    Prompter& prompter_;
};

// Random letters differ widely in width ("W" and "i"), so every row is
// measured; each character's advance is measured once, which keeps a run of
// 100 000 rows cheap. Kerning can only make a row narrower than the sum.
int WidestText(const std::vector<std::string>& rows, const QFontMetrics& metrics) {
    QHash<char16_t, int> advances;
    int widest = 0;
    for (const std::string& row : rows) {
        const QString text = ToQString(row);
        int width = 0;
        for (qsizetype at = 0; at < text.size(); ++at) {
            const QChar unit = text.at(at);
            if (unit.isHighSurrogate() && at + 1 < text.size()) {
                width += metrics.horizontalAdvance(text.mid(at, 2));
                ++at;
                continue;
            }
            auto known = advances.constFind(unit.unicode());
            if (known == advances.constEnd()) {
                known = advances.insert(unit.unicode(), metrics.horizontalAdvance(unit));
            }
            width += *known;
        }
        widest = std::max(widest, width);
    }
    return widest;
}

} // namespace

TfrmMain::TfrmMain(Prompter& prompter, std::string dictionaryPath, QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::TfrmMain>()), prompter_(prompter),
      dictionaryPath_(std::move(dictionaryPath)) {
    ui_->setupUi(this);
    const QSize designSize = size(); // as the .ui file gives it
    ui_->UpDown1->SetBuddy(ui_->edQty);
    ui_->UpDown1->SetRange(0, 10000);
    ui_->UpDown1->SetPosition(1);
    ui_->UpDown2->SetBuddy(ui_->edLen);
    ui_->UpDown2->SetRange(0, 30);
    ui_->UpDown2->SetPosition(10);
    KeepControlSizes();
    TabToCheckedOptions(*this);
    setWindowIcon(QIcon(QStringLiteral(":/zorvane.svg")));
    PrepareResultList();
    PrepareSaveDialog();
    PrepareStatusLine();
    NameMenuSeparators();
    ConnectHandlers();
    ConnectStatusLine();
    resize(designSize);
    CentreOnScreen(*this);
    FormCreate();
}

TfrmMain::~TfrmMain() {
    save_.waitForFinished();
}

const WordList& TfrmMain::DictionaryWords() const {
    return slDictWords_;
}

const PasswordListModel& TfrmMain::Passwords() const {
    return *passwords_;
}

bool TfrmMain::SaveRunning() const {
    return saveCursor_ != nullptr;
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
                            {"GroupBox1", 256, 45},
                            {"GroupBox2", 295, 85},
                            {"GroupBox3", 257, 37}});
}

void TfrmMain::PrepareResultList() {
    passwords_ = new PasswordListModel(this);
    QTableView* view = ui_->lvwPass;
    view->setModel(passwords_);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSortingEnabled(false);
    view->setShowGrid(false);
    view->setWordWrap(false);
    view->setCornerButtonEnabled(false);
    view->setTabKeyNavigation(false);
    // Fixed-height rows keep 100 000 rows as cheap as a hundred.
    QHeaderView* rows = view->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(view->fontMetrics().height() + 4);
    QHeaderView* columns = view->horizontalHeader();
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    columns->setSectionsClickable(false);
    columns->setHighlightSections(false);
    view->setColumnWidth(PasswordListModel::SerialColumn, kSerialColumnWidth);
    view->setColumnWidth(PasswordListModel::PasswordColumn, kPasswordColumnWidth);
    // Its copy keys and its context menu both copy the selected rows as a secret.
    view->installEventFilter(this);
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    view->addAction(ui_->Copylisttoclipboard1);
    columns->setSectionResizeMode(QHeaderView::Interactive);
}

// The widest password shows whole; the user may still drag the column.
void TfrmMain::FitPasswordColumn() {
    QTableView* view = ui_->lvwPass;
    const QStyle* style = view->style();
    // The cell's text margins on both sides, and a little air.
    const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) +
                        view->fontMetrics().averageCharWidth();
    const int needed = WidestText(passwords_->Passwords(), view->fontMetrics()) + margins;
    view->setColumnWidth(PasswordListModel::PasswordColumn, std::max(kPasswordColumnWidth, needed));
}

void TfrmMain::PrepareSaveDialog() {
    KeepToolkitSettingsOffDisk(); // the dialog would record where lists were saved
    dlgSave_ = new ListSaveDialog(prompter_, this);
    dlgSave_->setObjectName(QStringLiteral("dlgSave"));
    dlgSave_->setAcceptMode(QFileDialog::AcceptSave);
    dlgSave_->setFileMode(QFileDialog::AnyFile);
    dlgSave_->setWindowTitle(tr("Save As"));
    dlgSave_->setNameFilter(tr("Text Document (*.txt)"));
    dlgSave_->setDefaultSuffix(QStringLiteral("txt"));
    dlgSave_->setOption(QFileDialog::DontConfirmOverwrite, false);
    dlgSave_->setSizeGripEnabled(true);
}

void TfrmMain::PrepareStatusLine() {
    lblStatus_ = new QLabel(this);
    lblStatus_->setObjectName(QStringLiteral("lblStatus"));
    // Permanent, so that no passing message ever hides the figure.
    ui_->sbMain->addPermanentWidget(lblStatus_, 1);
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
    connect(&save_, &QFutureWatcher<QString>::finished, this, &TfrmMain::EndSave);
}

void TfrmMain::ConnectStatusLine() {
    const auto show = [this] { ShowStatus(); };
    connect(ui_->edQty, &QLineEdit::textChanged, this, show);
    connect(ui_->edLen, &QLineEdit::textChanged, this, show);
    connect(ui_->cboType, &QComboBox::currentIndexChanged, this, show);
    connect(ui_->cbDict, &QCheckBox::toggled, this, show);
    for (QRadioButton* option :
         {ui_->rbPrefix, ui_->rbSuffix, ui_->rbUpper, ui_->rbLower, ui_->rbRandom}) {
        connect(option, &QRadioButton::toggled, this, show);
    }
}

void TfrmMain::FormCreate() {
    ui_->cboType->setCurrentIndex(0);
    RunGuarded(prompter_, this, [this] { LoadDictionaryWords(); });
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    // Closing the main window ends the program, whatever other window is open.
    if (event->isAccepted()) {
        QCoreApplication::quit();
    }
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    const bool keyEvent =
        event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (watched != ui_->lvwPass || !keyEvent || !IsCopyKey(*static_cast<QKeyEvent*>(event))) {
        return QMainWindow::eventFilter(watched, event);
    }
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept(); // the key comes to the list as a key press
        return true;
    }
    RunGuarded(prompter_, this, [this] { CopySelectedToClipboard(); });
    return true;
}

void TfrmMain::btnDictClick() {
    emit DictionaryManagerRequested();
    LoadDictionaryWords();
}

void TfrmMain::cbDictClick(bool checked) {
    if (!checked || !slDictWords_.empty()) {
        return;
    }
    prompter_.Warning(this, tr("Dictionary is empty, please use dictionary manager to add "
                               "words to dictionary !"));
    ui_->cbDict->setChecked(false);
}

void TfrmMain::GeneratePasswords() {
    const BusyCursor busy;
    // The options, numbers included, are read before the list is touched, so a
    // typing mistake keeps the old list.
    const PasswordOptions options = CollectOptions();
    if (!RunFitsInMemory(options)) {
        return;
    }
    ClearList();
    std::vector<std::string> rows;
    const auto wipeRows = qScopeGuard([&rows] { WipeStrings(rows); }); // a run cut short
    rows.reserve(static_cast<std::size_t>(std::max(options.quantity, 0)));
    Generate(options, slDictWords_, [&rows](GeneratedPassword&& password) {
        rows.push_back(std::move(password.text));
        WipeString(password.text); // a short text is copied, not moved
    });
    passwords_->Append(std::move(rows));
    FitPasswordColumn();
    repeatedRows_ = CountRepeatedRows(passwords_->Passwords());
    ShowStatus();
}

bool TfrmMain::RunFitsInMemory(const PasswordOptions& options) {
    const std::size_t longestWord = options.useDictionary ? LongestWordBytes(slDictWords_) : 0;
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
    options.quantity = StrToInt(ui_->edQty->text().toStdString());
    options.length = StrToInt(ui_->edLen->text().toStdString());
    options.contentType = static_cast<ContentType>(
        std::clamp(ui_->cboType->currentIndex(), static_cast<int>(ContentType::Alphabets),
                   static_cast<int>(ContentType::All)));
    options.useDictionary = ui_->cbDict->isChecked();
    options.placement = ui_->rbPrefix->isChecked() ? WordPlacement::Prefix : WordPlacement::Suffix;
    if (ui_->rbUpper->isChecked()) {
        options.caseMode = CaseMode::Upper;
    } else if (ui_->rbLower->isChecked()) {
        options.caseMode = CaseMode::Lower;
    } else {
        options.caseMode = CaseMode::Random;
    }
    return options;
}

void TfrmMain::ClearList() {
    const BusyCursor busy;
    passwords_->Clear();
    repeatedRows_ = 0;
    ShowStatus();
}

void TfrmMain::CopySelectedToClipboard() {
    if (passwords_->rowCount() == 0) {
        return;
    }
    const BusyCursor busy;
    const std::vector<std::string>& all = passwords_->Passwords();
    const std::vector<bool> selected = SelectedRows();
    std::string text;
    const StringWiper wipeText(text);
    if (std::find(selected.begin(), selected.end(), false) == selected.end()) {
        // Everything is selected, the usual case for a long list: no copy of the rows.
        text = BuildClipboardText(all);
    } else {
        std::vector<std::string> passwords;
        const auto wipePasswords = qScopeGuard([&passwords] { WipeStrings(passwords); });
        for (std::size_t row = 0; row < all.size(); ++row) {
            if (selected[row]) {
                passwords.push_back(all[row]);
            }
        }
        text = BuildClipboardText(passwords);
    }
    PlaceSecretOnClipboard(text);
}

std::vector<bool> TfrmMain::SelectedRows() const {
    // Selection ranges come in the order they were made and may overlap;
    // marking rows puts them back into list order, each once.
    std::vector<bool> selected(passwords_->Passwords().size(), false);
    for (const QItemSelectionRange& range : ui_->lvwPass->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            selected[static_cast<std::size_t>(row)] = true;
        }
    }
    return selected;
}

void TfrmMain::AskAndSavePasswordList() {
    if (SaveRunning() || passwords_->rowCount() == 0) {
        return;
    }
    const QString fileName = prompter_.RunFileDialog(*dlgSave_);
    if (!fileName.isEmpty()) {
        SavePasswordList(fileName);
    }
}

// The file is written on a worker thread while the window stays responsive.
// It is built from a copy of the rows, so whatever the user does with the
// list meanwhile cannot reach it.
void TfrmMain::SavePasswordList(const QString& fileName) {
    saveCursor_ = std::make_unique<BusyCursor>();
    EnableListCommands(false);
    save_.setFuture(QtConcurrent::run([path = QFile::encodeName(fileName).toStdString(),
                                       snapshot = passwords_->Passwords()]() mutable -> QString {
        const auto wipeSnapshot = qScopeGuard([&snapshot] { WipeStrings(snapshot); });
        try {
            SavePasswordListFile(path, snapshot);
            return {};
        } catch (const std::exception& error) {
            return ErrorText(error);
        }
    }));
}

void TfrmMain::EndSave() {
    saveCursor_.reset();
    EnableListCommands(true);
    if (const QString error = save_.result(); !error.isEmpty()) {
        prompter_.Error(this, error);
    }
    emit SaveFinished();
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
    zorvane::LoadDictionaryWords(slDictWords_, dictionaryPath_);
}

void TfrmMain::ShowStatus() {
    QStringList parts;
    if (const std::optional<int> bits = StrengthOfOptions()) {
        parts.append(StrengthText(*bits));
    }
    if (repeatedRows_ > 0) {
        parts.append(RepeatsText(repeatedRows_));
    }
    lblStatus_->setText(parts.join(kStatusSeparator));
}

const WordListFigures& TfrmMain::DictionaryFigures() {
    if (!dictFigures_) {
        dictFigures_ = std::make_unique<WordListFigures>(MeasureWords(slDictWords_));
    }
    return *dictFigures_;
}

std::optional<int> TfrmMain::StrengthOfOptions() {
    try {
        const PasswordOptions options = CollectOptions();
        return PasswordStrengthBitsWithFigures(options, options.useDictionary ? DictionaryFigures()
                                                                              : WordListFigures{});
    } catch (const ConvertError&) {
        // Half-typed numbers are normal while the user types: no figure, no box.
        return std::nullopt;
    }
}

} // namespace zorvane::ui
