#include "printing/printablearea.h"

QMarginsF PrintableArea::margins(QPageLayout::Orientation orientation) const
{
    if (orientation == QPageLayout::Portrait)
        return uprightMargins;
    const QMarginsF &m = uprightMargins;
    if (landscapeTurn == LandscapeTurn::Anticlockwise)
        return {m.bottom(), m.left(), m.top(), m.right()};
    return {m.top(), m.right(), m.bottom(), m.left()};
}
