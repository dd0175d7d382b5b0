#pragma once

#include "support/pdfreader.h"

#include <QPointF>

// The words of a printed test sheet found by where they stand: the rulers' numbers and the
// cross-hair labels, in millimetres from the printable area's corner. The words come in the
// page's own orientation, in millimetres from the page's corner.
class TestSheetWords {
public:
    TestSheetWords(const QList<PdfWord> &words, int page, const QPointF &printableCorner = {});

    // The middle of the top ruler's number across the sheet; NaN when it is missing.
    double topRulerNumber(int value) const;
    // The middle of the left ruler's number down the sheet; NaN when it is missing.
    double leftRulerNumber(int value) const;
    // The point a cross-hair label marks: its first word starts 1.5 mm right of the point and
    // ends 1 mm above it. NaN when the label is missing.
    QPointF crossHairLabel(const QString &label) const;

private:
    QList<PdfWord> m_words;
};
