/*
 * Paints the feed picture from the feed and the two sizes that show() stores. Each paint clears
 * the widget to the window colour. When a feed and both sizes are set, it also draws the sheet,
 * scaled to fit below an arrow into the printer. It then draws the envelope on the sheet through
 * FeedGeometry's envelope-to-sheet transform, mirrored when FeedInstructions says the envelope is
 * seen from its back.
 */
#include "app/feedpicture.h"

#include "printersetup/feedgeometry.h"
#include "printersetup/feedinstructions.h"

#include <QPainter>
#include <QPolygonF>

FeedPicture::FeedPicture(QWidget *parent)
    : QWidget(parent)
{
    // The minimum size is the 240×300 size hint, so the picture never shrinks below the room its
    // arrow and margins assume.
    setMinimumSize(sizeHint());
}

void FeedPicture::show(const std::optional<EnvelopeFeed> &feed, const QSizeF &envelopeMm,
                       const QSizeF &sheetMm)
{
    m_feed = feed;
    m_envelopeMm = envelopeMm;
    m_sheetMm = sheetMm;
    update();
}

void FeedPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().window());
    // An empty sheet or envelope size would make the scale below divide by zero, so nothing but
    // the background is drawn.
    if (!m_feed || m_sheetMm.isEmpty() || m_envelopeMm.isEmpty())
        return;
    const FeedGeometry geometry(*m_feed, m_envelopeMm, m_sheetMm);
    // The sheet in millimetres, below an arrow into the printer, scaled to the widget.
    const qreal arrowRoom = 14;
    // There is a 4-pixel margin on each side and arrowRoom above the sheet. For a 240×300 widget
    // and a 210×297 sheet, the scale is min(232/210, 278/297) ≈ 0.936, so the sheet is about 197
    // pixels wide and centred 21.7 pixels from the left.
    const qreal scale = std::min((width() - 8) / m_sheetMm.width(),
                                 (height() - 8 - arrowRoom) / m_sheetMm.height());
    painter.translate((width() - m_sheetMm.width() * scale) / 2, 4 + arrowRoom);
    painter.scale(scale, scale);
    const QRectF sheet(QPointF(0, 0), m_sheetMm);
    QPen thin(palette().windowText().color());
    // Dividing by the scale keeps the pen 0.6 pixels wide after the painter's scaling.
    thin.setWidthF(0.6 / scale);
    painter.setPen(thin);
    painter.setBrush(QColor(235, 235, 235));
    painter.drawRect(sheet);

    // Into the printer: up.
    const qreal middle = m_sheetMm.width() / 2;
    // Pixel lengths are divided by the scale to give sheet units, so the arrow tip sits 13 pixels
    // above the sheet's top edge, inside the arrow room.
    const qreal arrowTop = -arrowRoom / scale + 1 / scale;
    painter.drawLine(QPointF(middle, -1 / scale), QPointF(middle, arrowTop));
    painter.drawPolyline(QPolygonF{QPointF(middle - 4 / scale, arrowTop + 5 / scale),
                                   QPointF(middle, arrowTop),
                                   QPointF(middle + 4 / scale, arrowTop + 5 / scale)});

    // A face-down envelope is seen from its back, mirrored across the path.
    const bool mirrored = FeedInstructions::seenMirrored(*m_feed);
    QTransform seen = geometry.edgesToSheet();
    // This flips x to sheet width minus x, applied after edgesToSheet, which mirrors the envelope
    // across the sheet's vertical middle.
    if (mirrored)
        seen = seen * QTransform(-1, 0, 0, 1, m_sheetMm.width(), 0);
    painter.save();
    // Combining keeps the earlier translate and scale, so the envelope is drawn in its own
    // millimetres.
    painter.setTransform(seen, true);
    const QSizeF envelope = m_envelopeMm;
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(QPointF(0, 0), envelope));
    if (!mirrored) {
        // The address side: a stamp at the top right and the address lines.
        painter.setBrush(QColor(200, 60, 60));
        painter.drawRect(QRectF(envelope.width() - 28, 6, 20, 24));
        for (int line = 0; line < 4; ++line) {
            const qreal y = envelope.height() * 0.5 + line * 9;
            painter.drawLine(QPointF(envelope.width() * 0.45, y),
                             QPointF(envelope.width() * 0.85, y));
        }
    } else {
        // The back: the flap along the top edge.
        painter.setBrush(QColor(220, 220, 200));
        painter.drawPolygon(QPolygonF{QPointF(0, 0), QPointF(envelope.width(), 0),
                                      QPointF(envelope.width() / 2, envelope.height() * 0.45)});
    }
    // Restoring drops the envelope transform and the brush set for it.
    painter.restore();
}
