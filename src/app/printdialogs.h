#pragma once

#include "printing/envelopepage.h"
#include "printing/printablearea.h"

#include <QList>

class QPrinter;

// The print dialog, the print preview, and the printer the print dialog offers first. The real
// program shows Qt's dialogs and asks the system; tests answer from a script.
class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;

    // Shows the system's print dialog for the printer; false when the user cancels it.
    virtual bool choosePrinter(QPrinter &printer) = 0;
    // Where the printer that the print dialog offers first prints: its paper and printable area.
    virtual PrintableArea defaultPrintableArea() = 0;
    // Shows the envelope pages as they would print in the area; true when the user asks to print
    // them.
    virtual bool preview(const QList<EnvelopePage> &pages, const PrintableArea &area) = 0;
};
