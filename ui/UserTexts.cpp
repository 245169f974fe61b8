#include "ui/UserTexts.h"

#include "core/Errors.h"
#include "core/Generator.h"
#include "core/Strength.h"
#include "ui/Clipboard.h"
#include "ui/TextConversions.h"

#include <QCoreApplication>
#include <QFile>

#include <new>

namespace zorvane::ui {

namespace {

// A path's bytes are shown as the file system's encoding reads them.
QString PathText(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QString FileErrorText(const char* message, const FileError& error) {
    return QCoreApplication::translate("zorvane::ui::UserTexts", message)
        .arg(PathText(error.Path()), ToQString(error.Reason()));
}

QString LevelName(StrengthLevel level) {
    switch (level) {
    case StrengthLevel::Poor:
        break;
    case StrengthLevel::Weak:
        return QCoreApplication::translate("zorvane::ui::UserTexts", "Weak");
    case StrengthLevel::Good:
        return QCoreApplication::translate("zorvane::ui::UserTexts", "Good");
    case StrengthLevel::Excellent:
        return QCoreApplication::translate("zorvane::ui::UserTexts", "Excellent");
    }
    return QCoreApplication::translate("zorvane::ui::UserTexts", "Poor");
}

} // namespace

QString ErrorText(const std::exception& error) {
    if (const auto* created = dynamic_cast<const FileCreateError*>(&error)) {
        return FileErrorText(
            QT_TRANSLATE_NOOP("zorvane::ui::UserTexts", "Cannot create file \"%1\". %2"), *created);
    }
    if (const auto* opened = dynamic_cast<const FileOpenError*>(&error)) {
        return FileErrorText(
            QT_TRANSLATE_NOOP("zorvane::ui::UserTexts", "Cannot open file \"%1\". %2"), *opened);
    }
    if (const auto* index = dynamic_cast<const ListIndexError*>(&error)) {
        return QCoreApplication::translate("zorvane::ui::UserTexts",
                                           "List index out of bounds (%1)")
            .arg(index->Index());
    }
    if (const auto* convert = dynamic_cast<const ConvertError*>(&error)) {
        return QCoreApplication::translate("zorvane::ui::UserTexts",
                                           "'%1' is not a valid integer value")
            .arg(ToQString(convert->Text()));
    }
    if (const auto* empty = dynamic_cast<const EmptyClassError*>(&error)) {
        return EmptyClassText(empty->Class());
    }
    if (dynamic_cast<const ClipboardError*>(&error) != nullptr) {
        return QCoreApplication::translate("zorvane::ui::UserTexts", "Cannot open clipboard");
    }
    // Running out of memory reads as such, not as the library's type name.
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) {
        return QCoreApplication::translate("zorvane::ui::UserTexts", "Out of memory");
    }
    // A failure of the system itself (no randomness, no memory): its own words.
    return QString::fromUtf8(error.what());
}

QString EmptyClassText(CharClass charClass) {
    switch (charClass) {
    case CharClass::Letters:
        break;
    case CharClass::Digits:
        return QCoreApplication::translate("zorvane::ui::UserTexts",
                                           "No characters are left for digits !");
    case CharClass::Specials:
        return QCoreApplication::translate("zorvane::ui::UserTexts",
                                           "No characters are left for special characters !");
    }
    return QCoreApplication::translate("zorvane::ui::UserTexts",
                                       "No characters are left for letters !");
}

QString StrengthText(int bits) {
    const QString level = LevelName(LevelForBits(bits));
    if (bits == 1) {
        return QCoreApplication::translate("zorvane::ui::UserTexts", "Strength: 1 bit (%1)")
            .arg(level);
    }
    return QCoreApplication::translate("zorvane::ui::UserTexts", "Strength: %1 bits (%2)")
        .arg(bits)
        .arg(level);
}

QString RepeatsText(std::size_t repeatedRows) {
    if (repeatedRows == 1) {
        return QCoreApplication::translate("zorvane::ui::UserTexts",
                                           "1 row repeats an earlier one");
    }
    return QCoreApplication::translate("zorvane::ui::UserTexts", "%1 rows repeat an earlier one")
        .arg(repeatedRows);
}

} // namespace zorvane::ui
