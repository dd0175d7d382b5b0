#pragma once

#include "printing/envelopepage.h"
#include "printing/printablearea.h"
#include "printing/printfailure.h"

#include <QList>
#include <optional>

class QPageSize;
class QPagedPaintDevice;

// Prints envelope pages onto a paged device, one envelope a page, each page in its envelope
// type's orientation and with its origin at the top-left corner of the printable area.
namespace PagePrinter {

std::optional<PrintFailure> print(QPagedPaintDevice &device, const QList<EnvelopePage> &pages,
                                  const PrintableArea &area);

// Writes the pages as a PDF file of the given paper. The file appears only when it is written
// whole: a failure leaves no part of the job behind and any earlier file of that name as it was.
std::optional<PrintFailure> writePdf(const QString &path, const QPageSize &paper,
                                     const QList<EnvelopePage> &pages, const PrintableArea &area);

} // namespace PagePrinter
