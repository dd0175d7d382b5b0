#pragma once

#include "printing/envelopepage.h"
#include "printing/printablearea.h"
#include "printing/printedline.h"
#include "printing/printpage.h"

#include <QList>

class FeedGeometry;
class QPaintDevice;
class QPainter;

// Lays out and draws one envelope: the sender block in 10-point type, the recipient block in
// 14-point type with the town in capitals and underlined and the postcode in 18-point type.
// Places are in millimetres from the top-left corner of the printable area, at the envelope
// type's offsets and vertical shift.
namespace EnvelopeRenderer {

inline const QString fontFamily = QStringLiteral("Times New Roman CE");

// The printed lines of the envelope, with the type measured as the device sets it. Empty lines
// take their room but print nothing, so they are not among them.
QList<PrintedLine> lines(const EnvelopePage &page, const QPaintDevice *device);
void draw(QPainter &painter, const EnvelopePage &page);
// The envelope as a page of a print job, in its type's orientation.
PrintPage page(const EnvelopePage &envelope);
QList<PrintPage> pages(const QList<EnvelopePage> &envelopes);

// The lines that would fall partly or wholly outside the printable area, measured as a
// high-resolution printer sets them.
QList<PrintedLine> linesOutside(const EnvelopePage &page, const PrintableArea &area);

// An envelope fed as a printer's setup says: drawn on the upright sheet from the paper's corner,
// each block at its offsets from the envelope's own edges plus the feed's correction. The type's
// vertical shift belongs to the sheet printed from the printable area's corner, not to a fed
// envelope.
void drawFed(QPainter &painter, const EnvelopePage &page, const FeedGeometry &geometry);
PrintPage fedPage(const EnvelopePage &envelope, const FeedGeometry &geometry);
// The lines of the fed envelope with their boxes in millimetres on the sheet.
QList<PrintedLine> fedLines(const EnvelopePage &page, const FeedGeometry &geometry,
                            const QPaintDevice *device);
// The lines of the fed envelope that fall outside the printable area or off the envelope, with
// their boxes on the sheet.
QList<PrintedLine> linesOutside(const EnvelopePage &page, const FeedGeometry &geometry,
                                const PrintableArea &area);

// Makes the printing face resolve to Times New Roman, or to a serif face with its metrics.
void registerFontSubstitutes();

} // namespace EnvelopeRenderer
