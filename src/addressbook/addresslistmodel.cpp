/*
 * Exposes address rows to Qt views. The display text is built by ListLine from the name and record
 * number, and the bare number is given under RecordNumberRole.
 */
#include "addressbook/addresslistmodel.h"

#include "addressbook/listline.h"

void AddressListModel::setRows(ListedAddresses rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int AddressListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children, so any valid parent gets zero rows.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant AddressListModel::data(const QModelIndex &index, int role) const
{
    // An index past the rows, for example one held across a reset, yields an empty QVariant.
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const ListedAddress &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return ListLine::of(row.name, row.recordNumber);
    case RecordNumberRole:
        return row.recordNumber;
    default:
        return QVariant();
    }
}
