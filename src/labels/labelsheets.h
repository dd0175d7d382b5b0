#pragma once

#include "labels/labelplacement.h"
#include "labels/labeltemplate.h"
#include "labels/labeltext.h"
#include "labels/labeltypesetter.h"
#include "printing/printablearea.h"
#include "printing/printpage.h"

#include <QList>
#include <QPointF>
#include <memory>

class WorkProgress;

// What a label job is made of: the product, the label of the first sheet to start at (the ones
// before it are used already), the printer's feed correction for this product in millimetres
// (right and down), and one text per label.
struct LabelJob {
    LabelTemplate product;
    int firstLabel = 0;
    QPointF correction;
    QList<LabelText> texts;
};

// A label job laid out: each text set on its label, and the sheets as pages to print. A sheet is
// die-cut at fixed places, so the pages are drawn from the paper's corner (moved by the feed
// correction), wherever the printer's printable area begins. A text that overflows its label even
// at the smallest type is cut at the label's text margin.
class LabelSheets {
public:
    // Sets every text; the progress counts them, and when cancelled the setting stops early
    // (check the progress before using the result).
    explicit LabelSheets(const LabelJob &job, WorkProgress *progress = nullptr);

    const LabelJob &job() const { return m_layout->job; }
    const LabelPlacement &placement() const { return m_layout->placement; }
    // The text of each label, set.
    const QList<LabelTypesetter::SetText> &setTexts() const { return m_layout->set; }
    // Where the text of the label of that text may go, in millimetres from the paper's corner, the
    // correction included.
    QRectF room(qsizetype text) const;

    // The texts that do not fit their labels even at the smallest type.
    QList<qsizetype> overflowing() const;
    // The texts some of which would fall where the printer cannot print.
    QList<qsizetype> outside(const PrintableArea &area) const;

    QList<PrintPage> pages(const PrintableArea &area) const;
    // Draws one sheet's texts with the painter's origin at the paper's corner.
    void drawSheet(QPainter &painter, int sheet) const;

private:
    struct Layout {
        LabelJob job;
        LabelPlacement placement;
        QList<LabelTypesetter::SetText> set;
    };
    // Shared with the pages, which outlive the call that made them.
    std::shared_ptr<const Layout> m_layout;
};
