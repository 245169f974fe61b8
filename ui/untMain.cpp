#include "ui/untMain.h"

#include "core/Dictionary.h"
#include "core/Errors.h"
#include "core/ListExport.h"
#include "core/Strength.h"
#include "core/untGenLib.h"
#include "ui/PasswordListModel.h"
#include "ui/UpDown.h"
#include "ui_untMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>

namespace zorvane::ui {

namespace {

const QString kEmptyDictionaryWarning = QStringLiteral(
    "Dictionary is empty, please use dictionary manager to add words to dictionary !");

constexpr QSize kDefaultSize(583, 524);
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
                prompter_.Warning(this, tr("%1\nDirectory not found.\nPlease verify the correct "
                                           "directory name was given.")
                                            .arg(QDir::toNativeSeparators(folder)));
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    Prompter& prompter_;
};

} // namespace

TfrmMain::TfrmMain(Prompter& prompter, std::string dictionaryPath, QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::TfrmMain>()), prompter_(prompter),
      dictionaryPath_(std::move(dictionaryPath)) {
    ui_->setupUi(this);
    ui_->UpDown1->SetBuddy(ui_->edQty);
    ui_->UpDown1->SetRange(0, 10000);
    ui_->UpDown1->SetPosition(1);
    ui_->UpDown2->SetBuddy(ui_->edLen);
    ui_->UpDown2->SetRange(0, 30);
    ui_->UpDown2->SetPosition(10);
    ApplyWindowFont();
    KeepControlSizes();
    setWindowIcon(QIcon(QStringLiteral(":/zorvane.svg")));
    PrepareResultList();
    PrepareSaveDialog();
    PrepareStatusLine();
    NameMenuSeparators();
    ConnectHandlers();
    ConnectStatusLine();
    resize(kDefaultSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr) {
        move(screen->availableGeometry().center() - rect().center());
    }
    FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::SetLinks(MainWindowLinks links) {
    links_ = std::move(links);
}

const WordList& TfrmMain::DictionaryWords() const {
    return slDictWords_;
}

const PasswordListModel& TfrmMain::Passwords() const {
    return *passwords_;
}

void TfrmMain::ApplyWindowFont() {
    setFont(DesignFont(QStringLiteral("Tahoma"), 8));
    // The menus keep the desktop's menu font, as native menus do.
    ui_->mmMain->setFont(QApplication::font(ui_->mmMain));
}

void TfrmMain::KeepControlSizes() {
    // Gaps between a caption and its control are the layouts' spacing.
    KeepDesignSize(*ui_->Label1, 40, 0);
    KeepDesignSize(*ui_->Label2, 32, 0);
    KeepDesignSize(*ui_->Label4, 42, 0);
    KeepDesignSize(*ui_->cboType, 233, 0);
    KeepDesignSize(*ui_->cbDict, 89, 17);
    KeepDesignSize(*ui_->rbPrefix, 78, 17);
    KeepDesignSize(*ui_->rbSuffix, 77, 17);
    KeepDesignSize(*ui_->rbUpper, 86, 17);
    KeepDesignSize(*ui_->rbLower, 86, 17);
    KeepDesignSize(*ui_->rbRandom, 57, 17);
    for (QPushButton* button : {ui_->btnGenerate, ui_->btnClearList, ui_->btnCopyClip,
                                ui_->btnSaveToFile, ui_->btnDict}) {
        KeepDesignSize(*button, 137, 25);
    }
    // The groups last: their least sizes follow from what they hold.
    KeepDesignSize(*ui_->GroupBox1, 256, 45);
    KeepDesignSize(*ui_->GroupBox2, 295, 85);
    KeepDesignSize(*ui_->GroupBox3, 257, 37);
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
}

void TfrmMain::PrepareSaveDialog() {
    dlgSave_ = new ListSaveDialog(prompter_, this);
    dlgSave_->setObjectName(QStringLiteral("dlgSave"));
    dlgSave_->setAcceptMode(QFileDialog::AcceptSave);
    dlgSave_->setFileMode(QFileDialog::AnyFile);
    dlgSave_->setNameFilter(QStringLiteral("Text Document (*.txt)"));
    dlgSave_->setDefaultSuffix(QStringLiteral("txt"));
    dlgSave_->setOption(QFileDialog::DontConfirmOverwrite, false);
    dlgSave_->setSizeGripEnabled(true);
}

void TfrmMain::PrepareStatusLine() {
    lblStrength_ = new QLabel(this);
    lblStrength_->setObjectName(QStringLiteral("lblStrength"));
    // Permanent, so that no passing message ever hides the figure.
    ui_->sbMain->addPermanentWidget(lblStrength_, 1);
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
    connect(ui_->btnGenerate, &QPushButton::clicked, this, &TfrmMain::btnGenerateClick);
    connect(ui_->btnClearList, &QPushButton::clicked, this, &TfrmMain::btnClearListClick);
    connect(ui_->btnCopyClip, &QPushButton::clicked, this, &TfrmMain::btnCopyClipClick);
    connect(ui_->btnSaveToFile, &QPushButton::clicked, this, &TfrmMain::btnSaveToFileClick);
    connect(ui_->btnDict, &QPushButton::clicked, this, &TfrmMain::btnDictClick);
    connect(ui_->cbDict, &QCheckBox::toggled, this, &TfrmMain::cbDictClick);
    connect(ui_->Savelisttotextfile1, &QAction::triggered, this,
            &TfrmMain::Savelisttotextfile1Click);
    connect(ui_->Copylisttoclipboard1, &QAction::triggered, this,
            &TfrmMain::Copylisttoclipboard1Click);
    connect(ui_->Exit1, &QAction::triggered, this, &TfrmMain::Exit1Click);
    connect(ui_->Contents1, &QAction::triggered, this, &TfrmMain::Contents1Click);
    connect(ui_->Contacttechnicalsupport1, &QAction::triggered, this,
            &TfrmMain::Contacttechnicalsupport1Click);
    connect(ui_->Getmoreusefultools1, &QAction::triggered, this,
            &TfrmMain::Getmoreusefultools1Click);
    connect(ui_->About1, &QAction::triggered, this, &TfrmMain::About1Click);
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
    Guarded([this] { LoadDictionaryWords(); });
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    // Closing the main window ends the program, whatever other window is open.
    if (event->isAccepted()) {
        QCoreApplication::quit();
    }
}

void TfrmMain::btnGenerateClick() {
    Guarded([this] {
        if (!saving_) {
            GeneratePasswords();
        }
    });
}

void TfrmMain::btnClearListClick() {
    Guarded([this] { ClearList(); });
}

void TfrmMain::btnCopyClipClick() {
    Guarded([this] { CopySelectedToClipboard(); });
}

void TfrmMain::Copylisttoclipboard1Click() {
    Guarded([this] { CopySelectedToClipboard(); });
}

void TfrmMain::btnSaveToFileClick() {
    Guarded([this] { AskAndSavePasswordList(); });
}

void TfrmMain::Savelisttotextfile1Click() {
    Guarded([this] { AskAndSavePasswordList(); });
}

void TfrmMain::btnDictClick() {
    Guarded([this] {
        Follow(links_.showDictionaryManager);
        LoadDictionaryWords();
    });
}

void TfrmMain::cbDictClick(bool checked) {
    Guarded([this, checked] {
        if (!checked || !slDictWords_.empty()) {
            return;
        }
        prompter_.Warning(this, kEmptyDictionaryWarning);
        ui_->cbDict->setChecked(false);
    });
}

void TfrmMain::Exit1Click() {
    Guarded([this] { close(); });
}

void TfrmMain::About1Click() {
    Guarded([this] { Follow(links_.showAbout); });
}

void TfrmMain::Contents1Click() {
    Guarded([this] { Follow(links_.openUserGuide); });
}

void TfrmMain::Contacttechnicalsupport1Click() {
    Guarded([this] { Follow(links_.contactSupport); });
}

void TfrmMain::Getmoreusefultools1Click() {
    Guarded([this] { Follow(links_.visitWebsite); });
}

void TfrmMain::GeneratePasswords() {
    const BusyCursor busy;
    // The options, numbers included, are read before the list is touched, so a
    // typing mistake keeps the old list.
    const PasswordOptions options = CollectOptions();
    ClearList();
    std::vector<std::string> rows;
    rows.reserve(static_cast<std::size_t>(std::max(options.quantity, 0)));
    Generate(options, slDictWords_,
             [&rows](GeneratedPassword&& password) { rows.push_back(std::move(password.text)); });
    passwords_->Append(std::move(rows));
    repeatedRows_ = CountRepeatedRows(passwords_->Passwords());
    ShowStatus();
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
    if (std::find(selected.begin(), selected.end(), false) == selected.end()) {
        // Everything is selected, the usual case for a long list: no copy of the rows.
        PlaceSecretOnClipboard(BuildClipboardText(all));
        return;
    }
    std::vector<std::string> passwords;
    for (std::size_t row = 0; row < all.size(); ++row) {
        if (selected[row]) {
            passwords.push_back(all[row]);
        }
    }
    PlaceSecretOnClipboard(BuildClipboardText(passwords));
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
    if (saving_ || passwords_->rowCount() == 0) {
        return;
    }
    const QString fileName = prompter_.RunFileDialog(*dlgSave_);
    if (!fileName.isEmpty()) {
        SavePasswordList(fileName);
    }
}

void TfrmMain::SavePasswordList(const QString& fileName) {
    const BusyCursor busy;
    const QScopedValueRollback<bool> savingNow(saving_, true);
    const std::string path = QFile::encodeName(fileName).toStdString();
    // The file is built from this copy, so whatever the user does with the
    // list while the file is written cannot reach it.
    const std::vector<std::string> snapshot = passwords_->Passwords();
    RunInBackground([&path, &snapshot] { SavePasswordListFile(path, snapshot); });
}

void TfrmMain::LoadDictionaryWords() {
    // The words may have changed even when reading failed part-way.
    const auto showStatus = qScopeGuard([this] { ShowStatus(); });
    zorvane::LoadDictionaryWords(slDictWords_, dictionaryPath_);
}

void TfrmMain::ShowStatus() {
    QStringList parts;
    if (const std::optional<int> bits = StrengthOfOptions()) {
        parts.append(QString::fromStdString(StrengthText(*bits)));
    }
    if (repeatedRows_ > 0) {
        parts.append(QString::fromStdString(RepeatsText(repeatedRows_)));
    }
    lblStrength_->setText(parts.join(kStatusSeparator));
}

std::optional<int> TfrmMain::StrengthOfOptions() const {
    try {
        return PasswordStrengthBits(CollectOptions(), slDictWords_);
    } catch (const ConvertError&) {
        // Half-typed numbers are normal while the user types: no figure, no box.
        return std::nullopt;
    }
}

void TfrmMain::Guarded(const std::function<void()>& handler) {
    RunGuarded(prompter_, this, handler);
}

void TfrmMain::Follow(const std::function<void()>& link) {
    if (link) {
        link();
    }
}

} // namespace zorvane::ui
