#pragma once

#include <QFont>

class QPaintDevice;

// Measures type in millimetres as a paint device sets it. Type is measured at the device's own
// resolution, where a font engine keeps every fraction of a point; measured at a few units per
// millimetre it would be rounded to whole units.
class Typesetter {
public:
    explicit Typesetter(const QPaintDevice *device);

    // A device that measures type as a high-resolution printer sets it, for checks made before
    // the printer is known.
    static const QPaintDevice *printerResolution();

    qreal dotsPerMmX() const { return m_dotsPerMmX; }
    qreal dotsPerMmY() const { return m_dotsPerMmY; }

    qreal ascent(const QFont &font) const;
    // From the top of the type to its bottom.
    qreal height(const QFont &font) const;
    qreal width(const QFont &font, const QString &text) const;

    // A line's measures from one look at the font; its width only when asked, as measuring it
    // means setting the text.
    struct LineMeasures {
        qreal ascent = 0;
        qreal height = 0;
        qreal lineSpacing = 0;
        qreal width = 0;
    };
    LineMeasures line(const QFont &font, const QString &text, bool withWidth) const;

private:
    const QPaintDevice *m_device;
    qreal m_dotsPerMmX;
    qreal m_dotsPerMmY;
};
