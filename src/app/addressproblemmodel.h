#pragma once

#include "postcodes/addressbookcheck.h"

#include <QAbstractTableModel>

// The records the address-book check found, a row each: record number, name, town, postcode and
// the settlements the postcode serves (or why it serves none). The record number sorts as a
// number.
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

private:
    QList<AddressProblem> m_problems;
    // Each row's last column, made once: sorting by it compares these texts many times.
    QStringList m_findings;
};
