#pragma once

#include "app/longwork.h"

#include <QThreadPool>
#include <chrono>

class QWidget;

// Long work on a thread of its own, waited for in an event loop that keeps the windows drawn but
// holds back the user's keys and clicks; after a moment a progress window, modal over every
// window of the program, takes over, showing the stage and its count, and its "Mégse" asks the
// work to stop.
class QtLongWork : public LongWork {
public:
    explicit QtLongWork(QWidget *parent = nullptr,
                        std::chrono::milliseconds quiet = std::chrono::milliseconds(300))
        : m_parent(parent)
        , m_quiet(quiet)
    {
    }

    void setParent(QWidget *parent) { m_parent = parent; }

    Ended run(const QString &title, const std::function<void(WorkProgress &)> &work) override;

private:
    QWidget *m_parent;
    std::chrono::milliseconds m_quiet;
    bool m_running = false;
    // A thread of its own, so that no other waiting (a print server that does not answer) can
    // hold the work back.
    QThreadPool m_pool;
};
