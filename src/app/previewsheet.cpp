/*
 * Paints one preview sheet from a picture made only when needed. A zoom change resizes the widget
 * and drops the picture, and the next paint renders a new one, keeps it and announces it.
 */
#include "app/previewsheet.h"

#include <QPainter>
#include <cmath>

PreviewSheet::PreviewSheet(const QSizeF &sizeMm, Render render, qreal pixelsPerMm, QWidget *parent)
    : QWidget(parent)
    , m_sizeMm(sizeMm)
    , m_render(std::move(render))
    , m_pixelsPerMm(0)
{
    setPixelsPerMm(pixelsPerMm);
}

void PreviewSheet::setPixelsPerMm(qreal pixelsPerMm)
{
    if (pixelsPerMm == m_pixelsPerMm)
        return;
    m_pixelsPerMm = pixelsPerMm;
    dropPicture();
    setFixedSize(qCeil(m_sizeMm.width() * pixelsPerMm), qCeil(m_sizeMm.height() * pixelsPerMm));
    update();
}

void PreviewSheet::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull()) {
        const qreal ratio = devicePixelRatioF();
        // Renders at the screen's density, so at 4 px/mm and a ratio of 2 the image has 8 px/mm
        // but is drawn at the widget's logical size.
        m_picture = QPixmap::fromImage(m_render(m_pixelsPerMm * ratio));
        m_picture.setDevicePixelRatio(ratio);
        emit pictureMade(this);
    }
    QPainter(this).drawPixmap(0, 0, m_picture);
}
