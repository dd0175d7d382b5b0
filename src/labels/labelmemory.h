#pragma once

#include "labels/labeltemplate.h"

#include <QPointF>
#include <QString>

// What the label dialog remembers from one job to the next, in the user's settings (never
// beside the data files): the product used last, and for each product where its partly used
// sheet goes on and the printer's feed correction. What it reads back is checked, as anyone can
// edit the file.
class LabelMemory {
public:
    // Corrections beyond this are taken for a mistake.
    static constexpr qreal largestCorrection = 20;

    explicit LabelMemory(const QString &path);
    // The file in the user's configuration folder.
    static QString defaultPath();
    // How a product is known: its brand and part.
    static QString key(const LabelTemplate &product);

    QString lastProduct() const;
    void setLastProduct(const LabelTemplate &product);
    // The label of the product's sheet to start at, from 0, below labelsPerSheet.
    int firstLabel(const LabelTemplate &product) const;
    void setFirstLabel(const LabelTemplate &product, int label);
    // Millimetres right and down.
    QPointF correction(const LabelTemplate &product) const;
    void setCorrection(const LabelTemplate &product, const QPointF &correction);

private:
    QString m_path;
};
