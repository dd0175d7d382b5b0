#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// Keeps the remembered list order of an address book from one run of the program to the next,
// in the user's cache folder (never beside the data files), so that the first full list after
// start need not sort the whole book again. What it gives back is a claim, not a fact: the list
// order uses it only where the book's names still match, as it does with the order it remembers
// in memory. A store that cannot be read or written is simply not used.
class ListOrderStore {
public:
    // The store of the address book file of that name in the current directory.
    explicit ListOrderStore(const QString &addressBookFileName);

    struct Order {
        // The name fields of every whole record, back to back, when the order was made.
        QByteArray names;
        // Every record number, in list order.
        std::vector<qint64> records;
    };

    // The stored order, when there is one made by this version of the program and it is whole:
    // every record number of its names exactly once.
    std::optional<Order> load() const;
    void save(const Order &order) const;

    QString path() const { return m_path; }

private:
    QString m_path;
};
