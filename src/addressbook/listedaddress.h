#pragma once

#include <QList>
#include <QString>

// A row of an address list: the record it stands for and its name as the list shows it (the
// stored name, all of its field's characters), so that the record can be checked against the row
// before anything is done with it.
struct ListedAddress {
    qint64 recordNumber = 0;
    QString name;

    friend bool operator==(const ListedAddress &, const ListedAddress &) = default;
};

using ListedAddresses = QList<ListedAddress>;
