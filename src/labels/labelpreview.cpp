#include "labels/labelpreview.h"

#include "printing/millimetrepainter.h"
#include "printing/pagepreview.h"

#include <QPainter>
#include <cmath>

namespace LabelPreview {

QImage render(const LabelSheets &sheets, int sheet, const PrintableArea &area, qreal pixelsPerMm)
{
    const QSizeF sheetMm = area.paper.size(QPageSize::Millimeter);
    QImage image(qCeil(sheetMm.width() * pixelsPerMm), qCeil(sheetMm.height() * pixelsPerMm),
                 QImage::Format_RGB32);
    const int dotsPerMetre = qRound(pixelsPerMm * 1000);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(QColor(215, 215, 215));

    const QMarginsF margins = area.margins(QPageLayout::Portrait) * (25.4 / 72);
    const QRectF printable(QPointF(margins.left(), margins.top()),
                           area.sizeMm(QPageLayout::Portrait));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(printable.topLeft() * pixelsPerMm, printable.size() * pixelsPerMm),
                     Qt::white);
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
    QList<qsizetype> marked = sheets.overflowing() + sheets.outside(area);
    const QList<LabelPlacement::Placed> &placed = sheets.placement().placed();
    for (const qsizetype text : std::as_const(marked)) {
        if (placed[text].sheet == sheet)
            painter.drawRect(placed[text].rect.translated(sheets.job().correction));
    }
    return image;
}

} // namespace LabelPreview
