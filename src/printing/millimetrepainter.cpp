/*
 * While a MillimetrePainter lives, one painter unit is one millimetre; its destructor restores
 * whatever was set after it. drawText briefly undoes the scale so type is set at device
 * resolution.
 */
#include "printing/millimetrepainter.h"

#include <QPainter>

MillimetrePainter::MillimetrePainter(QPainter &painter)
    : m_painter(painter)
    , m_typesetter(painter.device())
{
    m_painter.save();
    // For example, a 300 dpi device gives about 11.81 dots per millimetre.
    m_painter.scale(m_typesetter.dotsPerMmX(), m_typesetter.dotsPerMmY());
}

MillimetrePainter::~MillimetrePainter()
{
    m_painter.restore();
}

void MillimetrePainter::drawText(const QPointF &top, const QString &text, const QFont &font)
{
    const qreal ascent = m_typesetter.ascent(font);
    m_painter.save();
    // The ascent is in millimetres; adding it moves the baseline below the given top of the type.
    m_painter.translate(top.x(), top.y() + ascent);
    // This undoes the millimetre scale so the font is laid out in device dots.
    m_painter.scale(1 / m_typesetter.dotsPerMmX(), 1 / m_typesetter.dotsPerMmY());
    m_painter.setFont(font);
    m_painter.drawText(QPointF(0, 0), text);
    m_painter.restore();
}
