/*
 * Builds the printable test page for one product. page() captures the product, the feed correction
 * and the printable area's corner, and the page's closure shifts the painter so that draw() can
 * count from the paper's corner. draw() outlines each label moved by the correction, marks its
 * top-left corner with a cross and its print-order number, and then writes the product and the
 * correction as two lines near the printable corner.
 */
#include "labels/labeltestsheet.h"

#include "printing/millimetrepainter.h"

#include <QLocale>
#include <QPainter>

namespace LabelTestSheet {

namespace {

QFont sheetFont(qreal points)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    return font;
}

void draw(QPainter &painter, const LabelTemplate &product, const QPointF &correction,
          const QPointF &printableCorner)
{
    MillimetrePainter millimetres(painter);
    QPen pen(Qt::black);
    pen.setWidthF(0.15);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QFont numbers = sheetFont(6);
    const QList<QRectF> labels = product.labels();
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const QRectF label = labels[i].translated(correction);
        // The corner radius is zero for plain rectangles, and drawRoundedRect then draws square
        // corners.
        painter.drawRoundedRect(label, product.cornerRadius, product.cornerRadius);
        const QPointF corner = label.topLeft();
        // Each arm reaches crossArm millimetres from the corner, so the cross is 6 mm across in
        // each direction and still shows against the die-cut corner when the feed is off by a few
        // millimetres.
        painter.drawLine(corner - QPointF(crossArm, 0), corner + QPointF(crossArm, 0));
        painter.drawLine(corner - QPointF(0, crossArm), corner + QPointF(0, crossArm));
        // The numbers count from 1 in the order that labels() returns the labels.
        millimetres.drawText(corner + QPointF(1, 1), QString::number(i + 1), numbers);
    }
    // The correction is written in the user's locale with one decimal place.
    const QString correctionText = QStringLiteral("%1 mm jobbra, %2 mm lefelé")
                                       .arg(QLocale().toString(correction.x(), 'f', 1),
                                            QLocale().toString(correction.y(), 'f', 1));
    const QFont font = sheetFont(7);
    // The caption starts 8 mm inside the printable corner, so it falls where the printer can
    // print.
    const QPointF at = printableCorner + QPointF(8, 8);
    millimetres.drawText(at,
                         QStringLiteral("Próbanyomat: %1 %2, igazítás: %3.")
                             .arg(product.brand, product.part, correctionText),
                         font);
    // The second line goes one line height lower, measured for the same font as the first.
    millimetres.drawText(at + QPointF(0, millimetres.typesetter().height(font)),
                         QStringLiteral("Sima papírra nyomtatva, a címkeív mögé tartva mutatja, "
                                        "hová nyomtat a nyomtató."),
                         font);
}

} // namespace

PrintPage page(const LabelTemplate &product, const QPointF &correction, const PrintableArea &area)
{
    const QPointF printableCorner = area.rectMm(QPageLayout::Portrait).topLeft();
    return {QPageLayout::Portrait, [product, correction, printableCorner](QPainter &painter) {
                // The page printer puts the origin at the printable area's corner; the labels
                // count from the paper's.
                const Typesetter type(painter.device());
                painter.save();
                // The dots per millimetre come from the page's own device, so the shift matches
                // the printer's resolution.
                painter.translate(-printableCorner.x() * type.dotsPerMmX(),
                                  -printableCorner.y() * type.dotsPerMmY());
                draw(painter, product, correction, printableCorner);
                painter.restore();
            }};
}

} // namespace LabelTestSheet
