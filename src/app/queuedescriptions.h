#pragma once

#include "printing/queuepaper.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <optional>

// Asks the print system for its queues and for what each queue's PPD says, off the window's
// thread: a print server that does not answer never holds the window, and a window closed
// meanwhile waits for nothing. Each question is asked once; the answers arrive as signals.
class QueueDescriptions : public QObject {
    Q_OBJECT

public:
    explicit QueueDescriptions(QObject *parent = nullptr);

    // The system's queues, the default first; nothing until the print system has answered.
    std::optional<QStringList> queues();
    // What the queue's PPD says (nothing inside when it could not be read); nothing outside
    // until the print system has answered.
    std::optional<std::optional<QueuePaper>> description(const QString &queue);

signals:
    void queuesListed();
    void described(const QString &queue);

private:
    struct Answers;
    void collect();

    std::shared_ptr<Answers> m_answers;
    QHash<QString, std::optional<QueuePaper>> m_descriptions;
    std::optional<QStringList> m_queues;
    QTimer m_collect;
};
