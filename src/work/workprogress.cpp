/*
 * Keeps the stage name and unit under the mutex, while the counts stay in atomics that the text
 * reads without the lock.
 */
#include "work/workprogress.h"

#include <QLocale>
#include <QMutexLocker>

void WorkProgress::start(const QString &stage, qint64 total, const QString &unit)
{
    // The callback runs before the lock is taken and before any field changes. So it still sees
    // the previous stage, and it can call stage() or text() without blocking on the mutex.
    if (m_stageStarted)
        m_stageStarted(*this, stage);
    const QMutexLocker lock(&m_mutex);
    m_stage = stage;
    m_unit = unit;
    m_done.store(0);
    m_total.store(total);
}

QString WorkProgress::stage() const
{
    const QMutexLocker lock(&m_mutex);
    return m_stage;
}

QString WorkProgress::text() const
{
    // done() and total() are atomic, so reading them while the lock is held needs no extra
    // locking.
    const QLocale hungarian(QLocale::Hungarian, QLocale::Hungary);
    const QMutexLocker lock(&m_mutex);
    return QStringLiteral("%1\n%2 / %3 %4")
        .arg(m_stage, hungarian.toString(done()), hungarian.toString(total()), m_unit);
}
