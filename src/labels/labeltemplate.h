#pragma once

#include <QList>
#include <QRectF>
#include <QString>

// One label product as the label template database describes it: a sheet of rectangular (or
// rounded-rectangle) labels on A4 or Letter paper, every length in millimetres from the paper's
// top left corner.
struct LabelTemplate {
    // Labels laid out in a grid: columns × rows, the first one's corner at `first`, each next one
    // `step` further right or down.
    struct Layout {
        int columns = 0;
        int rows = 0;
        QPointF first;
        QSizeF step;
    };

    QString brand;
    QString part;
    QString description;
    // "A4" or "US-Letter".
    QString paper;
    QSizeF labelSize;
    double cornerRadius = 0;
    // The label's own margin that nothing printed should enter, as the database gives it.
    double markupMargin = 0;
    QList<Layout> layouts;

    // Where the database gives no markup margin, text keeps this far from the die-cut edge, so
    // that a printer's small feed error does not cut its first letters.
    static constexpr double smallestTextMargin = 2;

    int labelsPerSheet() const;
    // How far text keeps from the label's edges: the markup margin, or the smallest text margin
    // where the database gives none.
    double textMargin() const { return markupMargin > 0 ? markupMargin : smallestTextMargin; }
    // Every label on the sheet in print order: layout by layout, row by row, left to right.
    QList<QRectF> labels() const;
    // The paper's size in millimetres.
    QSizeF paperSize() const;
};
