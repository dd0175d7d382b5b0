/*
 * Draws screen previews of envelope pages as RGB images. blankSheet makes a grey sheet with a
 * white printable area and records the zoom as the image's resolution, so that MillimetrePainter
 * scales correctly on it. render and renderFed draw through EnvelopeRenderer on that image, then
 * frame in red each line that EnvelopeRenderer::linesOutside reports.
 */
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
    // The layout has no margins, so fullRect gives the whole paper in millimetres for that
    // orientation.
    const QSizeF sheetMm =
        QPageLayout(area.paper, orientation, QMarginsF()).fullRect(QPageLayout::Millimeter).size();
    QImage image(qCeil(sheetMm.width() * pixelsPerMm), qCeil(sheetMm.height() * pixelsPerMm),
                 QImage::Format_RGB32);
    // Storing the zoom as dots per metre lets MillimetrePainter read back the same pixels per
    // millimetre. For example, 4 px/mm becomes 4000 dots per metre.
    const int dotsPerMetre = qRound(pixelsPerMm * 1000);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(QColor(215, 215, 215));
    const QRectF printable = area.rectMm(orientation);
    // The printable rectangle is in millimetres and is scaled here to pixels. The temporary
    // painter ends at the semicolon, before the image is returned.
    QPainter(&image).fillRect(
        QRectF(printable.topLeft() * pixelsPerMm, printable.size() * pixelsPerMm), Qt::white);
    return image;
}

namespace {

// Each box is widened by 0.5 mm and heightened by 0.3 mm on every side, so the frame does not
// cover the text.
void frameLines(QPainter &painter, const QList<PrintedLine> &lines)
{
    MillimetrePainter millimetres(painter);
    QPen frame(outsideMark);
    frame.setWidthF(0.4);
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    for (const PrintedLine &line : lines)
        painter.drawRect(line.box.adjusted(-0.5, -0.3, 0.5, 0.3));
}

} // namespace

QImage renderFed(const EnvelopePage &envelope, const FeedGeometry &geometry,
                 const PrintableArea &area, qreal pixelsPerMm)
{
    QImage image = blankSheet(area, QPageLayout::Portrait, pixelsPerMm);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    {
        MillimetrePainter millimetres(painter);
        QPen outline(QColor(90, 90, 90));
        outline.setWidthF(0.4);
        painter.setPen(outline);
        // A translucent cream fill keeps the grey unprintable margins visible through the
        // envelope.
        painter.setBrush(QColor(255, 252, 235, 200));
        painter.drawRect(geometry.envelopeOnSheet());
        outline.setStyle(Qt::DashLine);
        painter.setPen(outline);
        const QTransform edges = geometry.edgesToSheet();
        const qreal length = geometry.envelopeMm().width();
        // The flap line lies 3 mm in from the flap edge, 8 mm short of each end, matching the
        // paper test sheet.
        painter.drawLine(edges.map(QPointF(8, 3)), edges.map(QPointF(length - 8, 3)));
    }
    EnvelopeRenderer::drawFed(painter, envelope, geometry);
    frameLines(painter, EnvelopeRenderer::linesOutside(envelope, geometry, area));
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
    // This moves the origin to the printable area's corner in pixels, because envelope offsets
    // count from that corner.
    painter.translate(area.rectMm(orientation).topLeft() * pixelsPerMm);
    EnvelopeRenderer::draw(painter, envelope);
    frameLines(painter, EnvelopeRenderer::linesOutside(envelope, area));
    return image;
}

} // namespace PagePreview
