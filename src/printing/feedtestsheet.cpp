/*
 * Builds two test pages for a printer setup as PrintPage values whose paint functions draw in
 * millimetres on the upright sheet. SheetPainter wraps a MillimetrePainter and sets a thin solid
 * pen, so that every mark made through it is measured in millimetres. plainPaper draws the
 * envelope outline, its flap line and the feed arrows through drawOutline. It then adds crosses
 * and instructions, and hands the envelope text to EnvelopeRenderer::drawFed. calibration draws a
 * single cross and a question rotated to run along the envelope.
 */
#include "printing/feedtestsheet.h"

#include "printing/enveloperenderer.h"
#include "printing/millimetrepainter.h"
#include "printing/testsheet.h"

#include <QPainter>
#include <QPolygonF>

namespace FeedTestSheet {

namespace {

// Half the length of each cross line in millimetres, so each line is 8 mm long.
constexpr qreal crossArm = 4;

// Draws in millimetres on the sheet, from the paper's corner, with a thin black pen.
class SheetPainter {
public:
    // m_millimetres is built first and does its save and scale before the pen is set, so the pen
    // and brush below are undone when this object dies.
    explicit SheetPainter(QPainter &painter)
        : m_millimetres(painter)
    {
        QPen pen(Qt::black);
        // Under the millimetre scale, this width is 0.2 mm on paper.
        pen.setWidthF(0.2);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
    }
    QPainter &painter() { return m_millimetres.painter(); }
    MillimetrePainter &millimetres() { return m_millimetres; }

    void cross(const QPointF &at)
    {
        painter().drawLine(at - QPointF(crossArm, 0), at + QPointF(crossArm, 0));
        painter().drawLine(at - QPointF(0, crossArm), at + QPointF(0, crossArm));
        // A circle with a 1 mm radius marks the exact centre, where the two lines cross.
        painter().drawEllipse(at, 1.0, 1.0);
    }
    void text(const QPointF &top, const QString &text, qreal points = 7)
    {
        m_millimetres.drawText(top, text, TestSheet::sheetFont(points));
    }

private:
    MillimetrePainter m_millimetres;
};

// An arrow pointing up, towards the edge that enters the printer first.
void feedArrow(QPainter &painter, const QPointF &tip)
{
    // The shaft runs 14 mm down from the tip, and each barb goes 2.5 mm sideways and 4 mm back.
    // Smaller y is higher on the sheet, so the arrow points up.
    painter.drawLine(tip, tip + QPointF(0, 14));
    painter.drawPolyline(QPolygonF{tip + QPointF(-2.5, 4), tip, tip + QPointF(2.5, 4)});
}

void drawOutline(SheetPainter &sheet, const FeedGeometry &geometry)
{
    QPainter &painter = sheet.painter();
    const QRectF outline = geometry.envelopeOnSheet();
    painter.drawRect(outline);
    // The flap edge: the envelope's top edge as its address is read.
    const QSizeF envelope = geometry.envelopeMm();
    const QTransform edges = geometry.edgesToSheet();
    QPen dashed = painter.pen();
    dashed.setStyle(Qt::DashLine);
    // The save and restore keep the dashed pen to the flap line only; the arrows after it use the
    // solid pen again.
    painter.save();
    painter.setPen(dashed);
    // In envelope-edge coordinates, the line lies 3 mm in from the flap edge and stops 8 mm short
    // of each end.
    painter.drawLine(edges.map(QPointF(8, 3)), edges.map(QPointF(envelope.width() - 8, 3)));
    painter.restore();

    // The arrows sit 4 mm below the outline, but never lower than 30 mm above the sheet's bottom.
    // On a 297 mm sheet, an outline ending at 250 gives 254, while one ending at 280 gives
    // min(284, 267) = 267.
    const qreal arrowsAt = std::min(outline.bottom() + 4, geometry.sheetMm().height() - 30);
    // On a 210 mm wide sheet, the two arrows stand at x = 52.5 and x = 157.5.
    for (const qreal x : {geometry.sheetMm().width() / 4, geometry.sheetMm().width() * 3 / 4})
        feedArrow(painter, QPointF(x, arrowsAt));
    // The text starts 4 mm right of the left arrow and 2 mm below its tip.
    sheet.text(QPointF(geometry.sheetMm().width() / 4 + 4, arrowsAt + 2),
               QStringLiteral("Ez a szél megy be elöl a nyomtatóba."));
}

} // namespace

PrintPage plainPaper(const EnvelopePage &envelope, const FeedGeometry &geometry)
{
    // The lambda copies the envelope and the geometry, so the page can still paint after the
    // caller's objects are gone.
    return {QPageLayout::Portrait,
            [envelope, geometry](QPainter &painter) {
                {
                    SheetPainter sheet(painter);
                    drawOutline(sheet, geometry);
                    const QTransform toSheet = geometry.envelopeToSheet();
                    const EnvelopeOffsets &offsets = envelope.offsets;
                    // Each offset is the start of a block in envelope millimetres, mapped onto the
                    // sheet the same way as the text.
                    sheet.cross(toSheet.map(QPointF(offsets.senderLeft, offsets.senderTop)));
                    sheet.cross(toSheet.map(QPointF(offsets.recipientLeft, offsets.recipientTop)));
                    const QRectF outline = geometry.envelopeOnSheet();
                    // The two instruction lines sit 24 mm and 28 mm below the outline.
                    const qreal below = outline.bottom() + 24;
                    sheet.text(QPointF(10, below),
                               QStringLiteral("Próbanyomat sima papírra: tegye a borítékot a "
                                              "keretre, és úgy adja a nyomtatóba, ahogy a lap "
                                              "ment be."));
                    sheet.text(QPointF(10, below + 4),
                               QStringLiteral("A keresztek a feladó és a címzett első sorának "
                                              "kezdetét jelölik; a szaggatott vonal a boríték "
                                              "füle felőli széle."));
                }
                // drawFed gets the envelope as TestSheet::withSamples returns it.
                EnvelopeRenderer::drawFed(painter, TestSheet::withSamples(envelope), geometry);
            },
            true};
}

PrintPage calibration(const FeedGeometry &geometry)
{
    return {QPageLayout::Portrait,
            [geometry](QPainter &painter) {
                SheetPainter sheet(painter);
                const QTransform toSheet = geometry.envelopeToSheet();
                sheet.cross(toSheet.map(crossOnEnvelope));
                // The question reads along the envelope, beside the cross.
                painter.save();
                // The question's origin is 6 mm along and 2 mm down from the cross, in envelope
                // coordinates.
                const QPointF at = toSheet.map(crossOnEnvelope + QPointF(6, 2));
                painter.translate(at);
                // This maps the envelope's x direction onto the sheet. QLineF::angle counts
                // anticlockwise and rotate() turns clockwise, hence the minus sign. If the
                // envelope's x runs down the sheet, the angle is 270 and rotate(-270) turns the
                // text to run downward.
                const QLineF across(toSheet.map(QPointF(0, 0)), toSheet.map(QPointF(1, 0)));
                painter.rotate(-across.angle());
                sheet.text(QPointF(0, 0),
                           QStringLiteral("Mérje meg, hány mm-re van a kereszt közepe a boríték "
                                          "bal szélétől és tetejétől."));
                painter.restore();
            },
            true};
}

} // namespace FeedTestSheet
