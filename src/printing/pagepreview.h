#pragma once

#include "printersetup/feedgeometry.h"
#include "printing/envelopepage.h"
#include "printing/printablearea.h"

#include <QImage>

// An envelope page as the printer would print it, for the screen: the whole sheet in the page's
// orientation, the margins the printer cannot reach shaded, the envelope drawn by the same
// renderer as on paper, and a red frame around every line that falls outside the printable area
// (the frame is never printed).
namespace PagePreview {

inline const QColor outsideMark{220, 0, 0};

QImage render(const EnvelopePage &envelope, const PrintableArea &area, qreal pixelsPerMm);
// A fed envelope: the upright sheet with the envelope's outline where the setup puts it, its flap
// edge dashed, the text as fed, and a red frame around every line off the printable area or off
// the envelope.
QImage renderFed(const EnvelopePage &envelope, const FeedGeometry &geometry,
                 const PrintableArea &area, qreal pixelsPerMm);

// The paper in the orientation at that zoom, nothing drawn yet: the margins the printer cannot
// reach grey, the printable area white.
QImage blankSheet(const PrintableArea &area, QPageLayout::Orientation orientation,
                  qreal pixelsPerMm);

} // namespace PagePreview
