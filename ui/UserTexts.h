#pragma once
// The texts the windows build from what the core reports, in the user's
// language.

#include "core/WordEdits.h"

#include <QString>

#include <cstddef>
#include <exception>
#include <optional>

namespace zorvane {
enum class RunRefusal;
struct PasswordOptions;
} // namespace zorvane

namespace zorvane::ui {

// The message for a failure that reached a window's error guard, in the
// user's language; running out of memory reads "Out of memory".
QString ErrorText(const std::exception& error);

// "No characters are left for digits !" and the like, in the user's words.
QString RunRefusalText(RunRefusal refusal);

// Why options can make no password, found before any draw (RunRefusalFor).
std::optional<QString> RefusalText(const PasswordOptions& options);

// The texts with a count take the plural form the language gives the count
// (the English catalogue holds English's forms).

// "Strength of these options: N bits (Level)", "1 bit" for one: the
// options as they stand, which need not be those of the list shown.
QString StrengthText(int bits);

// "1 row repeats an earlier one" / "N rows repeat an earlier one".
QString RepeatsText(std::size_t repeatedRows);

// "1 password generated" / "N passwords generated".
QString GeneratedText(std::size_t rows);

// "N passwords saved to NAME"; this and the copied count in the locale's
// digit grouping ("2,000", "2.000", "2 000").
QString SavedText(std::size_t rows, const QString& fileName);

// "1 password copied" / "N passwords copied".
QString CopiedText(std::size_t rows);

// Save and Copy with nothing in the list.
QString NothingToSaveText();
QString NothingToCopyText();

// The progress of the dictionary's load at start-up.
QString DictionaryLoadingCaption();
QString DictionaryLoadingLabel();
// Why the words are not there after that load was cancelled.
QString DictionaryNotLoadedText();

// The warning shown for a word the editing rules refuse; empty for Added.
QString AddWordWarning(AddWordResult result);

} // namespace zorvane::ui
