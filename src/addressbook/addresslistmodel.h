#pragma once

#include "addressbook/listedaddress.h"

#include <QAbstractListModel>

// The rows of an address list. A row shows as its list line (see ListLine) and carries its record
// number under RecordNumberRole, which is where views and commands take it from.
class AddressListModel : public QAbstractListModel {
    Q_OBJECT

public:
    // The record number of a row, under this role in every model of address rows.
    static constexpr int RecordNumberRole = Qt::UserRole + 1;

    using QAbstractListModel::QAbstractListModel;

    void setRows(ListedAddresses rows);
    const ListedAddresses &rows() const { return m_rows; }
    const ListedAddress &row(int row) const { return m_rows.at(row); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    ListedAddresses m_rows;
};
