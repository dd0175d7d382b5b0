#pragma once

#include "printing/heldjob.h"
#include "printing/printfailure.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <utility>
#include <variant>

// A print queue of the CUPS scheduler, named as the print dialog names it ("queue" or
// "queue/instance").
class CupsQueue {
public:
    using Options = QList<std::pair<QByteArray, QByteArray>>;

    explicit CupsQueue(const QString &name);

    // Hands a PDF file to the queue as one job, and gives its number. The failure says in
    // Hungarian why the scheduler did not take the job, then its own words and status.
    std::variant<int, PrintFailure> submit(const QString &pdfPath, const QString &title,
                                           const Options &options) const;
    // The jobs, when they wait on a stopped printer or one of them is held in the queue.
    std::optional<HeldJob> held(const QList<int> &jobIds) const;
    // Takes the job off the queue; false when the scheduler refuses.
    bool cancel(int jobId) const;

private:
    QString m_name;
    QByteArray m_queue;
};
