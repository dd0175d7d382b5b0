/*
 * Answers questions about print queues without blocking the window's thread. queues() and
 * description() start a detached thread the first time each question is asked, and they return
 * nothing until the answer is ready. collect, polled every 50 ms, moves arrived answers from the
 * shared Answers into caches on the window's side. Once an answer is cached, it is returned
 * without locking. collect emits its signals outside the lock and stops the timer once no question
 * is still outstanding.
 */
#include "app/queuedescriptions.h"

#include <QSet>
#include <mutex>
#include <thread>

// Written by the asking threads, read by the window's.
struct QueueDescriptions::Answers {
    // Guards every field below. A thread takes it only to store its answer, never while it waits
    // on the print system.
    std::mutex mutex;
    // A question goes in here when it is first asked, so a repeated call starts no second thread.
    QSet<QString> asked;
    QHash<QString, std::optional<QueuePaper>> descriptions;
    bool listAsked = false;
    std::optional<QStringList> queues;
};

QueueDescriptions::QueueDescriptions(QObject *parent)
    : QObject(parent)
    , m_answers(std::make_shared<Answers>())
{
    m_collect.setInterval(50);
    connect(&m_collect, &QTimer::timeout, this, &QueueDescriptions::collect);
}

std::optional<QStringList> QueueDescriptions::queues()
{
    if (m_queues)
        return m_queues;
    const std::scoped_lock lock(m_answers->mutex);
    if (!m_answers->listAsked) {
        m_answers->listAsked = true;
        // Detached: a thread stuck on a silent server must not hold the program's end.
        std::thread([answers = m_answers] {
            const QStringList queues = QueuePaper::queues();
            const std::scoped_lock lock(answers->mutex);
            answers->queues = queues;
        }).detach();
        m_collect.start();
    }
    return std::nullopt;
}

std::optional<std::optional<QueuePaper>> QueueDescriptions::description(const QString &queue)
{
    // A cached entry may hold an empty optional, meaning the PPD could not be read. That still
    // counts as an answer and is returned as one.
    if (const auto known = m_descriptions.constFind(queue); known != m_descriptions.cend())
        return *known;
    const std::scoped_lock lock(m_answers->mutex);
    if (!m_answers->asked.contains(queue)) {
        m_answers->asked.insert(queue);
        std::thread([answers = m_answers, queue] {
            const std::optional<QueuePaper> paper = QueuePaper::read(queue);
            const std::scoped_lock lock(answers->mutex);
            answers->descriptions.insert(queue, paper);
        }).detach();
        m_collect.start();
    }
    return std::nullopt;
}

void QueueDescriptions::collect()
{
    QStringList arrived;
    bool listed = false;
    {
        const std::scoped_lock lock(m_answers->mutex);
        for (auto answer = m_answers->descriptions.cbegin();
             answer != m_answers->descriptions.cend(); ++answer) {
            if (!m_descriptions.contains(answer.key())) {
                m_descriptions.insert(answer.key(), answer.value());
                arrived.append(answer.key());
            }
        }
        if (!m_queues && m_answers->queues) {
            m_queues = m_answers->queues;
            listed = true;
        }
        // A queue whose answer has arrived appears in both asked and the cache. So when asked is
        // larger than the cache, some thread has not answered yet.
        const bool waiting =
            m_answers->asked.size() > m_descriptions.size() || (m_answers->listAsked && !m_queues);
        if (!waiting)
            m_collect.stop();
    }
    // The signals go out after the lock is released, so a slot may call queues() or description()
    // again without deadlock.
    if (listed)
        emit queuesListed();
    for (const QString &queue : arrived)
        emit described(queue);
}
