#include "enveloperenderer.h"

#include "envelopetype.h"
#include "textfields.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

namespace EnvelopeRenderer {

namespace {

constexpr qreal millimetresPerInch = 25.4;

// A line printer on a page: each printed line starts at the current position, and afterwards
// the position returns to the left edge one line lower, by the line height of the font in
// effect.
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
    }

    void setFontSize(qreal points) { m_font.setPointSizeF(points); }
    void setUnderline(bool on) { m_font.setUnderline(on); }
    void setX(qreal millimetres) { m_x = millimetres * m_dotsPerMmX; }
    void setY(qreal millimetres) { m_y = millimetres * m_dotsPerMmY; }

    void printLine(const QString &text)
    {
        const QFontMetricsF metrics(m_font, m_painter.device());
        if (!text.isEmpty()) {
            m_painter.setFont(m_font);
            m_painter.drawText(QPointF(m_x, m_y + metrics.ascent()), text);
        }
        m_x = 0;
        m_y += metrics.lineSpacing();
    }
    void printEmptyLine() { printLine(QString()); }

private:
    QPainter &m_painter;
    qreal m_dotsPerMmX;
    qreal m_dotsPerMmY;
    QFont m_font;
    qreal m_x = 0;
    qreal m_y = 0;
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
    const auto trimmed = [](const QString &text) {
        return TextFields::trimSpaces(text);
    };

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
