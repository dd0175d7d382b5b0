#pragma once

#include "printing/printablearea.h"
#include "printing/queuepaper.h"

#include <QHash>
#include <QString>
#include <QThreadPool>
#include <chrono>
#include <future>
#include <optional>

// Where the printer that the print dialog offers first prints, asked of the print system off the
// window's thread: each queue's papers are read once and remembered, and a slow or unreachable
// print server holds the caller for the patience at most.
class DefaultPrinterPaper {
public:
    explicit DefaultPrinterPaper(std::chrono::milliseconds patience);

    // The default printer's own default paper and its printable area; an A4 sheet to its edges
    // when there is no printer at all (the print dialog then writes a PDF file). Nothing when the
    // print system has not answered within the patience: the lookup goes on, and a later call
    // gets its answer.
    std::optional<PrintableArea> area();

    // The default printer as the print system told it.
    struct Printer {
        PrintableArea area;
        // Empty when there is no printer at all.
        QString queue;
        std::optional<QueuePaper> paper;
    };
    // The same answer with the queue and what its PPD says; nothing while the print system has
    // not answered within the patience.
    std::optional<Printer> printer();

private:
    // Runs on the lookup's thread.
    std::optional<Printer> lookUp();

    std::chrono::milliseconds m_patience;
    // Read and written on the lookup's thread only, one lookup at a time.
    QHash<QString, QueuePaper> m_papers;
    std::shared_future<std::optional<Printer>> m_lookup;
    // A thread of its own: a lookup hung on a silent print server holds nothing else back. Last,
    // so that it ends, waiting for a lookup, before what the lookup uses goes.
    QThreadPool m_pool;
};
