#pragma once

#include <QStyledItemDelegate>

// Draws the lines of an address list as the style does, each as wide as the widest line, so that
// no line is cut short with an ellipsis and its record number always shows. The list gives every
// line the size of its first one, which is quick for long lists but would cut the wider lines.
class AddressLineDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The width, in pixels, of the widest line's text.
    void setTextWidth(int width) { m_textWidth = width; }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int m_textWidth = 0;
};
