#pragma once

#include "printersetup/feedgeometry.h"
#include "printing/envelopepage.h"
#include "printing/printpage.h"

#include <QPointF>

// Test prints for a printer setup, drawn on the upright sheet from the paper's corner.
namespace FeedTestSheet {

// Where the calibration cross is meant to land, in millimetres from the envelope's top-left
// corner as its address is read.
inline const QPointF crossOnEnvelope{30, 20};

// For plain paper: the envelope's outline where the setup puts it, its flap edge, arrows for the
// way the sheet goes into the printer, and a cross at the start of each block with the blocks'
// text (sample text for empty lines). Lay the envelope on the outline to see how to feed it.
PrintPage plainPaper(const EnvelopePage &envelope, const FeedGeometry &geometry);
// For a real envelope: one cross at crossOnEnvelope, with the setup's correction, and a line that
// asks how far from the envelope's left and top edges it landed.
PrintPage calibration(const FeedGeometry &geometry);

} // namespace FeedTestSheet
