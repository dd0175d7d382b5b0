#include "printing/pagepreview.h"

#include "envelope/envelopetype.h"
#include "printing/enveloperenderer.h"
#include "printing/millimetrepainter.h"

#include <QPainter>
#include <cmath>

namespace PagePreview {

QImage blankSheet(const PrintableArea &area, QPageLayout::Orientation orientation,
                  qreal pixelsPerMm)
{
    const QSizeF sheetMm =
        QPageLayout(area.paper, orientation, QMarginsF()).fullRect(QPageLayout::Millimeter).size();
    QImage image(qCeil(sheetMm.width() * pixelsPerMm), qCeil(sheetMm.height() * pixelsPerMm),
                 QImage::Format_RGB32);
    const int dotsPerMetre = qRound(pixelsPerMm * 1000);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(QColor(215, 215, 215));
    const QRectF printable = area.rectMm(orientation);
    QPainter(&image).fillRect(
        QRectF(printable.topLeft() * pixelsPerMm, printable.size() * pixelsPerMm), Qt::white);
    return image;
}

QImage render(const EnvelopePage &envelope, const PrintableArea &area, qreal pixelsPerMm)
{
    const QPageLayout::Orientation orientation =
        EnvelopeType::byNumber(envelope.envelopeType).orientation;
    QImage image = blankSheet(area, orientation, pixelsPerMm);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(area.rectMm(orientation).topLeft() * pixelsPerMm);
    EnvelopeRenderer::draw(painter, envelope);

    MillimetrePainter millimetres(painter);
    QPen frame(outsideMark);
    frame.setWidthF(0.4);
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    for (const PrintedLine &line : EnvelopeRenderer::linesOutside(envelope, area))
        painter.drawRect(line.box.adjusted(-0.5, -0.3, 0.5, 0.3));
    return image;
}

} // namespace PagePreview
