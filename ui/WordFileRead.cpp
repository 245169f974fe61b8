#include "ui/WordFileRead.h"

#include <QProgressBar>
#include <QProgressDialog>
#include <QPromise>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace zorvane::ui {

namespace {

// In hundredths: a bar moves no finer, and each step is an event and a
// repaint on the window's thread, which shares the processor with the read.
constexpr int kProgressSteps = 100;

// The worker's report: how far the parse has come, in hundredths.
int ThousandthsOf(std::size_t done, std::size_t total) {
    if (total == 0) {
        return 0;
    }
    const double fraction = static_cast<double>(done) / static_cast<double>(total);
    return static_cast<int>(fraction * kProgressSteps);
}

} // namespace

WordFileRead::WordFileRead(QWidget& window) : QObject(&window), window_(window) {
    connect(&watcher_, &QFutureWatcher<WordsRead>::finished, this, &WordFileRead::End);
    connect(&watcher_, &QFutureWatcher<WordsRead>::progressValueChanged, this, [this](int value) {
        // The bar itself, not the dialog's setValue, which would run the
        // event loop inside this handler.
        if (bar_ != nullptr) {
            bar_->setValue(value);
        }
    });
}

// Only a running read is waited for: a future whose result was taken has no
// end to wait for.
WordFileRead::~WordFileRead() {
    if (Running()) {
        watcher_.cancel();
        watcher_.waitForFinished();
    }
}

void WordFileRead::Cancel() {
    if (Running()) {
        watcher_.cancel();
    }
}

void WordFileRead::Start(Reader read, const QString& caption, const QString& label, Ended ended) {
    if (Running()) {
        return;
    }
    ended_ = std::move(ended);
    ShowProgress(caption, label);
    // Nothing may leave the worker: its failure comes back as a value.
    watcher_.setFuture(QtConcurrent::run([read = std::move(read)](QPromise<WordsRead>& promise) {
        promise.setProgressRange(0, kProgressSteps);
        WordsRead result;
        try {
            result.read = read([&promise](std::size_t done, std::size_t total) {
                promise.setProgressValue(ThousandthsOf(done, total));
                return !promise.isCanceled();
            });
        } catch (const ReadStopped&) {
            result.cancelled = true;
        } catch (...) {
            result.failure = std::current_exception();
        }
        promise.addResult(std::move(result));
    }));
}

void WordFileRead::ShowProgress(const QString& caption, const QString& label) {
    progress_ = new QProgressDialog(&window_);
    progress_->setObjectName(QStringLiteral("dlgProgress"));
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setWindowTitle(caption);
    progress_->setLabelText(label);
    progress_->setCancelButtonText(tr("Cancel"));
    bar_ = new QProgressBar(progress_);
    progress_->setBar(bar_);
    progress_->setRange(0, kProgressSteps);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    progress_->setMinimumDuration(progressDelayMs_);
    // The first value only starts the clock that shows the dialog when the
    // read is still running.
    progress_->setValue(0);
    connect(progress_, &QProgressDialog::canceled, &watcher_, &QFutureWatcher<WordsRead>::cancel);
}

void WordFileRead::End() {
    // The watcher can report a finish twice, the second time with the result
    // taken; only the read's first end is handed on.
    if (!Running()) {
        return;
    }
    WordsRead read;
    // Cancelled while the worker was finishing: what it read is dropped all the same.
    if (watcher_.isCanceled() || watcher_.future().resultCount() == 0) {
        read.cancelled = true;
    } else {
        read = watcher_.future().takeResult();
        read.cancelled = read.cancelled || watcher_.isCanceled();
    }
    delete progress_;
    progress_ = nullptr;
    bar_ = nullptr;
    Ended ended = std::exchange(ended_, nullptr);
    ended(read);
}

} // namespace zorvane::ui
