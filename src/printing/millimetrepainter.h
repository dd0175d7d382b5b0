#pragma once

#include "printing/typesetter.h"

class QPainter;
class QPointF;
class QString;

// While it lives, a painter draws in millimetres from its origin; text is set at the device's
// own resolution (see Typesetter).
class MillimetrePainter {
public:
    explicit MillimetrePainter(QPainter &painter);
    ~MillimetrePainter();
    MillimetrePainter(const MillimetrePainter &) = delete;
    MillimetrePainter &operator=(const MillimetrePainter &) = delete;

    QPainter &painter() { return m_painter; }
    const Typesetter &typesetter() const { return m_typesetter; }

    // Writes the text with the top of its type at the point.
    void drawText(const QPointF &top, const QString &text, const QFont &font);

private:
    QPainter &m_painter;
    Typesetter m_typesetter;
};
