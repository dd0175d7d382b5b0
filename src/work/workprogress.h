#pragma once

#include <QMutex>
#include <QString>
#include <atomic>
#include <functional>

// How far long work has come, told by the thread doing it and read by the one waiting for it,
// and the request to stop, made by the one waiting and heeded by the work at its next step.
// The work goes in stages ("A fájl beolvasása"), each with a count of its own ("12 000 / 100 000
// cím").
class WorkProgress {
public:
    // Told on the working thread whenever the work starts a stage, while the progress still
    // holds the stage before it (if any) with its final count.
    using StageStarted = std::function<void(WorkProgress &, const QString &next)>;

    WorkProgress() = default;
    explicit WorkProgress(StageStarted stageStarted)
        : m_stageStarted(std::move(stageStarted))
    {
    }

    // Starts a stage of total steps counted in unit ("cím", "kB").
    void start(const QString &stage, qint64 total, const QString &unit);
    void advance(qint64 done) { m_done.store(done, std::memory_order_relaxed); }

    // The stage and its count as the progress window shows them.
    QString text() const;
    qint64 done() const { return m_done.load(std::memory_order_relaxed); }
    qint64 total() const { return m_total.load(std::memory_order_relaxed); }
    QString stage() const;

    // Asked for by the one waiting.
    void cancel() { m_cancelled.store(true); }
    bool cancelRequested() const { return m_cancelled.load(); }
    // Asked by the work at each step: once it says true, the work stops there without changing
    // anything more, and the work counts as stopped rather than done.
    bool isCancelled() const
    {
        const bool cancelled = m_cancelled.load();
        if (cancelled)
            m_stopped.store(true);
        return cancelled;
    }
    // Whether the work heeded a request to stop. Work asked to stop after its last step has
    // done everything, and says so by never having heeded it.
    bool stopped() const { return m_stopped.load(); }

private:
    mutable QMutex m_mutex;
    QString m_stage;
    QString m_unit;
    std::atomic<qint64> m_done = 0;
    std::atomic<qint64> m_total = 0;
    std::atomic<bool> m_cancelled = false;
    mutable std::atomic<bool> m_stopped = false;
    StageStarted m_stageStarted;
};
