#include "printing/enveloperenderer.h"

#include "envelope/envelopetype.h"
#include "files/fieldtext.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

namespace EnvelopeRenderer {

namespace {

constexpr qreal millimetresPerInch = 25.4;

// A line printer on a page measured in millimetres: each printed line starts at the current
// position, and afterwards the position returns to the left edge one line lower, by the line
// height of the font in effect. While the cursor lives the painter draws in millimetres.
class PageCursor {
public:
    explicit PageCursor(QPainter &painter)
        : m_painter(painter)
        , m_dotsPerMmX(painter.device()->logicalDpiX() / millimetresPerInch)
        , m_dotsPerMmY(painter.device()->logicalDpiY() / millimetresPerInch)
        , m_font(fontFamily)
    {
        m_font.setStyleHint(QFont::Serif);
        m_font.setItalic(false);
        m_painter.save();
        m_painter.scale(m_dotsPerMmX, m_dotsPerMmY);
    }
    ~PageCursor() { m_painter.restore(); }
    PageCursor(const PageCursor &) = delete;
    PageCursor &operator=(const PageCursor &) = delete;

    void setFontSize(qreal points) { m_font.setPointSizeF(points); }
    void setUnderline(bool on) { m_font.setUnderline(on); }
    void setX(qreal millimetres) { m_position.setX(millimetres); }
    void setY(qreal millimetres) { m_position.setY(millimetres); }

    void printLine(const QString &text)
    {
        // Type is measured and drawn at the device's own resolution, where a font engine keeps
        // every fraction of a point; a font of a few millimetres would be rounded to whole units.
        const QFontMetricsF metrics(m_font, m_painter.device());
        if (!text.isEmpty()) {
            m_painter.save();
            m_painter.translate(m_position);
            m_painter.scale(1 / m_dotsPerMmX, 1 / m_dotsPerMmY);
            m_painter.setFont(m_font);
            m_painter.drawText(QPointF(0, metrics.ascent()), text);
            m_painter.restore();
        }
        m_position = {0, m_position.y() + metrics.lineSpacing() / m_dotsPerMmY};
    }
    void printEmptyLine() { printLine(QString()); }

private:
    QPainter &m_painter;
    qreal m_dotsPerMmX;
    qreal m_dotsPerMmY;
    QFont m_font;
    QPointF m_position;
};

} // namespace

void registerFontSubstitutes()
{
    QFont::insertSubstitutions(fontFamily, QStringList{QStringLiteral("Times New Roman"),
                                                       QStringLiteral("Liberation Serif")});
}

void draw(QPainter &painter, const EnvelopePage &page)
{
    static const bool substitutesRegistered = (registerFontSubstitutes(), true);
    Q_UNUSED(substitutesRegistered);
    const int shift = EnvelopeType::byNumber(page.tipus).verticalShiftMm;
    const EnvelopeOffsets &offsets = page.offsets;
    const auto trimmed = FieldText::trimmed;

    PageCursor cursor(painter);
    cursor.setFontSize(10);
    cursor.setY(shift + offsets.felado_fent);
    for (const QString &line : page.sender) {
        cursor.setX(offsets.felado_bal);
        cursor.printLine(trimmed(line));
    }

    const auto &[name, secondName, town, street, postcode] = page.recipient;
    cursor.setFontSize(14);
    cursor.setY(shift + offsets.cimzett_fent);
    cursor.setX(offsets.cimzett_bal);
    cursor.printLine(trimmed(name));
    cursor.setX(offsets.cimzett_bal);
    cursor.printLine(trimmed(secondName));
    cursor.printEmptyLine();
    cursor.setUnderline(true);
    cursor.printEmptyLine();
    cursor.setX(offsets.cimzett_bal);
    cursor.printLine(trimmed(town).toUpper());
    cursor.setUnderline(false);
    cursor.setX(offsets.cimzett_bal);
    cursor.printLine(trimmed(street));
    cursor.printEmptyLine();
    cursor.setFontSize(18);
    cursor.setX(offsets.cimzett_bal);
    cursor.printLine(trimmed(postcode));
    cursor.setFontSize(8);
    cursor.printEmptyLine();
}

} // namespace EnvelopeRenderer
