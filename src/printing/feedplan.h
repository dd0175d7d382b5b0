#pragma once

#include "printersetup/feedgeometry.h"
#include "printersetup/printersetups.h"
#include "printing/cupsqueue.h"
#include "printing/envelopepage.h"
#include "printing/printablearea.h"
#include "printing/printedline.h"
#include "printing/printpage.h"
#include "printing/queuepaper.h"

#include <QStringList>
#include <functional>
#include <optional>

// How the envelopes of an ended job go to the printer chosen in the print dialog under that
// printer's setups (see PrinterSetups): an envelope whose type has a setup goes on the setup's
// paper from its tray, drawn where the setup feeds it; any other goes as it always has, on the
// dialog's paper from the printable area's corner. What the user chose in the dialog other than
// the setup (another paper, tray or media type) wins and is named; a setup the printer no longer
// fits (its paper, tray or media type gone, the envelope beyond the paper) is named and its
// envelopes go without it. Consecutive envelopes that ask the same of the queue make one part,
// one job of the queue.
class FeedPlan {
public:
    // What the print dialog chose.
    struct Dialog {
        // Empty when the job goes into a PDF file.
        QString queue;
        PrintableArea area;
        // The options the user set in the dialog, which win over a setup's.
        CupsQueue::Options options;
    };

    struct Part {
        QList<PrintPage> pages;
        PrintableArea area;
        // What the part asks of the queue beyond the dialog's choices.
        CupsQueue::Options options;
    };

    // queuePaper describes the dialog's queue; nothing when it could not be read.
    FeedPlan(const QList<EnvelopePage> &envelopes, const Dialog &dialog,
             const PrinterSetups &setups, const std::optional<QueuePaper> &queuePaper);

    const QList<EnvelopePage> &envelopes() const { return m_envelopes; }
    // The dialog's queue; empty for a PDF file.
    const QString &queue() const { return m_dialog.queue; }
    // The paper the envelope (an index into the job's) goes on, and where it lies on it when a
    // setup feeds it.
    const PrintableArea &area(qsizetype envelope) const { return m_routes[envelope].area; }
    const FeedGeometry *geometry(qsizetype envelope) const
    {
        const auto &geometry = m_routes[envelope].geometry;
        return geometry ? &*geometry : nullptr;
    }
    // Whether any envelope goes under a setup.
    bool usesSetups() const;
    // The setups that no longer fit the printer, a sentence each.
    QStringList misfits() const { return m_misfits; }
    // What the dialog chose other than a setup, a sentence each.
    QStringList differences() const { return m_differences; }
    QList<Part> parts() const;
    // The same with other pages: pageOf draws the envelope (an index into the job's) fed as the
    // geometry says, or from the corner of the area without one.
    using PageOf = std::function<PrintPage(qsizetype envelope, const FeedGeometry *geometry,
                                           const PrintableArea &area)>;
    QList<Part> parts(const PageOf &pageOf) const;
    // The lines of the envelope (an index into the job's) that fall outside the printable area or
    // off a fed envelope.
    QList<PrintedLine> linesOutside(qsizetype envelope) const;

private:
    struct Route {
        PrintableArea area;
        // The paper's name for the queue: the PPD's.
        QString paperKey;
        CupsQueue::Options options;
        std::optional<FeedGeometry> geometry;
    };
    Route routeOf(const EnvelopePage &envelope, const PrinterSetups &setups,
                  const std::optional<QueuePaper> &queuePaper);
    void noteOnce(QStringList &notes, const QString &note);

    QList<EnvelopePage> m_envelopes;
    Dialog m_dialog;
    QList<Route> m_routes;
    QStringList m_misfits;
    QStringList m_differences;
};
