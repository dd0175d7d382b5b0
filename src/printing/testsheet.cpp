/*
 * Builds the envelope test sheet as a PrintPage. page takes the envelope type's orientation and
 * the printable area's size in mm for it, then returns a callback that runs draw. draw paints the
 * rulers, the two cross-hairs and the instruction line through a MillimetrePainter that lives only
 * in its own block. Then it hands the same painter to EnvelopeRenderer with the envelope's empty
 * lines filled with samples, so the blocks land on the marks drawn for them.
 */
#include "printing/testsheet.h"

#include "envelope/envelopetype.h"
#include "files/fieldtext.h"
#include "printing/enveloperenderer.h"
#include "printing/millimetrepainter.h"

#include <QPainter>
#include <cmath>

namespace TestSheet {

namespace {

// Tick lengths in mm: each millimetre gets 1.5, each fifth 3 and each tenth 4.5. The top ruler's
// numbers sit just below the tenth tick.
constexpr qreal shortTick = 1.5;
constexpr qreal fiveTick = 3;
constexpr qreal tenTick = 4.5;
// This is half the length of each cross-hair line, measured out from its centre.
constexpr qreal crossArm = 4;

} // namespace

QFont sheetFont(qreal points)
{
    // The sans-serif style hint lets a system without this family fall back to another sans-serif.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    return font;
}

namespace {

qreal tickLength(int value)
{
    // Tens are tested before fives because every multiple of 10 is also a multiple of 5. The
    // remainder works the same for negative values, so -10 gets the long tick and -15 the middle
    // one.
    if (value % 10 == 0)
        return tenTick;
    return value % 5 == 0 ? fiveTick : shortTick;
}

} // namespace

EnvelopePage withSamples(EnvelopePage envelope)
{
    const std::array<QString, 4> sender{"Feladó Neve", "második sor", "1234 Helység", "Utca 1."};
    const std::array<QString, 5> recipient{"Címzett Neve", "második sor", "Helység", "Utca 1.",
                                           "1234"};
    for (std::size_t i = 0; i < sender.size(); ++i) {
        // Only lines that are empty after trimming are replaced, so the envelope's own text is
        // kept and printed where it would be.
        if (FieldText::trimmed(envelope.sender[i]).isEmpty())
            envelope.sender[i] = sender[i];
    }
    for (std::size_t i = 0; i < recipient.size(); ++i) {
        if (FieldText::trimmed(envelope.recipient[i]).isEmpty())
            envelope.recipient[i] = recipient[i];
    }
    return envelope;
}

namespace {

void drawRulers(MillimetrePainter &millimetres, const QSizeF &area, int shift)
{
    QPainter &painter = millimetres.painter();
    const QFont numbers = sheetFont(6);
    const Typesetter &type = millimetres.typesetter();
    // The top ruler has one tick per whole millimetre of the area's width. A label is centred on
    // each tenth tick by its measured width, and 0 is left unlabelled because the corner is shared
    // with the left ruler.
    for (int x = 0; x <= std::floor(area.width()); ++x) {
        painter.drawLine(QPointF(x, 0), QPointF(x, tickLength(x)));
        if (x % 10 == 0 && x > 0) {
            const QString text = QString::number(x);
            millimetres.drawText(QPointF(x - type.width(numbers, text) / 2, tenTick + 0.3), text,
                                 numbers);
        }
    }
    // The left ruler counts from -shift at y 0. With a shift of 15, the top edge reads -15 and y
    // 15 reads 0, the row where an offset of 0 begins.
    for (int value = -shift; value + shift <= std::floor(area.height()); ++value) {
        const qreal y = value + shift;
        painter.drawLine(QPointF(0, y), QPointF(tickLength(value), y));
        // The left ruler's 0 is labelled only where it is not the corner (a shifted type).
        const bool labelled = value % 10 == 0 && (value != 0 || shift != 0);
        // A label is drawn only below the top ruler's numbers, so the two rulers' labels never
        // overlap near the corner.
        if (labelled && y > tenTick + type.height(numbers)) {
            millimetres.drawText(QPointF(tenTick + 0.5, y - type.height(numbers) / 2),
                                 QString::number(value), numbers);
        }
    }
}

// The label of a block's cross-hair: its name and left/top offsets, "Feladó 20/25 mm".
QString crossHairLabel(const QString &block, int left, int top)
{
    return QStringLiteral("%1 %2/%3 mm").arg(block).arg(left).arg(top);
}

void drawCrossHair(MillimetrePainter &millimetres, const QPointF &at, const QString &label)
{
    QPainter &painter = millimetres.painter();
    painter.drawLine(at - QPointF(crossArm, 0), at + QPointF(crossArm, 0));
    painter.drawLine(at - QPointF(0, crossArm), at + QPointF(0, crossArm));
    // The 1 mm circle marks the exact point that the two 8 mm lines cross at.
    painter.drawEllipse(at, 1.0, 1.0);
    const QFont font = sheetFont(7);
    const qreal height = millimetres.typesetter().height(font);
    // The label sits above and to the right of the centre, clear of the horizontal arm.
    millimetres.drawText(at + QPointF(1.5, -1 - height), label, font);
}

void draw(QPainter &painter, const EnvelopePage &envelope, const QSizeF &area)
{
    // The shift is the type's vertical shift, so the cross-hairs and the left ruler are measured
    // from the same line.
    const int shift = EnvelopeType::byNumber(envelope.envelopeType).verticalShiftMm;
    const EnvelopeOffsets &offsets = envelope.offsets;
    {
        // This lives in its own block, so it is gone before EnvelopeRenderer::draw receives the
        // painter.
        MillimetrePainter millimetres(painter);
        QPen pen(Qt::black);
        pen.setWidthF(0.15);
        millimetres.painter().setPen(pen);
        drawRulers(millimetres, area, shift);
        // The offsets are drawn as given across, and moved down by the shift, matching the left
        // ruler's numbering.
        drawCrossHair(
            millimetres, QPointF(offsets.senderLeft, shift + offsets.senderTop),
            crossHairLabel(QStringLiteral("Feladó"), offsets.senderLeft, offsets.senderTop));
        drawCrossHair(
            millimetres, QPointF(offsets.recipientLeft, shift + offsets.recipientTop),
            crossHairLabel(QStringLiteral("Címzett"), offsets.recipientLeft, offsets.recipientTop));
        const QFont font = sheetFont(7);
        // The instruction line starts just right of the left ruler's labels, with its bottom 1 mm
        // above the area's bottom edge.
        millimetres.drawText(
            QPointF(tenTick + 8, area.height() - millimetres.typesetter().height(font) - 1),
            QStringLiteral("Próbanyomat: a borítékot a lapra fektetve a vonalzókról leolvasható, "
                           "hány mm-re kezdődjön a szöveg (bal/fent)."),
            font);
    }
    EnvelopeRenderer::draw(painter, withSamples(envelope));
}

} // namespace

PrintPage page(const EnvelopePage &envelope, const PrintableArea &area)
{
    const QPageLayout::Orientation orientation =
        EnvelopeType::byNumber(envelope.envelopeType).orientation;
    // The size comes from the area turned to the type's orientation, so the rulers span the sheet
    // as it will be printed.
    const QSizeF size = area.sizeMm(orientation);
    // The callback captures the envelope and the size by value, so it can paint after the caller's
    // objects are gone.
    return {orientation, [envelope, size](QPainter &painter) {
                draw(painter, envelope, size);
            }};
}

} // namespace TestSheet
