#pragma once

#include "postcodes/addressbookcheck.h"

#include <QAbstractTableModel>

// The records the address-book check found, a row each: record number, name, town, postcode and
// the settlements the postcode serves (or why it serves none). Each row carries its record number
// under AddressListModel::RecordNumberRole, as the address lists' rows do. It sorts itself: the
// record number as a number, the texts in Hungarian alphabetical order whatever the system's
// language, ties in record order.
class AddressProblemModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { RecordNumber, Name, Town, Postcode, Settlements, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setProblems(QList<AddressProblem> problems);
    const AddressProblem &problem(int row) const { return m_problems.at(row); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    // The rows' texts in a column, as shown.
    QString text(int row, int column) const;

    QList<AddressProblem> m_problems;
    // Each row's last column, made once: sorting by it compares these texts many times.
    QStringList m_findings;
};
