#pragma once
// Marks an English text for the translation catalogue without Qt: lupdate
// (scripts/update-translations.sh) gathers every marked text into
// translations/*.ts under its context, the windows translate it with
// QCoreApplication::translate and zorvane-cli through its compiled-in table.
// The text itself is what the code holds, for what() and for English.
//
// QT_TRANSLATE_N_NOOP marks a text with a count (%n) that takes each
// language's plural forms: English has its own entry too (zorvane_en.ts).
//
// Include it only in source files, and in zorvane-cli's headers, which no
// window code includes: the windows' own Qt headers define the same markers.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(context, text) text
#endif
