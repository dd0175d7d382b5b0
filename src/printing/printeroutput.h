#pragma once

#include "printing/cupsqueue.h"
#include "printing/heldjob.h"
#include "printing/printablearea.h"
#include "printing/printfailure.h"
#include "printing/printpage.h"

#include <QList>
#include <QPageRanges>
#include <QPrinter>
#include <optional>

class WorkProgress;

// Sends the pages of an ended job where the print dialog pointed: into the PDF file it named
// (drawn from the page's corner, as a file has no unprintable margin), or to the CUPS queue it
// chose, as a PDF drawn within that printer's printable area and handed to the scheduler with the
// dialog's copies and options. Nothing reaches a printer unless every page was drawn.
namespace PrinterOutput {

// What became of a job handed on: printed or on its way (none set), stopped by the user before
// anything left the program, not taken, or taken by a queue that keeps it waiting.
struct Outcome {
    bool cancelled = false;
    std::optional<PrintFailure> failure;
    std::optional<HeldJob> held;
};

// A run of pages that goes to a queue as one job: on its paper, with what it asks of the queue
// beyond the print dialog's choices (a printer setup's paper, tray and media type).
struct JobPart {
    QList<PrintPage> pages;
    PrintableArea area;
    CupsQueue::Options options;
};

// The job and the PDF carry the printer's document name. The progress counts the pages drawn;
// cancelled while drawing, nothing is written or sent.
Outcome print(const QList<PrintPage> &pages, const QPrinter &printer, const PrintableArea &area,
              WorkProgress *progress = nullptr);
// The parts go to the queue as one job each, in order, once every page of every part is drawn; a
// part the queue does not take takes the parts before it back off the queue. Into a PDF file they
// go as one file.
Outcome print(const QList<JobPart> &parts, const QPrinter &printer,
              WorkProgress *progress = nullptr);
// The options the print dialog set, as name and value pairs.
CupsQueue::Options dialogOptions(const QPrinter &printer);

// Where the printer prints: the paper chosen, and for a CUPS queue the margins its PPD gives for
// that paper, exactly, turned the queue's way; a PDF file is printed to its edges.
PrintableArea printableArea(const QPrinter &printer);

// The pages the print dialog's page ranges ask for ("1-2" or "1,3"), in job order; all of them
// without ranges.
template <typename Page> QList<Page> chosenPages(const QList<Page> &pages, const QPrinter &printer)
{
    const QPageRanges ranges = printer.pageRanges();
    if (printer.printRange() != QPrinter::PageRange || ranges.isEmpty())
        return pages;
    QList<Page> chosen;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (ranges.contains(static_cast<int>(i) + 1))
            chosen.append(pages[i]);
    }
    return chosen;
}

} // namespace PrinterOutput
