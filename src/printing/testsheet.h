#pragma once

#include "printing/envelopepage.h"
#include "printing/printablearea.h"
#include "printing/printpage.h"

// A test page for plain paper that shows where an envelope type prints. Millimetre rulers run
// along the top and the left edge of the printable area, counting in the coordinates the offsets
// use: across from the area's left edge, and down from the area's top edge plus the type's
// vertical shift (so the cheque type's left ruler reads -15 at the top). A cross-hair with its
// offsets marks where each block starts, and the blocks are printed with the envelope's text,
// or with sample text where a line is empty. One line of instructions runs along the bottom.
namespace TestSheet {

PrintPage page(const EnvelopePage &envelope, const PrintableArea &area);

// The envelope with sample text in the lines the boxes leave empty, so each block shows its whole
// height.
EnvelopePage withSamples(EnvelopePage envelope);
// The type of the sheet's own words.
QFont sheetFont(qreal points);

} // namespace TestSheet
