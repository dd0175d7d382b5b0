/*
 * Lays a label job out once and serves it. The constructor places every text's label with
 * LabelPlacement, sets each text with LabelTypesetter in the room inside its label, and keeps the
 * job, the placement and the set texts together in one shared Layout. The checks and the drawing
 * read that layout by text index, which is also the index into the placement's placed list.
 * pages() hands out one closure per sheet, each holding a copy of this object, so the layout lives
 * as long as the pages do; each closure moves the origin back to the paper's corner before
 * drawSheet draws.
 */
#include "labels/labelsheets.h"

#include "printing/typesetter.h"
#include "work/workprogress.h"

#include <QPainter>
#include <algorithm>

namespace {

// The room is the label moved by the feed correction, then shrunk by the text margin on every
// side. For example, a 70 × 37 mm label at (0, 0), with a correction of (1, 0.5) and a 2 mm
// margin, gives a room from (3, 2.5) to (69, 35.5).
QRectF roomOf(const LabelJob &job, const QRectF &label)
{
    const qreal margin = job.product.textMargin();
    return label.translated(job.correction).adjusted(margin, margin, -margin, -margin);
}

} // namespace

LabelSheets::LabelSheets(const LabelJob &job, WorkProgress *progress)
{
    // The layout is built whole before it is stored in m_layout. A cancelled run leaves fewer set
    // texts than job texts, which is why every later loop counts over set rather than texts.
    auto layout = std::make_shared<Layout>(
        Layout{job, LabelPlacement(job.product, job.firstLabel, job.texts.size()), {}});
    if (progress)
        progress->start(QStringLiteral("A címkék szövegének elrendezése"), job.texts.size(),
                        QStringLiteral("címke"));
    layout->set.reserve(job.texts.size());
    // placed[i] is read alongside texts[i], pairing each text with the label the placement gave
    // it.
    const QList<LabelPlacement::Placed> &placed = layout->placement.placed();
    for (qsizetype i = 0; i < job.texts.size(); ++i) {
        if (progress) {
            // Cancellation is checked before each text, so the texts set so far stay and the rest
            // are left unset.
            if (progress->isCancelled())
                break;
            progress->advance(i);
        }
        layout->set.append(LabelTypesetter::set(job.texts[i], roomOf(job, placed[i].rect).size()));
    }
    // The last advance reports every text done only when the run was not cancelled.
    if (progress && !progress->isCancelled())
        progress->advance(job.texts.size());
    m_layout = std::move(layout);
}

QRectF LabelSheets::room(qsizetype text) const
{
    return roomOf(m_layout->job, m_layout->placement.placed()[text].rect);
}

QList<qsizetype> LabelSheets::overflowing() const
{
    QList<qsizetype> texts;
    for (qsizetype i = 0; i < m_layout->set.size(); ++i) {
        if (!m_layout->set[i].fits)
            texts.append(i);
    }
    return texts;
}

QList<qsizetype> LabelSheets::outside(const PrintableArea &area) const
{
    // The printable rectangle and every room are both in millimetres from the paper's corner, so
    // they compare directly.
    const QRectF printable = area.rectMm(QPageLayout::Portrait);
    QList<qsizetype> texts;
    for (qsizetype i = 0; i < m_layout->set.size(); ++i) {
        const QRectF room = this->room(i);
        const auto &lines = m_layout->set[i].lines;
        const bool out = std::any_of(lines.begin(), lines.end(), [&](const PrintedLine &line) {
            // A cut text prints no further than its room; a line cut away whole prints nowhere.
            const QRectF printed = line.box.translated(room.topLeft()).intersected(room);
            // An empty intersection means the line was cut away whole and prints nothing.
            // Otherwise, any printed part reaching past the printable rectangle flags the text.
            return !printed.isEmpty() && !printable.contains(printed);
        });
        if (out)
            texts.append(i);
    }
    return texts;
}

void LabelSheets::drawSheet(QPainter &painter, int sheet) const
{
    // The typesetter supplies the device's dots per millimetre, which turn the millimetre
    // positions into the painter's device units.
    const Typesetter type(painter.device());
    const auto toDevice = [&](const QPointF &mm) {
        return QPointF(mm.x() * type.dotsPerMmX(), mm.y() * type.dotsPerMmY());
    };
    const QList<LabelPlacement::Placed> &placed = m_layout->placement.placed();
    for (qsizetype i = 0; i < m_layout->set.size(); ++i) {
        if (placed[i].sheet != sheet)
            continue;
        const QRectF room = this->room(i);
        const LabelTypesetter::SetText &set = m_layout->set[i];
        // Saving and restoring keeps one text's clip and font from carrying over to the next text.
        painter.save();
        // Only an overflowing text is clipped to its room, which cuts it at the text margin; a
        // fitting text already stays inside its room.
        if (!set.fits)
            painter.setClipRect(QRectF(toDevice(room.topLeft()), toDevice(room.bottomRight())));
        for (const PrintedLine &line : set.lines) {
            painter.setFont(line.font);
            // The line box's top plus its ascent gives the baseline that drawText places the text
            // on.
            painter.drawText(
                toDevice(room.topLeft() + line.box.topLeft() + QPointF(0, line.ascent)), line.text);
        }
        painter.restore();
    }
}

QList<PrintPage> LabelSheets::pages(const PrintableArea &area) const
{
    const QMarginsF margins = area.margins(QPageLayout::Portrait);
    QList<PrintPage> pages;
    for (int sheet = 0; sheet < m_layout->placement.sheets(); ++sheet) {
        // The closure captures a copy of this object, which shares the layout through the shared
        // pointer. The page can therefore still be drawn after the LabelSheets that made it is
        // gone.
        pages.append({QPageLayout::Portrait, [sheets = *this, sheet, margins](QPainter &painter) {
                          // The page printer puts the origin at the printable area's corner.
                          const QPaintDevice *device = painter.device();
                          painter.save();
                          // The margins are treated as points and turned into device units by dpi
                          // / 72. For example, an 18 pt left margin at 600 dpi moves the origin
                          // 150 units left.
                          painter.translate(-margins.left() * device->logicalDpiX() / 72.0,
                                            -margins.top() * device->logicalDpiY() / 72.0);
                          sheets.drawSheet(painter, sheet);
                          painter.restore();
                      }});
    }
    return pages;
}
