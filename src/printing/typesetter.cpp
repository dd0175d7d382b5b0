/*
 * Turns Qt font metrics, taken on the given paint device, from device dots into millimetres by
 * dividing by the device's logical dots per millimetre. printerResolution supplies a one-pixel
 * 1200 dpi image for measuring when no printer is at hand.
 */
#include "printing/typesetter.h"

#include <QFontMetricsF>
#include <QImage>

namespace {
constexpr qreal millimetresPerInch = 25.4;
}

// The device must not be null and must outlive the Typesetter, because only its pointer is kept.
Typesetter::Typesetter(const QPaintDevice *device)
    : m_device(device)
    , m_dotsPerMmX(device->logicalDpiX() / millimetresPerInch)
    , m_dotsPerMmY(device->logicalDpiY() / millimetresPerInch)
{
}

const QPaintDevice *Typesetter::printerResolution()
{
    // The image is made once, and its address stays valid for the rest of the program.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        // This is 1200 dots per inch expressed per metre: 12,000,000/254 gives 47244 in integer
        // division.
        constexpr int dotsPerMetre = 1200 * 10000 / 254;
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return &device;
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
    // The width stays 0 for empty text or when it was not asked for, so the text is never set in
    // that case.
    return {metrics.ascent() / m_dotsPerMmY, metrics.height() / m_dotsPerMmY,
            metrics.lineSpacing() / m_dotsPerMmY,
            withWidth && !text.isEmpty() ? metrics.horizontalAdvance(text) / m_dotsPerMmX : 0};
}
