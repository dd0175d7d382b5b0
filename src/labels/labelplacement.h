#pragma once

#include "labels/labeltemplate.h"

#include <QList>
#include <QRectF>

// Where each of a job's labels goes: label after label of the product's sheets, starting at a
// chosen label of the first sheet (the ones before it are used already), on as many sheets as
// it takes.
class LabelPlacement {
public:
    struct Placed {
        // From 0.
        int sheet = 0;
        // The label's place on its sheet, in print order, from 0.
        int label = 0;
        // Millimetres from the paper's top left corner.
        QRectF rect;
    };

    // firstLabel counts from 0 and is taken modulo the labels of a sheet.
    LabelPlacement(const LabelTemplate &product, int firstLabel, int count);

    const QList<Placed> &placed() const { return m_placed; }
    int sheets() const;
    // Where the next job starts: the label after the last one used, on a fresh sheet when this
    // one ended a sheet.
    int nextFirstLabel() const;

private:
    QList<Placed> m_placed;
    int m_labelsPerSheet = 0;
    int m_nextFirstLabel = 0;
};
