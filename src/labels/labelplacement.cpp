/*
 * Places a job's labels one after another from a starting label, over as many sheets as needed.
 */
#include "labels/labelplacement.h"

LabelPlacement::LabelPlacement(const LabelTemplate &product, int firstLabel, int count)
    : m_labelsPerSheet(product.labelsPerSheet())
{
    if (m_labelsPerSheet <= 0)
        return;
    const QList<QRectF> labels = product.labels();
    // Brings any first label into the sheet: with 24 labels, -1 gives 23 and 25 gives 1.
    const int start = ((firstLabel % m_labelsPerSheet) + m_labelsPerSheet) % m_labelsPerSheet;
    for (int i = 0; i < count; ++i) {
        const int position = start + i;
        const int label = position % m_labelsPerSheet;
        // With 24 labels, start 22 and count 5, labels 22, 23, 0, 1, 2 land on sheets 0, 0, 1, 1,
        // 1, and the next job starts at 3.
        m_placed.append({position / m_labelsPerSheet, label, labels[label]});
    }
    m_nextFirstLabel = (start + count) % m_labelsPerSheet;
}

int LabelPlacement::sheets() const
{
    return m_placed.isEmpty() ? 0 : m_placed.last().sheet + 1;
}

int LabelPlacement::nextFirstLabel() const
{
    return m_nextFirstLabel;
}
