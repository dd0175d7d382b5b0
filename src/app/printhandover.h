#pragma once

#include "printing/printablearea.h"
#include "printing/printeroutput.h"
#include "printing/printpage.h"

#include <QList>
#include <QString>

class LongWork;
class MessageBoxes;
class QPrinter;

// Hands the pages of an ended job to the printer the print dialog chose, as long work the user
// can stop before anything leaves the program, and tells the user what went wrong: a failure, or
// a queue that keeps the job waiting, with the offer to take it out of the queue.
class PrintHandOver {
public:
    // Cancelled in the print dialog; failed or stopped by the user while drawing; handed on.
    enum class Printed { Cancelled, Failed, Done };

    // What the messages say of the program's own job when it failed or when it is taken out of
    // a queue (nothing when the program keeps nothing).
    struct JobKept {
        QString whenFailed;
        QString ifCancelled;
    };

    PrintHandOver(MessageBoxes &messages, LongWork &work);

    Printed handOn(const QList<PrintPage> &pages, const QPrinter &printer,
                   const PrintableArea &area, const QString &title, const JobKept &kept = {});
    // The same for a job that goes to its queue in parts (see PrinterOutput::JobPart).
    Printed handOn(const QList<PrinterOutput::JobPart> &parts, const QPrinter &printer,
                   const QString &title, const JobKept &kept = {});

private:
    MessageBoxes &m_messages;
    LongWork &m_work;
};
