// The windows in each language: English exactly as the program has always
// said it, German and French from the translations compiled in.

#include "core/Errors.h"
#include "core/Generator.h"
#include "tests/support/EnglishCatalogue.h"
#include "tests/support/FakePrompter.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/WindowControls.h"
#include "ui/Clipboard.h"
#include "ui/OptionControls.h"
#include "ui/Translations.h"
#include "ui/UserTexts.h"
#include "ui/untAbout.h"
#include "ui/untDict.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMultiMap>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>

namespace zorvane::test {
namespace {

// What a control says: a caption, a title, or a menu command's text.
QString Says(QWidget& window, const char* name) {
    const QString objectName = QString::fromLatin1(name);
    // findChild searches below the window and never returns the window itself, so its own name is
    // handled first. "TfrmDict" asked of the dictionary window gives its title this way.
    if (objectName == window.objectName()) {
        return window.windowTitle();
    }
    // A QAction is not a widget, so the widget search below could not find a menu command such as
    // "Exit1".
    if (auto* action = window.findChild<QAction*>(objectName)) {
        return action->text();
    }
    QWidget* control = window.findChild<QWidget*>(objectName);
    // A missing control gives a marker text instead of a null pointer or an abort. The comparison
    // in ExpectTexts then fails with the name in its message, and the remaining rows are still
    // checked.
    if (control == nullptr) {
        return QStringLiteral("<no control %1>").arg(objectName);
    }
    // Push buttons, check boxes and radio buttons share this base class, so one cast covers them.
    // The classes tried from here on are unrelated to one another, so the order of the casts does
    // not affect the result.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        return button->text();
    }
    if (auto* dialog = qobject_cast<QFileDialog*>(control)) {
        return dialog->windowTitle();
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return label->text();
    }
    if (auto* group = qobject_cast<QGroupBox*>(control)) {
        return group->title();
    }
    if (auto* menu = qobject_cast<QMenu*>(control)) {
        return menu->title();
    }
    // Only the first page's tab is read, so "pcMain" stands for "General". The captions of further
    // pages are not compared through this function.
    if (auto* pages = qobject_cast<QTabWidget*>(control)) {
        return pages->tabText(0);
    }
    // The items are joined in list order, so one expected string such as
    // "Alphabets|Numeric|AlphaNumeric" pins down their wording, their number and their order at
    // once.
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        QStringList items;
        for (int item = 0; item < list->count(); ++item) {
            items.append(list->itemText(item));
        }
        return items.join(QLatin1Char('|'));
    }
    // Reached by a control that exists but is of a class not handled above, a line edit for
    // instance. A new kind of control in a table of texts needs its own branch before this line.
    return QStringLiteral("<no text in %1>").arg(objectName);
}

// Object names repeat between windows, so a row has to say which one it means: "Label2" is
// "&Length" in Main, "Total Words" in Dict and "Version 1.0" in About.
enum class Window { Main, Dict, About };

// One row of expectations for ExpectTexts. The control is given by its object name, or by the
// window's own object name to mean the title; the expected text is UTF-8 and keeps the "&" of an
// access key.
struct Text {
    Window window;
    const char* control;
    const char* says;
};

// The user's languages as LANGUAGE lists them; every other variable unset.
const char*& LanguageVariable() {
    // One variable for the whole process, so a value set by one test stays until the next
    // assignment. Only the pointer is stored: the text behind it must outlive the reads, which the
    // string literals passed in this file do. Null means LANGUAGE is unset.
    static const char* entries = nullptr;
    return entries;
}

// Has the shape of getenv but never reads the real environment, so the language settings of the
// machine running the tests cannot come in through it. It has no state of its own, which is why
// the chosen value travels through LanguageVariable().
const char* ReadLanguageOnly(const char* name) {
    return std::string_view(name) == "LANGUAGE" ? LanguageVariable() : nullptr;
}

ui::Translations TranslationsFor(const char* entries) {
    // The variable must be set before the constructor is given the reader; otherwise the reader
    // would still answer with the previous language.
    LanguageVariable() = entries;
    return ui::Translations(ReadLanguageOnly);
}

// Each test calls Speak before anything else. Until then translations_, windows_ and about_ are
// empty, and ExpectTexts and EmptyDictionaryWarning dereference the windows without checking.
class LanguageTest : public ::testing::Test {
protected:
    // May be called repeatedly to change language within one test. The old windows go first, so
    // none of them outlives the translations it was built under; the new ones are built last, so
    // that they take their captions from the new language. References and pointers into the old
    // windows dangle afterwards.
    void Speak(const char* language) {
        about_.reset();
        windows_.reset();
        LanguageVariable() = language;
        // emplace destroys the previous Translations before it constructs the next, so two of them
        // never exist side by side here.
        translations_.emplace(ReadLanguageOnly);
        windows_ = std::make_unique<ProgramWindows>(prompter_, path_);
        about_ = std::make_unique<ui::TfrmAbout>();
    }

    void ExpectTexts(std::initializer_list<Text> texts) {
        for (const Text& text : texts) {
            // The casts give the branches the common type QWidget&; a conditional expression over
            // different window classes would not compile without them. About is what remains when
            // the row names neither Main nor Dict.
            QWidget& window = text.window == Window::Main ? static_cast<QWidget&>(windows_->Main())
                              : text.window == Window::Dict
                                  ? static_cast<QWidget&>(windows_->Dict())
                                  : *about_;
            // EXPECT rather than ASSERT, so one run reports each wrong caption in the table. The
            // object name is printed because two captions alone would not show where they belong.
            EXPECT_EQ(Says(window, text.control), QString::fromUtf8(text.says)) << text.control;
        }
    }

    // The warning a click on "Use Dictionary" gives while the dictionary is empty.
    QString EmptyDictionaryWarning() {
        Click(windows_->Main(), "cbDict");
        // Takes the first warning recorded, or an empty string if there was none, which then fails
        // the caller's comparison. Speak does not clear prompter_, so after a second Speak in the
        // same test this could still return the warning in the earlier language.
        return prompter_.warnings.value(0);
    }

    // Declared before path_, whose initialiser uses it, and destroyed after the windows that work
    // on the file inside it. A new folder for each test holds no dictionary file, which is why the
    // dictionary starts out empty.
    QTemporaryDir folder_;
    std::string path_ = folder_.filePath(QStringLiteral("zorvane.dic")).toStdString();
    std::optional<ui::Translations> translations_; // before the windows, gone after them
    // Declared before windows_, so that it is still there while the windows that were given it are
    // destroyed.
    FakePrompter prompter_;
    std::unique_ptr<ProgramWindows> windows_;
    std::unique_ptr<ui::TfrmAbout> about_;
};

TEST_F(LanguageTest, EnglishIsExactlyTheProgramsOwnText) {
    Speak("en_US");
    EXPECT_EQ(translations_->Language(), QStringLiteral("en"));
    // The comparison is exact: the position of each "&", the blank at the end of "&Dictionary "
    // and the single character "…" in "&Import words…" all count.
    ExpectTexts({
        {Window::Main, "TfrmMain", "Zorvane"},
        {Window::Main, "pcMain", "General"},
        {Window::Main, "GroupBox1", "Password"},
        {Window::Main, "Label1", "&Quantity"},
        {Window::Main, "Label2", "&Length"},
        {Window::Main, "GroupBox2", "Contents"},
        {Window::Main, "Label4", "&Type"},
        {Window::Main, "cboType",
         "Alphabets|Numeric|AlphaNumeric|Special Characters|AlphaSpecial|All"},
        {Window::Main, "cbDict", "&Use Dictionary"},
        {Window::Main, "rbPrefix", "Prefix Word"},
        {Window::Main, "rbSuffix", "Suffix Word"},
        {Window::Main, "GroupBox3", "Case"},
        {Window::Main, "rbUpper", "UpperCase"},
        {Window::Main, "rbLower", "LowerCase"},
        {Window::Main, "rbRandom", "Random"},
        {Window::Main, "btnGenerate", "&Generate Passwords"},
        {Window::Main, "dlgSave", "Save As"},
        {Window::Main, "btnClearList", "&Clear List"},
        {Window::Main, "btnCopyClip", "Cop&y to clipboard"},
        {Window::Main, "btnSaveToFile", "&Save to file"},
        {Window::Main, "btnDict", "&Dictionary "},
        {Window::Main, "File1", "&File"},
        {Window::Main, "Savelisttotextfile1", "Save list to text file"},
        {Window::Main, "Exit1", "E&xit Zorvane"},
        {Window::Main, "Edit1", "&Edit"},
        {Window::Main, "Copylisttoclipboard1", "Copy list to clipboard"},
        {Window::Main, "Help1", "&Help"},
        {Window::Main, "Contents1", "&How to use"},
        {Window::Main, "Contacttechnicalsupport1", "Contact technical support"},
        {Window::Main, "Getmoreusefultools1", "Get more useful tools"},
        {Window::Main, "About1", "&About Zorvane"},
        {Window::Dict, "TfrmDict", "Zorvane - Dictionary"},
        {Window::Dict, "Label1", "&Word"},
        {Window::Dict, "btAdd", "&Add"},
        {Window::Dict, "btRemove", "&Remove"},
        {Window::Dict, "btImport", "&Import words…"},
        {Window::Dict, "Label2", "Total Words"},
        {Window::About, "TfrmAbout", "About"},
        {Window::About, "Label3", "Zorvane"},
        {Window::About, "Label2", "Version 1.0"},
        {Window::About, "btnVisit", "Visit Website"},
        {Window::About, "btnOK", "OK"},
    });
    // Column headings are not controls with object names, so Says cannot reach them; they are read
    // from the list's model instead.
    const QAbstractItemModel& list = *Find<QTableView>(windows_->Main(), "lvwPass").model();
    EXPECT_EQ(list.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Sr No"));
    EXPECT_EQ(list.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Password"));
    EXPECT_EQ(EmptyDictionaryWarning(),
              QStringLiteral("Dictionary is empty, please use dictionary manager to add words "
                             "to dictionary !"));
    // These warnings are asked for directly, without a window. They depend on the translations in
    // effect, so translations_ must still be alive here.
    EXPECT_EQ(ui::AddWordWarning(AddWordResult::EmptyWord),
              QStringLiteral("Please enter a proper word !"));
    EXPECT_EQ(ui::AddWordWarning(AddWordResult::Duplicate),
              QStringLiteral("This word is already present in the dictionary !"));
}

// What the core reports, in the specified English words.
TEST_F(LanguageTest, EnglishErrorsAndStatusTextsAreTheSpecifiedOnes) {
    Speak("en_GB");
    // The shown texts are computed while this array is being built, not in the loop below, so
    // Speak has to come before it. The pairs with 1 and a larger number check singular and plural:
    // "1 bit" against "47 bits".
    const struct {
        QString shown;
        const char* expected;
    } cases[] = {
        {ui::ErrorText(FileCreateError("/no/such/list.txt", "No such file or directory")),
         "Cannot create file \"/no/such/list.txt\". No such file or directory"},
        {ui::ErrorText(FileOpenError("/home/u/zorvane.dic", "Is a directory")),
         "Cannot open file \"/home/u/zorvane.dic\". Is a directory"},
        {ui::ErrorText(ListIndexError(0)), "List index out of bounds (0)"},
        {ui::ErrorText(ConvertError("1x")), "'1x' is not a valid integer value"},
        {ui::ErrorText(ui::ClipboardError()), "Cannot open clipboard"},
        {ui::StrengthText(1), "Strength of these options: 1 bit (Poor)"},
        {ui::StrengthText(47), "Strength of these options: 47 bits (Weak)"},
        {ui::StrengthText(100), "Strength of these options: 100 bits (Excellent)"},
        {ui::RepeatsText(1), "1 row repeats an earlier one"},
        {ui::RepeatsText(9000), "9000 rows repeat an earlier one"},
        {ui::GeneratedText(1), "1 password generated"},
        {ui::GeneratedText(250), "250 passwords generated"},
        {ui::SavedText(1, QStringLiteral("one.txt")), "1 password saved to one.txt"},
        {ui::SavedText(2000, QStringLiteral("list.txt")), "2,000 passwords saved to list.txt"},
        {ui::CopiedText(1), "1 password copied"},
        {ui::CopiedText(3), "3 passwords copied"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.shown, QString::fromUtf8(c.expected));
    }
}

// The letter after a single "&", lower-cased; none for a text without one.
QChar AccessKey(const QString& text) {
    // Stops one short of the end, so that looking at the next character stays in range and a lone
    // "&" at the very end counts as no key.
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text.at(at) == u'&') {
            if (text.at(at + 1) != u'&') {
                // Alt and a letter do not depend on case, so "&Quantity" gives q. Without the
                // folding, an "A" and an "a" in one window would pass as two different keys.
                return text.at(at + 1).toLower();
            }
            // Steps over the second "&", which would otherwise be taken for a marker of its own.
            // In "A && &B" the pair at 2 and 3 is skipped, the search goes on at 4, and the "&" at
            // 5 gives b.
            ++at; // "&&" is a plain "&"
        }
    }
    // A null character, which AccessKeys recognises with isNull and leaves out.
    return {};
}

// Every caption of window that answers to Alt and a letter, by the letter.
QMultiMap<QChar, QString> AccessKeys(const QWidget& window) {
    // A multimap keeps two owners of the same letter side by side. An ordinary map would overwrite
    // the first one and hide the very clash the test looks for.
    QMultiMap<QChar, QString> keys;
    const auto add = [&keys](const QString& text, const QString& owner) {
        if (const QChar key = AccessKey(text); !key.isNull()) {
            keys.insert(key, owner);
        }
    };
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() != &window) {
            continue; // a menu or dialog of its own answers only while it is open
        }
        // A label answers to its key only through a buddy, so one without a buddy is not counted.
        // The owner recorded is the label and not the box it leads to, which is why the test below
        // expects names such as "Label1".
        if (const auto* label = qobject_cast<const QLabel*>(control); label && label->buddy()) {
            add(label->text(), label->objectName());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            add(button->text(), button->objectName());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
            add(group->title(), group->objectName());
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(control)) {
            // Single tabs have no object name, so the tab's text serves as its owner in the
            // failure message.
            for (int tab = 0; tab < tabs->count(); ++tab) {
                add(tabs->tabText(tab), tabs->tabText(tab));
            }
        } else if (const auto* menus = qobject_cast<const QMenuBar*>(control)) {
            // Only the titles on the bar itself are taken. The commands inside a menu have keys of
            // their own that may repeat these, since they answer while that menu is open.
            for (const QAction* menu : menus->actions()) {
                add(menu->text(), menu->text());
            }
        }
    }
    return keys;
}

// In every language each of a window's access keys reaches one control, and
// the boxes, the list and the manager's controls have one.
TEST_F(LanguageTest, AccessKeysAreUniqueInEveryWindowAndLanguage) {
    for (const char* language : {"en_US", "de_DE", "fr_FR"}) {
        about_.reset();
        windows_.reset();
        Speak(language);
        // Built anew for each language, because Speak has replaced the windows these pointers
        // refer to. The names beside each window are the controls that must own a key.
        const std::pair<QWidget*, QStringList> windows[] = {
            {&windows_->Main(), {"Label1", "Label2", "Label4", "cbDict", "cbMixed"}},
            {&windows_->Dict(), {"Label1", "btAdd", "btRemove", "btImport"}},
        };
        for (const auto& [window, keyed] : windows) {
            const QMultiMap<QChar, QString> keys = AccessKeys(*window);
            // Two owners of one letter make the count 2, and the message then lists both. For
            // example, "&Save" and "&Skip" in one window would show as Alt+s with two names.
            for (const QChar key : keys.uniqueKeys()) {
                EXPECT_EQ(keys.count(key), 1) << language << " Alt+" << QString(key).toStdString()
                                              << ": " << keys.values(key).join(u',').toStdString();
            }
            // The check for clashes cannot notice a key that is gone: a translation that drops its
            // "&" leaves fewer keys and no duplicates. This one fails in that case.
            for (const QString& control : keyed) {
                EXPECT_TRUE(keys.values().contains(control))
                    << language << " " << window->objectName().toStdString() << "."
                    << control.toStdString();
            }
        }
    }
}

TEST_F(LanguageTest, GermanWindowsAndMessages) {
    // The region is dropped when the language is chosen: "de_DE" is expected to give "de".
    Speak("de_DE");
    EXPECT_EQ(translations_->Language(), QStringLiteral("de"));
    ExpectTexts({
        {Window::Main, "btnGenerate", "Passwörter &generieren"},
        {Window::Main, "dlgSave", "Speichern unter"},
        {Window::Main, "cbDict", "Wörterbuch &verwenden"},
        {Window::Main, "GroupBox3", "Schreibweise"},
        {Window::Main, "Exit1", "Zorvane &beenden"},
        {Window::Main, "cbMixed", "Zeichenklassen &mischen"},
        {Window::Dict, "TfrmDict", "Zorvane - Wörterbuch"},
        {Window::Dict, "Label2", "Wörter insgesamt"},
        {Window::Dict, "btImport", "Wörter &importieren…"},
        {Window::About, "btnVisit", "Website besuchen"},
    });
    EXPECT_EQ(EmptyDictionaryWarning(),
              QStringLiteral("Das Wörterbuch ist leer. Bitte fügen Sie mit der "
                             "Wörterbuchverwaltung Wörter hinzu!"));
    // Only the sentence around the reason is translated. The reason is passed in already in
    // German, as text from the system would be, and must come through unchanged.
    EXPECT_EQ(
        ui::ErrorText(FileCreateError("/x/liste.txt", "Keine Berechtigung")),
        QStringLiteral("Die Datei „/x/liste.txt“ kann nicht erstellt werden. Keine Berechtigung"));
    EXPECT_EQ(ui::StrengthText(47), QStringLiteral("Stärke dieser Optionen: 47 Bit (Schwach)"));
    EXPECT_EQ(ui::GeneratedText(3), QStringLiteral("3 Passwörter erzeugt"));
}

TEST_F(LanguageTest, FrenchWindowsAndMessages) {
    // A region other than France must still find the French texts, so "fr_CA" is expected to give
    // plain "fr".
    Speak("fr_CA");
    EXPECT_EQ(translations_->Language(), QStringLiteral("fr"));
    ExpectTexts({
        {Window::Main, "btnGenerate", "&Générer les mots de passe"},
        {Window::Main, "dlgSave", "Enregistrer sous"},
        {Window::Main, "rbPrefix", "Mot en préfixe"},
        {Window::Main, "rbUpper", "Majuscules"},
        {Window::Main, "About1", "À &propos de Zorvane"},
        {Window::Main, "cbMixed", "&Mélanger les classes de caractères"},
        {Window::Dict, "TfrmDict", "Zorvane - Dictionnaire"},
        {Window::Dict, "Label2", "Nombre de mots"},
        {Window::Dict, "btImport", "&Importer des mots…"},
        {Window::About, "btnVisit", "Visiter le site web"},
    });
    EXPECT_EQ(EmptyDictionaryWarning(),
              QStringLiteral("Le dictionnaire est vide. Veuillez y ajouter des mots avec le "
                             "gestionnaire de dictionnaire\u00a0!"));
    EXPECT_EQ(
        ui::ErrorText(FileCreateError("/x/liste.txt", "Permission non accordée")),
        QStringLiteral("Impossible de créer le fichier «\u00a0/x/liste.txt\u00a0». Permission "
                       "non accordée"));
}

// What the Options page's option controls say, in German and French as the
// catalogue translates their English: each caption and each spoken name.
TEST_F(LanguageTest, OptionControlsSpeakTheCataloguesWords) {
    // Collects two texts for each row of OptionControls(), the caption at an even index and the
    // spoken name at the odd index after it. The checks below rely on this layout. It reads
    // windows_ at the time of the call, so it can be used again after each Speak.
    const auto said = [this] {
        QStringList texts;
        QWidget& main = windows_->Main();
        for (const ui::OptionControl& row : ui::OptionControls()) {
            QWidget& control = Find<QWidget>(main, row.name);
            QString caption;
            if (auto* box = qobject_cast<QAbstractButton*>(&control)) {
                caption = box->text();
            }
            // A control without a text of its own, such as a number box, takes its caption from
            // the label whose buddy it is. If there is no such label either, the caption stays
            // empty and the check of the English texts reports it.
            for (const QLabel* label : main.findChildren<QLabel*>()) {
                caption = label->buddy() == &control ? label->text() : caption;
            }
            texts << caption
                  << QAccessible::queryAccessibleInterface(&control)->text(QAccessible::Name);
        }
        return texts;
    };
    // English is read first because its texts are also the keys under which the catalogue is
    // searched further down.
    Speak("en_US");
    const QStringList english = said();
    for (const char* language : {"de_DE", "fr_FR"}) {
        Speak(language);
        const QStringList shown = said();
        // Must stop the test when it fails, since the loop uses the English count to index the
        // translated list.
        ASSERT_EQ(shown.size(), english.size());
        for (qsizetype i = 0; i < english.size(); ++i) {
            // Two texts belong to one row: i = 4 and i = 5 are the caption and the spoken name of
            // row 2.
            const char* row = ui::OptionControls()[static_cast<std::size_t>(i / 2)].name;
            EXPECT_FALSE(english[i].isEmpty()) << row;
            // Also guards the catalogue check below: translate returns its source text when it
            // finds no entry, so without this line a missing translation would compare equal to
            // itself.
            EXPECT_NE(shown[i], english[i]) << language << " " << row;
            // Only captions are looked up again under "TfrmMain"; for a spoken name it is enough
            // that it is not empty in English and differs from the English.
            if (i % 2 == 0) {
                EXPECT_EQ(shown[i], QCoreApplication::translate("TfrmMain", qPrintable(english[i])))
                    << language << " " << row;
            }
        }
    }
}

// Every refusal the core names, and every empty class, reads in the window's
// language: no English reason is left in German or French.
TEST_F(LanguageTest, RefusalsAndEmptyClassesHaveNoEnglishLeft) {
    for (const char* language : {"de_DE", "fr_FR"}) {
        Speak(language);
        // Runs over the numeric values up to kLastFileRefusal, so the enumerators must be
        // consecutive and that constant must name the last of them for a new refusal to be
        // covered. The value 0 is left out here, while the loop over RunRefusal below starts at 0.
        for (int code = 1; code <= static_cast<int>(kLastFileRefusal); ++code) {
            const auto refusal = static_cast<FileRefusal>(code);
            const QString english = QString::fromStdString(RefusalReason(refusal, "128"));
            for (const QString& shown :
                 {ui::ErrorText(FileOpenError("/d/w.dic", refusal, "128")),
                  ui::ErrorText(FileCreateError("/d/w.dic", refusal, "128"))}) {
                // The first 12 characters are enough to recognise an English reason inside the
                // longer message, even if its ending differs.
                EXPECT_FALSE(shown.contains(english.left(12))) << shown.toStdString();
                // A "%1" still visible would mean that a translated pattern was shown without its
                // value filled in.
                EXPECT_FALSE(shown.contains(QLatin1String("%1"))) << shown.toStdString();
            }
        }
        for (int code = 0; code <= static_cast<int>(kLastRunRefusal); ++code) {
            const auto refusal = static_cast<RunRefusal>(code);
            const QString shown = ui::ErrorText(RunRefusedError(refusal));
            // Compares with the untranslated pattern, so a refusal missing from the catalogue
            // fails here. The next check makes sure the error and the direct lookup give the same
            // words.
            EXPECT_NE(shown, QString::fromUtf8(RunRefusalPattern(refusal))) << language;
            EXPECT_EQ(shown, ui::RunRefusalText(refusal));
        }
    }
    // Runs after the loop, so the language is still French, the last one spoken. It shows the
    // "128" passed with the refusal ending up inside the sentence.
    EXPECT_EQ(ui::ErrorText(FileOpenError("/d/w.dic", FileRefusal::TooLarge, "128")),
              QStringLiteral("Impossible d'ouvrir le fichier «\u00a0/d/w.dic\u00a0». Fichier trop "
                             "volumineux (la limite est de 128 Mio)"));
}

// A language the program does not speak, or English first among the user's
// languages, gives the built-in English, with its singular for one.
TEST(TranslationChoiceTest, UnknownLanguagesGiveEnglish) {
    const EnglishCatalogueSetAside ownTranslationsOnly;
    for (const char* locale : {"es_ES", "C", "en_AU"}) {
        // Has to stay alive while the texts below are read, and is destroyed before the next
        // locale's turn.
        const ui::Translations translations = TranslationsFor(locale);
        EXPECT_EQ(translations.Language(), QStringLiteral("en")) << locale;
        EXPECT_EQ(ui::StrengthText(47), QStringLiteral("Strength of these options: 47 bits (Weak)"))
            << locale;
        EXPECT_EQ(ui::GeneratedText(1), QStringLiteral("1 password generated")) << locale;
    }
}

// Every text with a count, for 0, 1, 2 and 1000 in each language: English
// and German take the singular for one only, French for zero and one; the
// saved and copied counts are grouped as the locale groups digits, the
// others are not.
TEST(CountedTextTest, EachLanguageTakesItsPluralForms) {
    using Shown = QString (*)(std::size_t count);
    // Adapts StrengthText, which takes an int, to the common signature. Like the one below, this
    // lambda captures nothing, and only such a lambda converts to the plain function pointer
    // Shown.
    const Shown strength = [](std::size_t count) {
        return ui::StrengthText(static_cast<int>(count));
    };
    const Shown saved = [](std::size_t count) {
        return ui::SavedText(count, QStringLiteral("list.txt"));
    };
    // One row for each language and text. The four expected strings stand in the order of the
    // counts array in the loop, so the two must be changed together.
    const struct {
        const char* language;
        Shown shown;
        std::array<const char*, 4> expected; // for 0, 1, 2 and 1000
    } cases[] = {
        {"en_US",
         strength,
         {"Strength of these options: 0 bits (Poor)", "Strength of these options: 1 bit (Poor)",
          "Strength of these options: 2 bits (Poor)",
          "Strength of these options: 1000 bits (Excellent)"}},
        {"en_US",
         ui::RepeatsText,
         {"0 rows repeat an earlier one", "1 row repeats an earlier one",
          "2 rows repeat an earlier one", "1000 rows repeat an earlier one"}},
        {"en_US",
         ui::GeneratedText,
         {"0 passwords generated", "1 password generated", "2 passwords generated",
          "1000 passwords generated"}},
        {"en_US",
         saved,
         {"0 passwords saved to list.txt", "1 password saved to list.txt",
          "2 passwords saved to list.txt", "1,000 passwords saved to list.txt"}},
        {"en_US",
         ui::CopiedText,
         {"0 passwords copied", "1 password copied", "2 passwords copied",
          "1,000 passwords copied"}},
        {"de_DE",
         strength,
         {"Stärke dieser Optionen: 0 Bit (Sehr schwach)",
          "Stärke dieser Optionen: 1 Bit (Sehr schwach)",
          "Stärke dieser Optionen: 2 Bit (Sehr schwach)",
          "Stärke dieser Optionen: 1000 Bit (Ausgezeichnet)"}},
        {"de_DE",
         ui::RepeatsText,
         {"0 Zeilen wiederholen eine frühere", "1 Zeile wiederholt eine frühere",
          "2 Zeilen wiederholen eine frühere", "1000 Zeilen wiederholen eine frühere"}},
        {"de_DE",
         ui::GeneratedText,
         {"0 Passwörter erzeugt", "1 Passwort erzeugt", "2 Passwörter erzeugt",
          "1000 Passwörter erzeugt"}},
        {"de_DE",
         saved,
         {"0 Passwörter in list.txt gespeichert", "1 Passwort in list.txt gespeichert",
          "2 Passwörter in list.txt gespeichert", "1.000 Passwörter in list.txt gespeichert"}},
        {"de_DE",
         ui::CopiedText,
         {"0 Passwörter kopiert", "1 Passwort kopiert", "2 Passwörter kopiert",
          "1.000 Passwörter kopiert"}},
        {"fr_FR",
         strength,
         {"Robustesse de ces options\u00a0: 0 bit (Très faible)",
          "Robustesse de ces options\u00a0: 1 bit (Très faible)",
          "Robustesse de ces options\u00a0: 2 bits (Très faible)",
          "Robustesse de ces options\u00a0: 1000 bits (Excellente)"}},
        {"fr_FR",
         ui::RepeatsText,
         {"0 ligne répète une ligne précédente", "1 ligne répète une ligne précédente",
          "2 lignes répètent une ligne précédente", "1000 lignes répètent une ligne précédente"}},
        {"fr_FR",
         ui::GeneratedText,
         {"0 mot de passe généré", "1 mot de passe généré", "2 mots de passe générés",
          "1000 mots de passe générés"}},
        {"fr_FR",
         saved,
         {"0 mot de passe enregistré dans list.txt", "1 mot de passe enregistré dans list.txt",
          "2 mots de passe enregistrés dans list.txt",
          "1\u202f000 mots de passe enregistrés dans list.txt"}},
        {"fr_FR",
         ui::CopiedText,
         {"0 mot de passe copié", "1 mot de passe copié", "2 mots de passe copiés",
          "1\u202f000 mots de passe copiés"}},
    };
    const EnglishCatalogueSetAside ownTranslationsOnly;
    // A default-constructed QLocale holds the current default, kept here to be put back at the
    // end.
    const QLocale before;
    for (const auto& c : cases) {
        const ui::Translations translations = TranslationsFor(c.language);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.language)));
        const std::size_t counts[] = {0, 1, 2, 1000};
        for (std::size_t index = 0; index < std::size(counts); ++index) {
            EXPECT_EQ(c.shown(counts[index]), QString::fromUtf8(c.expected[index]))
                << c.language << " " << counts[index];
        }
    }
    // The default locale belongs to the whole process, so leaving the last case's French in place
    // would change the number formats in tests that run later. The checks above are EXPECTs, which
    // do not return early, so a failed one still leads here.
    QLocale::setDefault(before);
}

} // namespace
} // namespace zorvane::test
