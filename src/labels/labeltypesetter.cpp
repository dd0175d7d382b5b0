#include "labels/labeltypesetter.h"

#include "printing/enveloperenderer.h"
#include "printing/typesetter.h"

#include <cmath>

namespace LabelTypesetter {

namespace {

// The postcode stands out as on the envelope: 18-point type beside 14-point lines.
constexpr qreal postcodeRatio = 18.0 / 14.0;
constexpr qreal step = 0.25;

QFont lineFont(LabelText::Style style, qreal points)
{
    QFont font(EnvelopeRenderer::fontFamily);
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(style == LabelText::Style::Postcode ? points * postcodeRatio : points);
    font.setUnderline(style == LabelText::Style::Town);
    return font;
}

// The lines one below the other at that size, and the room they take.
SetText setAt(const LabelText &text, qreal points, QSizeF &taken)
{
    const Typesetter type(Typesetter::printerResolution());
    SetText set{{}, points, true};
    qreal top = 0;
    taken = QSizeF();
    for (const LabelText::Line &line : text.lines) {
        const QFont font = lineFont(line.style, points);
        const Typesetter::LineMeasures measures = type.line(font, line.text, true);
        set.lines.append(
            {line.text, font, QRectF(0, top, measures.width, measures.height), measures.ascent});
        taken = QSizeF(std::max(taken.width(), measures.width), top + measures.height);
        top += measures.lineSpacing;
    }
    return set;
}

bool within(const QSizeF &taken, const QSizeF &room)
{
    return taken.width() <= room.width() && taken.height() <= room.height();
}

} // namespace

SetText set(const LabelText &text, const QSizeF &room)
{
    static const bool substitutesRegistered = (EnvelopeRenderer::registerFontSubstitutes(), true);
    Q_UNUSED(substitutesRegistered);
    QSizeF taken;
    qreal points = text.points;
    SetText set = setAt(text, points, taken);
    if (within(taken, room) || text.lines.isEmpty())
        return set;
    // Type scales with its size: one guess lands close, and few steps down make it fit.
    const qreal scale = std::min(room.width() / std::max(taken.width(), 0.01),
                                 room.height() / std::max(taken.height(), 0.01));
    points = std::max(smallestPoints, std::floor(points * scale / step) * step);
    for (;;) {
        set = setAt(text, points, taken);
        if (within(taken, room))
            return set;
        if (points <= smallestPoints) {
            set.fits = false;
            return set;
        }
        points = std::max(smallestPoints, points - step);
    }
}

} // namespace LabelTypesetter
