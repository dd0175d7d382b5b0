#include "printersetup/feedgeometry.h"

#include <cmath>

namespace {

// Within this, in millimetres, the envelope is the sheet.
constexpr qreal sameSize = 0.5;

bool isTheSheet(const QSizeF &envelope, const QSizeF &sheet)
{
    const auto same = [](const QSizeF &a, const QSizeF &b) {
        return std::abs(a.width() - b.width()) <= sameSize &&
               std::abs(a.height() - b.height()) <= sameSize;
    };
    return same(envelope, sheet) || same(envelope.transposed(), sheet);
}

} // namespace

FeedGeometry::FeedGeometry(const EnvelopeFeed &feed, const QSizeF &envelopeMm,
                           const QSizeF &sheetMm)
    : m_envelopeMm(envelopeMm)
    , m_sheetMm(sheetMm)
    , m_leadingEdge(feed.leadingEdge)
{
    const bool coversSheet = isTheSheet(envelopeMm, sheetMm);
    if (coversSheet) {
        m_leadingEdge = sheetMm.width() < sheetMm.height() ? EnvelopeFeed::LeadingEdge::Short
                                                           : EnvelopeFeed::LeadingEdge::Long;
    }
    const qreal length = envelopeMm.width();
    const qreal depth = envelopeMm.height();
    const QSizeF footprint = m_leadingEdge == EnvelopeFeed::LeadingEdge::Short
                                 ? QSizeF(depth, length)
                                 : QSizeF(length, depth);
    qreal left = 0;
    if (!coversSheet && feed.alignment == EnvelopeFeed::Alignment::Centre)
        left = (sheetMm.width() - footprint.width()) / 2;
    else if (!coversSheet && feed.alignment == EnvelopeFeed::Alignment::Right)
        left = sheetMm.width() - footprint.width();
    m_outline = QRectF(QPointF(left, 0), footprint);

    // Qt's transforms map row vectors: (x, y) becomes (m11 x + m21 y + dx, m12 x + m22 y + dy).
    QTransform onFootprint;
    if (m_leadingEdge == EnvelopeFeed::LeadingEdge::Long) {
        // The flap edge leads upright; turned, the bottom edge leads upside down.
        onFootprint = feed.turned ? QTransform(-1, 0, 0, -1, length, depth) : QTransform();
    } else {
        // The stamp end leads, the flap edge along the left; turned, the other end leads with the
        // flap edge along the right.
        onFootprint =
            feed.turned ? QTransform(0, 1, -1, 0, depth, 0) : QTransform(0, -1, 1, 0, 0, length);
    }
    m_edgesToSheet = onFootprint * QTransform::fromTranslate(left, 0);
    m_toSheet =
        QTransform::fromTranslate(feed.correctionMm.x(), feed.correctionMm.y()) * m_edgesToSheet;
}

bool FeedGeometry::fits() const
{
    constexpr qreal tolerance = 0.01;
    return QRectF(QPointF(0, 0), m_sheetMm)
        .adjusted(-tolerance, -tolerance, tolerance, tolerance)
        .contains(m_outline);
}
