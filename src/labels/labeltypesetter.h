#pragma once

#include "labels/labeltext.h"
#include "printing/printedline.h"

#include <QList>
#include <QSizeF>

// Sets a label's text in the envelope's typeface within the room a label leaves inside its
// text margin: at the text's own size when it fits, else smaller, in quarter points, down to
// the smallest size this program prints on a label. Measured as a high-resolution printer sets
// the type, so that what fits here fits on paper.
namespace LabelTypesetter {

inline constexpr qreal smallestPoints = 6;

struct SetText {
    // Boxes in millimetres from the room's top-left corner, with their widths.
    QList<PrintedLine> lines;
    // The size of the plain lines' type.
    qreal points = 0;
    // False when even the smallest size overflows the room; the lines are then set at that size.
    bool fits = true;
};

SetText set(const LabelText &text, const QSizeF &room);

} // namespace LabelTypesetter
