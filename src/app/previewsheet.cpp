#include "app/previewsheet.h"

#include "envelope/envelopetype.h"
#include "printing/pagepreview.h"

#include <QPainter>
#include <cmath>

PreviewSheet::PreviewSheet(const EnvelopePage &page, const PrintableArea &area, qreal pixelsPerMm,
                           QWidget *parent)
    : QWidget(parent)
    , m_page(page)
    , m_area(area)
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
    const QPageLayout::Orientation orientation =
        EnvelopeType::byNumber(m_page.envelopeType).orientation;
    const QSizeF sheetMm = QPageLayout(m_area.paper, orientation, QMarginsF())
                               .fullRect(QPageLayout::Millimeter)
                               .size();
    setFixedSize(qCeil(sheetMm.width() * pixelsPerMm), qCeil(sheetMm.height() * pixelsPerMm));
    update();
}

void PreviewSheet::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull()) {
        const qreal ratio = devicePixelRatioF();
        m_picture = QPixmap::fromImage(PagePreview::render(m_page, m_area, m_pixelsPerMm * ratio));
        m_picture.setDevicePixelRatio(ratio);
        emit pictureMade(this);
    }
    QPainter(this).drawPixmap(0, 0, m_picture);
}
