/*
 * Derives a product's sheet from its grid layouts: the number of labels, each label's rectangle in
 * print order, and the paper's size in millimetres.
 */
#include "labels/labeltemplate.h"

int LabelTemplate::labelsPerSheet() const
{
    int count = 0;
    for (const Layout &layout : layouts)
        count += layout.columns * layout.rows;
    return count;
}

QList<QRectF> LabelTemplate::labels() const
{
    QList<QRectF> rects;
    for (const Layout &layout : layouts) {
        for (int row = 0; row < layout.rows; ++row) {
            for (int column = 0; column < layout.columns; ++column) {
                // For example, column 2, row 1 of a layout starting at (5, 10) with a 70 × 37 mm
                // step has its corner at (145, 47).
                const QPointF corner = layout.first + QPointF(column * layout.step.width(),
                                                              row * layout.step.height());
                rects.append(QRectF(corner, labelSize));
            }
        }
    }
    return rects;
}

QSizeF LabelTemplate::paperSize() const
{
    // Any paper other than "A4" is taken as US Letter, 215.9 × 279.4 mm.
    return paper == QStringLiteral("A4") ? QSizeF(210, 297) : QSizeF(215.9, 279.4);
}
