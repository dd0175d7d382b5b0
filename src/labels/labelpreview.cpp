/*
 * Draws one sheet of a label job as a preview image: the product's label outlines, the job's texts
 * for that sheet, then frames around texts that overflow or lie outside the printable area.
 */
#include "labels/labelpreview.h"

#include "printing/millimetrepainter.h"
#include "printing/pagepreview.h"

#include <QPainter>

namespace LabelPreview {

QImage render(const LabelSheets &sheets, int sheet, const PrintableArea &area, qreal pixelsPerMm)
{
    QImage image = PagePreview::blankSheet(area, QPageLayout::Portrait, pixelsPerMm);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    {
        MillimetrePainter millimetres(painter);
        QPen outline(QColor(160, 160, 160));
        outline.setWidthF(0.2);
        painter.setPen(outline);
        const LabelTemplate &product = sheets.job().product;
        for (const QRectF &label : product.labels())
            painter.drawRoundedRect(label, product.cornerRadius, product.cornerRadius);
    }
    painter.setPen(Qt::black);
    sheets.drawSheet(painter, sheet);

    MillimetrePainter millimetres(painter);
    QPen frame(PagePreview::outsideMark);
    frame.setWidthF(0.5);
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    // The indices count into the placement's labels; only those on this sheet are framed, shifted
    // by the job's correction, while the grey outlines are not shifted.
    QList<qsizetype> marked = sheets.overflowing() + sheets.outside(area);
    const QList<LabelPlacement::Placed> &placed = sheets.placement().placed();
    for (const qsizetype text : std::as_const(marked)) {
        if (placed[text].sheet == sheet)
            painter.drawRect(placed[text].rect.translated(sheets.job().correction));
    }
    return image;
}

} // namespace LabelPreview
