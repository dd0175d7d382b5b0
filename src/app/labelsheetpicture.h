#pragma once

#include "labels/labeltemplate.h"

#include <QWidget>

// A picture of a product's sheet in which the user picks the first free label of a partly used
// sheet: by a click on it, or with the keys (the arrows to the next label across or in the row
// below, Home and End to the first and last). The labels before it are shown as used.
class LabelSheetPicture : public QWidget {
    Q_OBJECT

public:
    explicit LabelSheetPicture(QWidget *parent = nullptr);

    void setProduct(const LabelTemplate &product);
    int firstLabel() const { return m_firstLabel; }
    void setFirstLabel(int label);

    QSize sizeHint() const override;

signals:
    void firstLabelChanged(int label);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Millimetres of the sheet to pixels of the widget, the sheet centred.
    QTransform sheetToWidget() const;
    // The label in the same column one row down (1) or up (-1), or the first label itself at
    // the sheet's edge.
    int labelInRow(int rowsDown) const;

    LabelTemplate m_product;
    QList<QRectF> m_labels;
    int m_firstLabel = 0;
};
