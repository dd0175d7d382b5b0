#pragma once

#include "printing/printablearea.h"
#include "printing/queuepaper.h"

#include <QHash>
#include <QMutex>
#include <QString>
#include <chrono>
#include <future>
#include <memory>
#include <optional>

// Where the printer that the print dialog offers first prints, asked of the print system off the
// window's thread: each queue's papers are read once and remembered, and a slow or unreachable
// print server holds the caller for the patience at most, and the program's end not at all.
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
    // The papers of the queues read so far, shared with the lookups, which may outlive this.
    struct Known {
        QMutex mutex;
        QHash<QString, QueuePaper> papers;
    };

    // Runs on a lookup's own thread.
    static std::optional<Printer> lookUp(Known &known);

    std::chrono::milliseconds m_patience;
    std::shared_ptr<Known> m_known;
    std::shared_future<std::optional<Printer>> m_lookup;
};
