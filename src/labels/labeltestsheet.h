#pragma once

#include "labels/labeltemplate.h"
#include "printing/printablearea.h"
#include "printing/printpage.h"

#include <QPointF>

// A test page for plain paper that shows where the printer puts a product's labels: each label's
// outline with its number, and a cross at its top-left corner, moved by the feed correction.
// Held against a label sheet in front of a light, it shows how far the printer's feed is off.
namespace LabelTestSheet {

inline constexpr qreal crossArm = 3;

PrintPage page(const LabelTemplate &product, const QPointF &correction, const PrintableArea &area);

} // namespace LabelTestSheet
