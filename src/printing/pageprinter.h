#pragma once

#include "printing/printablearea.h"
#include "printing/printfailure.h"
#include "printing/printpage.h"

#include <QList>
#include <optional>

class QPagedPaintDevice;
class WorkProgress;

// Prints the pages of a job onto a paged device, each page in its own orientation and with its
// origin at the top-left corner of the printable area, or of the paper where the page says so.
namespace PagePrinter {

// The device paints from the paper's corner (as a QPdfWriter without margins does). The progress
// counts the pages drawn; cancelled, the drawing stops with a failure.
std::optional<PrintFailure> print(QPagedPaintDevice &device, const QList<PrintPage> &pages,
                                  const PrintableArea &area, WorkProgress *progress = nullptr);

// Writes the pages as a PDF file of the area's paper. The file appears only when it is written
// whole: a failure leaves no part of the job behind and any earlier file of that name as it was.
// The title, when given, is the document's.
std::optional<PrintFailure> writePdf(const QString &path, const QList<PrintPage> &pages,
                                     const PrintableArea &area, WorkProgress *progress = nullptr,
                                     const QString &title = {});

} // namespace PagePrinter
