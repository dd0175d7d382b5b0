#pragma once

#include "printing/envelopepage.h"
#include "printing/feedplan.h"
#include "printing/printablearea.h"
#include "printing/queuepaper.h"

#include <QList>
#include <QPageSize>
#include <functional>
#include <optional>
#include <utility>

class LabelSheets;
class QPrinter;

// The print dialog, the print preview, and the printer the print dialog offers first. The real
// program shows Qt's dialogs and asks the system; tests answer from a script.
class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;

    // The paper a printer is set up to take for the job, by queue name; nothing for its default.
    using PaperFor = std::function<std::optional<QPageSize>(const QString &queue)>;

    // Shows the system's print dialog for a job of that many pages; whichever printer is chosen
    // in it comes with the paper it is set up to take, when paperFor gives one. False when the
    // user cancels it.
    virtual bool choosePrinter(QPrinter &printer, int pageCount, const PaperFor &paperFor = {}) = 0;
    // Where the printer that the print dialog offers first prints: its own default paper and
    // printable area. Nothing while the print system has not answered; asking never holds the
    // window for more than a moment.
    virtual std::optional<PrintableArea> defaultPrintableArea() = 0;
    // The same printer's queue and what its PPD says, for its setups; nothing for no printer, or
    // while the print system has not answered.
    virtual std::optional<std::pair<QString, QueuePaper>> defaultQueue() = 0;
    // Shows the envelope pages as they would print as the plan sends them; true when the user
    // asks to print them.
    virtual bool preview(const FeedPlan &plan) = 0;
    // Shows the sheets of a label job in the same way; true when the user asks to print them.
    virtual bool previewLabels(const LabelSheets &labels, const PrintableArea &area) = 0;
};
