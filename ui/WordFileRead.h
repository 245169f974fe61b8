#pragma once
// A file of words read on a worker thread while its window stays responsive.
// A read that lasts longer than half a second shows a window-modal progress
// dialog with Cancel; a cancelled read hands nothing back, whatever the worker
// had already done, so nothing the window holds changes.

#include "core/DictionaryFile.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <optional>

class QProgressBar;
class QProgressDialog;
class QWidget;

namespace zorvane::ui {

// What a read hands back on the window's thread.
struct WordsRead {
    std::optional<DictionaryRead> read; // absent when there was no file
    std::exception_ptr failure;         // the read's failure, to be thrown on the window's thread
    bool cancelled = false;
};

class WordFileRead : public QObject {
    Q_OBJECT

public:
    // How long a read runs before its progress shows.
    static constexpr int kProgressDelayMs = 500;

    explicit WordFileRead(QWidget& window);
    // The worker reads nothing the window owns, but its words are wiped only
    // once it has handed them over.
    ~WordFileRead() override;

    // read runs on the worker with the steps to report through; ended runs on
    // the window's thread once, after the progress dialog has gone.
    using Reader = std::function<std::optional<DictionaryRead>(const ReadSteps& steps)>;
    using Ended = std::function<void(WordsRead& read)>;
    void Start(Reader read, const QString& caption, const QString& label, Ended ended);
    bool Running() const { return ended_ != nullptr; }
    // The read, when one runs, ends cancelled.
    void Cancel();
    // Tests show the progress at once instead of waiting for a slow read.
    void SetProgressDelay(int milliseconds) { progressDelayMs_ = milliseconds; }

private:
    void ShowProgress(const QString& caption, const QString& label);
    void End();

    QWidget& window_;
    QFutureWatcher<WordsRead> watcher_;
    QProgressDialog* progress_ = nullptr;
    QProgressBar* bar_ = nullptr;
    Ended ended_;
    int progressDelayMs_ = kProgressDelayMs;
};

} // namespace zorvane::ui
