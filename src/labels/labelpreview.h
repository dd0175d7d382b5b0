#pragma once

#include "labels/labelsheets.h"
#include "printing/printablearea.h"

#include <QImage>

// A sheet of a label job as the printer would print it, for the screen: the paper with the
// margins the printer cannot reach shaded, the labels' outlines where the sheet has them (the
// outlines are never printed), the texts drawn as on paper, and a red frame around every label
// whose text does not fit or falls where the printer cannot print.
namespace LabelPreview {

QImage render(const LabelSheets &sheets, int sheet, const PrintableArea &area, qreal pixelsPerMm);

} // namespace LabelPreview
