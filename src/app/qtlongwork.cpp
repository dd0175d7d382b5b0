#include "app/qtlongwork.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPromise>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include <memory>

namespace {

// How often the progress window reads the work's count.
constexpr std::chrono::milliseconds refresh(100);

} // namespace

LongWork::Ended QtLongWork::run(const QString &title,
                                const std::function<void(WorkProgress &)> &work)
{
    if (m_running)
        return Ended::Refused;
    m_running = true;
    const auto done = qScopeGuard([this] { m_running = false; });

    WorkProgress progress;
    // Shared with the worker, which may still be leaving finish() when the wait here ends.
    const auto promise = std::make_shared<QPromise<void>>();
    QFutureWatcher<void> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(promise->future());
    promise->start();
    m_pool.setMaxThreadCount(1);
    m_pool.start([&work, &progress, promise] {
        work(progress);
        promise->finish();
    });

    // A moment of quiet: drawn, but no key or click reaches the window.
    QTimer::singleShot(m_quiet, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!watcher.isFinished()) {
        QProgressDialog dialog(progress.text(), QStringLiteral("Mégse"), 0, 1000, m_parent);
        auto *bar = new QProgressBar(&dialog);
        bar->setAccessibleName(QStringLiteral("Haladás"));
        dialog.setBar(bar);
        dialog.setWindowTitle(title);
        // Every window of the program waits, the check window beside the main one too.
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setMinimumDuration(0);
        dialog.setAutoReset(false);
        dialog.setAutoClose(false);
        QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] {
            progress.cancel();
            dialog.setLabelText(QStringLiteral("Leállítás..."));
        });
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, &dialog, [&] {
            if (progress.cancelRequested())
                return;
            dialog.setLabelText(progress.text());
            const qint64 total = progress.total();
            dialog.setValue(total > 0 ? static_cast<int>(progress.done() * 1000 / total) : 0);
        });
        tick.start(refresh);
        dialog.show();
        if (!watcher.isFinished())
            loop.exec();
    }
    watcher.waitForFinished();
    return progress.stopped() ? Ended::Cancelled : Ended::Finished;
}
