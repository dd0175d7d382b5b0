/*
 * Draws the product's sheet scaled into the widget and keeps the index of the first free label.
 * Clicks and keys change that index only through setFirstLabel(), which clamps it to the sheet's
 * labels, names it for screen readers and emits firstLabelChanged only on a real change.
 * sheetToWidget() maps millimetres to pixels for painting and, inverted, maps clicks back onto the
 * sheet.
 */
#include "app/labelsheetpicture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

LabelSheetPicture::LabelSheetPicture(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(150, 200);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

void LabelSheetPicture::setProduct(const LabelTemplate &product)
{
    m_product = product;
    m_labels = product.labels();
    // A new product starts at its first label; this emits the change when the old start was not 0.
    setFirstLabel(0);
    update();
}

void LabelSheetPicture::setFirstLabel(int label)
{
    // Clamps to 0 through labels − 1, or to 0 when the sheet has no labels, so Left on the first
    // label or Right on the last changes nothing.
    const int bounded = std::clamp(label, 0, std::max(0, int(m_labels.size()) - 1));
    setAccessibleName(QStringLiteral("Kezdés a(z) %1. címkénél").arg(bounded + 1));
    if (bounded == m_firstLabel)
        return;
    m_firstLabel = bounded;
    update();
    emit firstLabelChanged(m_firstLabel);
}

QSize LabelSheetPicture::sizeHint() const
{
    return {210, 297};
}

QTransform LabelSheetPicture::sheetToWidget() const
{
    const QSizeF sheet = m_product.paperSize();
    if (sheet.isEmpty())
        return {};
    // Leaves one pixel on each side and keeps the aspect ratio: a 210 × 297 mm sheet in a 212 ×
    // 299 pixel widget scales by 1 and is shifted by (1, 1). An empty paper size gives the
    // identity transform.
    const qreal scale = std::min((width() - 2) / sheet.width(), (height() - 2) / sheet.height());
    QTransform transform;
    transform.translate((width() - sheet.width() * scale) / 2,
                        (height() - sheet.height() * scale) / 2);
    transform.scale(scale, scale);
    return transform;
}

void LabelSheetPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(sheetToWidget());
    QPen pen(palette().color(QPalette::WindowText));
    // A cosmetic pen keeps outlines one pixel wide whatever the scale.
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(QPointF(), m_product.paperSize()));
    for (int i = 0; i < m_labels.size(); ++i) {
        const QColor fill = i < m_firstLabel    ? QColor(170, 170, 170)
                            : i == m_firstLabel ? palette().color(QPalette::Highlight)
                                                : QColor(245, 245, 245);
        painter.setBrush(fill);
        painter.drawRoundedRect(m_labels[i], m_product.cornerRadius, m_product.cornerRadius);
    }
    if (hasFocus()) {
        // The focus frame is drawn in widget pixels, so the sheet transform is dropped first.
        painter.resetTransform();
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void LabelSheetPicture::mousePressEvent(QMouseEvent *event)
{
    // A click outside every label leaves the start as it is.
    const QPointF at = sheetToWidget().inverted().map(event->position());
    for (int i = 0; i < m_labels.size(); ++i) {
        if (m_labels[i].contains(at)) {
            setFirstLabel(i);
            return;
        }
    }
}

int LabelSheetPicture::labelInRow(int rowsDown) const
{
    if (m_labels.isEmpty())
        return m_firstLabel;
    // The nearest label above or below whose column takes in the middle of this one.
    const QRectF from = m_labels[m_firstLabel];
    int found = m_firstLabel;
    for (int i = 0; i < m_labels.size(); ++i) {
        const QRectF &label = m_labels[i];
        // down is positive only for labels in the asked direction. A label counts when its
        // left–right span holds the middle of the first label, and the nearest such label wins;
        // found still equal to m_firstLabel means none is found yet.
        const qreal down = (label.top() - from.top()) * rowsDown;
        const bool sameColumn =
            label.left() <= from.center().x() && from.center().x() <= label.right();
        if (sameColumn && down > 0 &&
            (found == m_firstLabel || down < (m_labels[found].top() - from.top()) * rowsDown))
            found = i;
    }
    return found;
}

void LabelSheetPicture::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        setFirstLabel(m_firstLabel - 1);
        break;
    case Qt::Key_Right:
        setFirstLabel(m_firstLabel + 1);
        break;
    case Qt::Key_Up:
        setFirstLabel(labelInRow(-1));
        break;
    case Qt::Key_Down:
        setFirstLabel(labelInRow(1));
        break;
    case Qt::Key_Home:
        setFirstLabel(0);
        break;
    case Qt::Key_End:
        setFirstLabel(static_cast<int>(m_labels.size()) - 1);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
