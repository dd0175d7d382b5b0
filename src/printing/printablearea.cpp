/*
 * Turns a printer's upright margins into margins, sizes and rectangles for a page in either
 * orientation. sizeMm and rectMm both build on margins().
 */
#include "printing/printablearea.h"

#include <QRectF>

namespace {
constexpr qreal millimetresPerPoint = 25.4 / 72;
}

QMarginsF PrintableArea::margins(QPageLayout::Orientation orientation) const
{
    if (orientation == QPageLayout::Portrait)
        return uprightMargins;
    const QMarginsF &m = uprightMargins;
    if (landscapeTurn == LandscapeTurn::Anticlockwise)
        return {m.bottom(), m.left(), m.top(), m.right()};
    return {m.top(), m.right(), m.bottom(), m.left()};
}

QSizeF PrintableArea::sizeMm(QPageLayout::Orientation orientation) const
{
    const QPageLayout page(paper, orientation, margins(orientation), QPageLayout::Point);
    // The paint rectangle is the paper minus the margins, in points, and each point is 25.4/72 mm.
    return page.paintRect(QPageLayout::Point).size() * millimetresPerPoint;
}

QRectF PrintableArea::rectMm(QPageLayout::Orientation orientation) const
{
    const QMarginsF corner = margins(orientation) * millimetresPerPoint;
    return {QPointF(corner.left(), corner.top()), sizeMm(orientation)};
}
