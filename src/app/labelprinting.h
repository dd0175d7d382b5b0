#pragma once

#include "app/printhandover.h"
#include "labels/labelsheets.h"

#include <optional>

class LongWork;
class MessageBoxes;
class PrintDialogs;
class QPrinter;

// Printing labels: setting the texts of a job on its labels as long work, the question about
// texts too long for their labels (print them cut, leave them out, or print nothing), the
// preview, the print dialog with its checks of the paper and of the printer's unprintable edge,
// and the plain-paper test sheet. Label sheets go out one-sided, whatever the queue's default.
class LabelPrinting {
public:
    LabelPrinting(MessageBoxes &messages, PrintDialogs &printDialogs, LongWork &work);

    // Sets the job's texts on their labels; nothing when the user stops it.
    std::optional<LabelSheets> lay(const LabelJob &job);
    // Prints the sheets through the print dialog; where the next job starts on its first sheet
    // when every sheet went to the printer, else nothing.
    std::optional<int> print(const LabelSheets &sheets);
    // Shows the sheets; printing from the preview does as print().
    std::optional<int> preview(const LabelSheets &sheets);
    void printTestSheet(const LabelTemplate &product, const QPointF &correction);

private:
    // Names the texts too long for their labels and lays the job out again without them when
    // the user leaves them out; nothing when the user prints nothing.
    std::optional<LabelSheets> settleOverflow(const LabelSheets &sheets);
    // The print dialog for a job of that name, set for the product's paper, one-sided; false
    // when the user cancels it.
    bool choosePrinter(QPrinter &printer, const QString &jobName, const LabelTemplate &product,
                       int sheets);
    bool acceptPrinter(const LabelSheets &sheets, const QPrinter &printer,
                       const PrintableArea &area);

    MessageBoxes &m_messages;
    PrintDialogs &m_printDialogs;
    LongWork &m_work;
    PrintHandOver m_handOver;
};
