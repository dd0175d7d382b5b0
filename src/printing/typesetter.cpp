#include "printing/typesetter.h"

#include <QFontMetricsF>
#include <QPaintDevice>

namespace {
constexpr qreal millimetresPerInch = 25.4;
}

Typesetter::Typesetter(const QPaintDevice *device)
    : m_device(device)
    , m_dotsPerMmX(device->logicalDpiX() / millimetresPerInch)
    , m_dotsPerMmY(device->logicalDpiY() / millimetresPerInch)
{
}

qreal Typesetter::ascent(const QFont &font) const
{
    return QFontMetricsF(font, m_device).ascent() / m_dotsPerMmY;
}

qreal Typesetter::height(const QFont &font) const
{
    return QFontMetricsF(font, m_device).height() / m_dotsPerMmY;
}

qreal Typesetter::width(const QFont &font, const QString &text) const
{
    return QFontMetricsF(font, m_device).horizontalAdvance(text) / m_dotsPerMmX;
}

Typesetter::LineMeasures Typesetter::line(const QFont &font, const QString &text,
                                          bool withWidth) const
{
    const QFontMetricsF metrics(font, m_device);
    return {metrics.ascent() / m_dotsPerMmY, metrics.height() / m_dotsPerMmY,
            metrics.lineSpacing() / m_dotsPerMmY,
            withWidth && !text.isEmpty() ? metrics.horizontalAdvance(text) / m_dotsPerMmX : 0};
}
