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

#include <new>

namespace zorvane::ui {

namespace {

// Gives the texts below their context in the translation files.
class UserTexts {
    Q_DECLARE_TR_FUNCTIONS(UserTexts)
};

// A path's bytes are shown as the file system's encoding reads them.
QString PathText(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// The program's own reasons are in the user's language; the system's come
// as the system words them.
QString ReasonText(const FileError& error) {
    switch (error.Refusal()) {
    case FileRefusal::None:
        break;
    case FileRefusal::LinkOfAnotherUser:
        return UserTexts::tr("Not following a link that another user placed in a shared folder");
    case FileRefusal::FolderNotWritable:
        return UserTexts::tr("Permission denied: the folder must be writable, because saving "
                             "replaces the file rather than writing into it");
    case FileRefusal::LinkOwnedByAnotherUser:
        return UserTexts::tr("Not following a link that belongs to the user %1: only links of "
                             "your own or of root are followed for writing, so nothing was "
                             "written")
            .arg(ToQString(error.LinkOwner()));
    case FileRefusal::SpecialFile:
        return UserTexts::tr("Is a named pipe, device or socket, which a save never replaces, so "
                             "nothing was written");
    case FileRefusal::AnotherUsersFileInStickyFolder:
        return UserTexts::tr("Operation not permitted: the file belongs to another user and its "
                             "folder is shared and sticky, so only that user may replace it");
    }
    return ToQString(error.Reason());
}

QString FileErrorText(const QString& message, const FileError& error) {
    return message.arg(PathText(error.Path()), ReasonText(error));
}

QString LevelName(StrengthLevel level) {
    switch (level) {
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
        if (const auto* box = dynamic_cast<const NumberBoxError*>(&error)) {
            return UserTexts::tr("%1: %2").arg(box->Field(), text);
        }
        return text;
    }
    if (const auto* empty = dynamic_cast<const EmptyClassError*>(&error)) {
        return EmptyClassText(empty->Class());
    }
    if (dynamic_cast<const ClipboardError*>(&error) != nullptr) {
        return UserTexts::tr("Cannot open clipboard");
    }
    // Running out of memory reads as such, not as the library's type name.
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) {
        return UserTexts::tr("Out of memory");
    }
    // A failure of the system itself (no randomness, no memory): its own words.
    return ToQString(error.what());
}

QString EmptyClassText(CharClass charClass) {
    switch (charClass) {
    case CharClass::Letters:
        break;
    case CharClass::Digits:
        return UserTexts::tr("No characters are left for digits !");
    case CharClass::Specials:
        return UserTexts::tr("No characters are left for special characters !");
    }
    return UserTexts::tr("No characters are left for letters !");
}

QString StrengthText(int bits) {
    const QString level = LevelName(LevelForBits(bits));
    if (bits == 1) {
        return UserTexts::tr("Strength of these options: 1 bit (%1)").arg(level);
    }
    return UserTexts::tr("Strength of these options: %1 bits (%2)").arg(bits).arg(level);
}

QString RepeatsText(std::size_t repeatedRows) {
    if (repeatedRows == 1) {
        return UserTexts::tr("1 row repeats an earlier one");
    }
    return UserTexts::tr("%1 rows repeat an earlier one").arg(repeatedRows);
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
    if (rows == 1) {
        return UserTexts::tr("1 password generated");
    }
    return UserTexts::tr("%1 passwords generated").arg(rows);
}

QString SavedText(std::size_t rows, const QString& fileName) {
    if (rows == 1) {
        return UserTexts::tr("1 password saved to %1").arg(fileName);
    }
    return UserTexts::tr("%L1 passwords saved to %2").arg(rows).arg(fileName);
}

QString CopiedText(std::size_t rows) {
    if (rows == 1) {
        return UserTexts::tr("1 password copied");
    }
    return UserTexts::tr("%L1 passwords copied").arg(rows);
}

QString NothingToSaveText() {
    return UserTexts::tr("Nothing to save: the list is empty");
}

QString NothingToCopyText() {
    return UserTexts::tr("Nothing to copy: the list is empty");
}

} // namespace zorvane::ui
