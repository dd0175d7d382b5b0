/*
 * Lays out the envelope's text with LineSetter and draws or measures it. setLines is the single
 * layout pass: it places the sender lines and then the recipient block in millimetres, moved down
 * by the type's vertical shift for a page printed from the printable area's corner, and by zero
 * for a fed envelope. lines and both linesOutside measure. draw and drawFed paint, and drawFed
 * maps the envelope onto the sheet through FeedGeometry's transform. page and fedPage wrap the
 * drawing in PrintPage closures that hold their own copy of the envelope.
 */
#include "printing/enveloperenderer.h"

#include "envelope/envelopetype.h"
#include "files/fieldtext.h"
#include "printersetup/feedgeometry.h"
#include "printing/typesetter.h"

#include <QPainter>

namespace EnvelopeRenderer {

namespace {

// Sets lines one below the other like a line printer: each line starts at the current position,
// and afterwards the position returns to the left edge one line lower, by the line height of the
// font in effect.
class LineSetter {
public:
    // The serif style hint lets font matching fall back to a serif face when the named family and
    // its substitutes are missing.
    LineSetter(const QPaintDevice *device, bool withWidths)
        : m_typesetter(device)
        , m_withWidths(withWidths)
        , m_font(fontFamily)
    {
        m_font.setStyleHint(QFont::Serif);
        m_font.setItalic(false);
    }

    void setFontSize(qreal points) { m_font.setPointSizeF(points); }
    void setUnderline(bool on) { m_font.setUnderline(on); }
    void setX(qreal millimetres) { m_position.setX(millimetres); }
    void setY(qreal millimetres) { m_position.setY(millimetres); }

    // Every line, empty or not, is measured so that it advances the position by its own font's
    // line spacing.
    void printLine(const QString &text)
    {
        const Typesetter::LineMeasures measures = m_typesetter.line(m_font, text, m_withWidths);
        // Empty text takes its room but is not recorded, so callers never get a line that prints
        // nothing.
        if (!text.isEmpty()) {
            m_lines.append({text, m_font,
                            QRectF(m_position, QSizeF(measures.width, measures.height)),
                            measures.ascent});
        }
        // X goes back to 0 after each line, so the caller must set X again before every line that
        // prints. Empty lines need no X.
        m_position = {0, m_position.y() + measures.lineSpacing};
    }
    void printEmptyLine() { printLine(QString()); }

    QList<PrintedLine> lines() const { return m_lines; }

private:
    Typesetter m_typesetter;
    bool m_withWidths;
    QFont m_font;
    QPointF m_position;
    QList<PrintedLine> m_lines;
};

} // namespace

void registerFontSubstitutes()
{
    QFont::insertSubstitutions(fontFamily, QStringList{QStringLiteral("Times New Roman"),
                                                       QStringLiteral("Liberation Serif")});
}

namespace {

// The lines of the envelope, with their widths when asked, the blocks moved down by the shift.
QList<PrintedLine> setLines(const EnvelopePage &page, const QPaintDevice *device, bool withWidths,
                            int shift)
{
    // This static initialiser runs registerFontSubstitutes once per process before the first
    // layout, and C++ guarantees it runs only once even when threads race.
    static const bool substitutesRegistered = (registerFontSubstitutes(), true);
    Q_UNUSED(substitutesRegistered);
    const EnvelopeOffsets &offsets = page.offsets;
    const auto trimmed = FieldText::trimmed;

    LineSetter setter(device, withWidths);
    setter.setFontSize(10);
    // With a shift of 5 and senderTop of 10, the first sender line's top is at 15 mm. Each
    // following line sits one 10-point line spacing lower.
    setter.setY(shift + offsets.senderTop);
    for (const QString &line : page.sender) {
        setter.setX(offsets.senderLeft);
        setter.printLine(trimmed(line));
    }

    // The binding follows the recipient array's order: name, second name, town, street, postcode.
    const auto &[name, secondName, town, street, postcode] = page.recipient;
    setter.setFontSize(14);
    setter.setY(shift + offsets.recipientTop);
    setter.setX(offsets.recipientLeft);
    setter.printLine(trimmed(name));
    setter.setX(offsets.recipientLeft);
    setter.printLine(trimmed(secondName));
    setter.printEmptyLine();
    // Underline is turned on over an empty line, so it is in effect only for the town line and is
    // turned off again before the street.
    setter.setUnderline(true);
    setter.printEmptyLine();
    setter.setX(offsets.recipientLeft);
    setter.printLine(trimmed(town).toUpper());
    setter.setUnderline(false);
    setter.setX(offsets.recipientLeft);
    setter.printLine(trimmed(street));
    setter.printEmptyLine();
    // The postcode is set in 18-point type, and its line's box and ascent follow that size.
    setter.setFontSize(18);
    setter.setX(offsets.recipientLeft);
    setter.printLine(trimmed(postcode));
    setter.setFontSize(8);
    setter.printEmptyLine();
    return setter.lines();
}

int shiftOf(const EnvelopePage &page)
{
    return EnvelopeType::byNumber(page.envelopeType).verticalShiftMm;
}

// Drawn in the device's own units, as a line needs no width to be drawn: a job of many envelopes
// neither sets each text twice nor scales the painter for every line.
void drawLines(QPainter &painter, const EnvelopePage &page, int shift)
{
    // Positions are turned from millimetres into device units by the device's dots per millimetre.
    // If dotsPerMmX were 10, a line at left 20 mm would be drawn at x 200. The baseline is the
    // box's top plus the ascent.
    const Typesetter type(painter.device());
    for (const PrintedLine &line : setLines(page, painter.device(), false, shift)) {
        painter.setFont(line.font);
        painter.drawText(QPointF(line.box.left() * type.dotsPerMmX(),
                                 (line.box.top() + line.ascent) * type.dotsPerMmY()),
                         line.text);
    }
}

} // namespace

QList<PrintedLine> lines(const EnvelopePage &page, const QPaintDevice *device)
{
    return setLines(page, device, true, shiftOf(page));
}

void draw(QPainter &painter, const EnvelopePage &page)
{
    drawLines(painter, page, shiftOf(page));
}

void drawFed(QPainter &painter, const EnvelopePage &page, const FeedGeometry &geometry)
{
    const Typesetter type(painter.device());
    // toDevice scales millimetres to device units. The composite first takes device units back to
    // millimetres, then applies envelopeToSheet, then scales forward again, so drawLines can keep
    // drawing in device units. Passing true combines this with the painter's existing transform.
    const QTransform toDevice = QTransform::fromScale(type.dotsPerMmX(), type.dotsPerMmY());
    // save and restore keep the feed transform from leaking into whatever the painter draws next.
    painter.save();
    painter.setTransform(toDevice.inverted() * geometry.envelopeToSheet() * toDevice, true);
    // A fed envelope gets no vertical shift, because the geometry already places it on the sheet.
    drawLines(painter, page, 0);
    painter.restore();
}

PrintPage fedPage(const EnvelopePage &envelope, const FeedGeometry &geometry)
{
    // A fed page is always portrait, because the geometry draws the envelope onto the upright
    // sheet. The closure copies the envelope and geometry, so it outlives the caller's lists.
    return {QPageLayout::Portrait,
            [envelope, geometry](QPainter &painter) { drawFed(painter, envelope, geometry); },
            true};
}

QList<PrintedLine> fedLines(const EnvelopePage &page, const FeedGeometry &geometry,
                            const QPaintDevice *device)
{
    QList<PrintedLine> placed = setLines(page, device, true, 0);
    for (PrintedLine &line : placed)
        line.box = geometry.envelopeToSheet().mapRect(line.box);
    return placed;
}

QList<PrintedLine> linesOutside(const EnvelopePage &page, const FeedGeometry &geometry,
                                const PrintableArea &area)
{
    const QRectF printable = area.rectMm(QPageLayout::Portrait);
    const QRectF envelope = geometry.envelopeOnSheet();
    // Lines are measured at the high printer resolution, so their widths match a printer's rather
    // than the screen's.
    QList<PrintedLine> outside = fedLines(page, geometry, Typesetter::printerResolution());
    outside.removeIf([&](const PrintedLine &line) {
        // A line is reported unless it lies wholly inside both the printable area and the
        // envelope. A line inside the envelope but across the printable edge is still reported.
        return printable.contains(line.box) && envelope.contains(line.box);
    });
    return outside;
}

PrintPage page(const EnvelopePage &envelope)
{
    // The page takes its orientation from the envelope type, and the unshifted layout is drawn
    // from the printable area's corner.
    return {EnvelopeType::byNumber(envelope.envelopeType).orientation,
            [envelope](QPainter &painter) {
                draw(painter, envelope);
            }};
}

QList<PrintPage> pages(const QList<EnvelopePage> &envelopes)
{
    QList<PrintPage> printPages;
    printPages.reserve(envelopes.size());
    for (const EnvelopePage &envelope : envelopes)
        printPages.append(page(envelope));
    return printPages;
}

QList<PrintedLine> linesOutside(const EnvelopePage &page, const PrintableArea &area)
{
    // The rectangle starts at 0,0 because unfed layout is measured from the printable area's
    // corner. Its size follows the type's orientation, so a landscape type checks against the
    // transposed area.
    const QRectF printable(QPointF(0, 0),
                           area.sizeMm(EnvelopeType::byNumber(page.envelopeType).orientation));
    QList<PrintedLine> outside = lines(page, Typesetter::printerResolution());
    outside.removeIf([&](const PrintedLine &line) { return printable.contains(line.box); });
    return outside;
}

} // namespace EnvelopeRenderer
