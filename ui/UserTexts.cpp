/*
 * Turns what the core reports, as exceptions, refusal codes, counts and bits, into sentences in
 * the user's language. ErrorText tries the known exception types one after another and ends with
 * the error's own what(). Reasons that the core words itself are looked up under the core's
 * contexts, so its wording is both the key and the fallback; the sentences written here go through
 * UserTexts::tr. Nothing is stored between calls, and values such as paths and names are filled in
 * after the translation has been found.
 */
#include "ui/UserTexts.h"

#include "core/DictionaryFile.h"
#include "core/Errors.h"
#include "core/Generator.h"
#include "core/Strength.h"
#include "ui/Clipboard.h"
#include "ui/NumberBox.h"
#include "ui/TextConversions.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <limits>
#include <new>

namespace zorvane::ui {

namespace {

// Gives the texts below their context in the translation files.
class UserTexts {
    // Gives the class a static tr() without making it a QObject. The class name is the context of
    // each lookup, so a rename would leave existing translations unfound and show the source text.
    Q_DECLARE_TR_FUNCTIONS(UserTexts)
};

// A path's bytes are shown as the file system's encoding reads them.
QString PathText(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// The program's own reasons are in the user's language, in the words the
// core names them with; the system's come as the system words them.
QString ReasonText(const FileError& error) {
    if (error.Refusal() == FileRefusal::None) {
        return ToQString(error.Reason());
    }
    const QString reason =
        QCoreApplication::translate(kRefusalContext, RefusalPattern(error.Refusal()));
    // Some reasons take an argument and some do not; calling arg() on a text without a place
    // marker would log a warning from Qt.
    return reason.contains(QLatin1String("%1")) ? reason.arg(ToQString(error.Argument())) : reason;
}

QString FileErrorText(const QString& message, const FileError& error) {
    // Both values go in with one arg() call, so a path that itself holds "%2" is kept as it is.
    // Two chained calls would put the reason into the middle of such a path.
    return message.arg(PathText(error.Path()), ReasonText(error));
}

// A count as tr() takes it. Lists never come near the limit; were one to,
// its text would still read as a plural.
int CountOf(std::size_t count) {
    // Capped before the cast: 3,000,000,000 becomes 2,147,483,647, where a bare cast would usually
    // give a negative count.
    return static_cast<int>(std::min<std::size_t>(count, std::numeric_limits<int>::max()));
}

QString LevelName(StrengthLevel level) {
    switch (level) {
    // Poor leaves the switch for the return below it, which also answers for a value outside the
    // named levels.
    case StrengthLevel::Poor:
        break;
    case StrengthLevel::Weak:
        return UserTexts::tr("Weak");
    case StrengthLevel::Good:
        return UserTexts::tr("Good");
    case StrengthLevel::Excellent:
        return UserTexts::tr("Excellent");
    }
    return UserTexts::tr("Poor");
}

} // namespace

QString ErrorText(const std::exception& error) {
    if (const auto* created = dynamic_cast<const FileCreateError*>(&error)) {
        return FileErrorText(UserTexts::tr("Cannot create file \"%1\". %2"), *created);
    }
    if (const auto* opened = dynamic_cast<const FileOpenError*>(&error)) {
        return FileErrorText(UserTexts::tr("Cannot open file \"%1\". %2"), *opened);
    }
    if (const auto* index = dynamic_cast<const ListIndexError*>(&error)) {
        return UserTexts::tr("List index out of bounds (%1)").arg(index->Index());
    }
    // The limit comes from the error in bytes and is shown in whole MiB, rounded down: 67,108,864
    // would read 64.
    if (const auto* tooLarge = dynamic_cast<const DictionaryTooLargeError*>(&error)) {
        return UserTexts::tr("The dictionary would be larger than %1 MiB, the most Zorvane can "
                             "read back, so the file was not changed !")
            .arg(tooLarge->LimitBytes() / (1024 * 1024));
    }
    if (dynamic_cast<const DictionaryBusyError*>(&error) != nullptr) {
        return UserTexts::tr("Another copy of Zorvane is saving the dictionary, so the words "
                             "were not saved. Close the dictionary manager again in a moment !");
    }
    if (const auto* convert = dynamic_cast<const ConvertError*>(&error)) {
        const QString text =
            UserTexts::tr("'%1' is not a valid integer value").arg(ToQString(convert->Text()));
        // A ConvertError that is also a NumberBoxError knows its field, and that name goes in
        // front: field Length with text abc reads "Length: 'abc' is not a valid integer value".
        if (const auto* box = dynamic_cast<const NumberBoxError*>(&error)) {
            return UserTexts::tr("%1: %2").arg(box->Field(), text);
        }
        return text;
    }
    // Goes through RunRefusalText as RefusalText does, so a refusal reads the same whether it was
    // thrown or found by the check beforehand.
    if (const auto* refused = dynamic_cast<const RunRefusedError*>(&error)) {
        return RunRefusalText(refused->Refusal());
    }
    if (dynamic_cast<const ClipboardError*>(&error) != nullptr) {
        return UserTexts::tr("Cannot open clipboard");
    }
    // Running out of memory reads as such, not as the library's type name.
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) {
        return UserTexts::tr("Out of memory");
    }
    // A limit of the core, marked for the catalogue in context "CoreLimits",
    // in the user's words; a failure of the system itself (no randomness): its own.
    return QCoreApplication::translate("CoreLimits", error.what());
}

QString RunRefusalText(RunRefusal refusal) {
    return QCoreApplication::translate(kRunRefusalContext, RunRefusalPattern(refusal));
}

std::optional<QString> RefusalText(const PasswordOptions& options) {
    if (const std::optional<RunRefusal> refusal = RunRefusalFor(options)) {
        return RunRefusalText(*refusal);
    }
    return std::nullopt;
}

QString StrengthText(int bits) {
    // tr() itself replaces %n and picks the plural form; arg() then fills %1 with the level of the
    // same bits.
    return UserTexts::tr("Strength of these options: %n bits (%1)", nullptr, bits)
        .arg(LevelName(LevelForBits(bits)));
}

QString RepeatsText(std::size_t repeatedRows) {
    return UserTexts::tr("%n rows repeat an earlier one", nullptr, CountOf(repeatedRows));
}

QString AddWordWarning(AddWordResult result) {
    switch (result) {
    case AddWordResult::EmptyWord:
        return UserTexts::tr("Please enter a proper word !");
    case AddWordResult::Duplicate:
        return UserTexts::tr("This word is already present in the dictionary !");
    case AddWordResult::HiddenCharacters:
        return UserTexts::tr("This word holds characters that cannot be seen, such as control "
                             "characters or direction marks, please type it without them !");
    case AddWordResult::TooLarge:
        return UserTexts::tr("The dictionary cannot grow beyond %1 MiB, please remove words "
                             "before adding more !")
            .arg(kMaxDictionaryFileBytes / (1024 * 1024));
    case AddWordResult::Added:
        break;
    }
    return {};
}

QString GeneratedText(std::size_t rows) {
    return UserTexts::tr("%n passwords generated", nullptr, CountOf(rows));
}

QString SavedText(std::size_t rows, const QString& fileName) {
    // The name goes in last, after tr() has replaced %Ln, so a file called "list%n.txt" appears as
    // it is named.
    return UserTexts::tr("%Ln passwords saved to %1", nullptr, CountOf(rows)).arg(fileName);
}

QString CopiedText(std::size_t rows) {
    return UserTexts::tr("%Ln passwords copied", nullptr, CountOf(rows));
}

QString NothingToSaveText() {
    return UserTexts::tr("Nothing to save: the list is empty");
}

QString NothingToCopyText() {
    return UserTexts::tr("Nothing to copy: the list is empty");
}

QString DictionaryLoadingCaption() {
    return UserTexts::tr("Loading the Dictionary");
}

QString DictionaryLoadingLabel() {
    return UserTexts::tr("Reading the words of the dictionary…");
}

QString DictionaryNotLoadedText() {
    return UserTexts::tr("The dictionary was not loaded: its loading was cancelled. Its file is "
                         "unchanged and is loaded at the next start.");
}

} // namespace zorvane::ui
