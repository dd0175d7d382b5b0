#pragma once

#include "printing/printablearea.h"
#include "printing/printfailure.h"
#include "printing/printpage.h"

#include <QList>
#include <optional>

class QPrinter;

// Sends the pages of an ended job where the print dialog pointed: into the PDF file it named
// (drawn from the page's corner, as a file has no unprintable margin), or to the CUPS queue it
// chose, as a PDF drawn within that printer's printable area and handed to the scheduler with the
// dialog's copies and options. Nothing reaches a printer unless every page was drawn.
namespace PrinterOutput {

std::optional<PrintFailure> print(const QList<PrintPage> &pages, const QPrinter &printer);

// Where the printer prints: its paper, and for a CUPS queue the printer's own margins turned the
// queue's way; a PDF file is printed to its edges.
PrintableArea printableArea(const QPrinter &printer);

} // namespace PrinterOutput
