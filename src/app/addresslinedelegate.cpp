#include "app/addresslinedelegate.h"

QSize AddressLineDelegate::sizeHint(const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    const QSize own = QStyledItemDelegate::sizeHint(option, index);
    // The style's room around the text stays as it is for this line.
    const int textWidth = option.fontMetrics.horizontalAdvance(index.data().toString());
    return {std::max(own.width(), own.width() - textWidth + m_textWidth), own.height()};
}
