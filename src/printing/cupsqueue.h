#pragma once

#include "printing/printablearea.h"
#include "printing/printfailure.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

// A print queue of the CUPS scheduler, named as the print dialog names it ("queue" or
// "queue/instance").
class CupsQueue {
public:
    using Options = QList<std::pair<QByteArray, QByteArray>>;

    explicit CupsQueue(const QString &name);

    // Which way the queue turns a landscape page onto the upright sheet, as its PPD says
    // ("LandscapeOrientation"); anticlockwise when it says nothing.
    PrintableArea::LandscapeTurn landscapeTurn() const;

    // Hands a PDF file to the queue as one job. The failure carries the scheduler's own words
    // and status when it does not take the job (a stopped or refusing queue, a lost scheduler).
    std::optional<PrintFailure> submit(const QString &pdfPath, const QString &title,
                                       const Options &options) const;

private:
    QByteArray m_queue;
};
