#pragma once

#include "envelope/envelopeoffsets.h"
#include "support/pdfreader.h"

#include <QPointF>
#include <functional>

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

    // What stands more than 0.2 mm from its place: the rulers' numbers 10, 50 and 100, counted
    // down from the vertical shift on the left ruler, and the two cross-hair labels at the
    // offsets. Empty when everything stands where it should.
    QStringList misplaced(const EnvelopeOffsets &offsets, int shift) const;

private:
    const PdfWord *find(const QString &text,
                        const std::function<bool(const QRectF &)> &where) const;

    QList<PdfWord> m_words;
};
