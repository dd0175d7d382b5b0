#pragma once

#include "addressbook/listorderstore.h"

#include <QByteArray>
#include <QCollator>
#include <optional>
#include <vector>

// The order of the two address lists: Hungarian alphabetical order of the names without regard
// to letter case; records whose names are equal are ordered by the text of their record numbers,
// so 10 comes before 9.
//
// Sorting a large address book by Hungarian collation is the costly part of a listing, so the
// order of the whole book is remembered from one full listing to the next: an unchanged book is
// not sorted again, records appended since are merged in, and a search over an unchanged book
// picks its matches out of the remembered order. With a store, the order is remembered from one
// run of the program to the next as well, and checked against the book in the same way.
class ListOrder {
public:
    ListOrder();
    explicit ListOrder(const ListOrderStore &store);

    // The given record numbers (ascending) in list order. names holds the name fields of every
    // whole record of the book, back to back. A full listing (all records) is remembered.
    std::vector<qint64> sorted(const QByteArray &names, const std::vector<qint64> &records);

private:
    std::vector<qint64> sortedAfresh(const QByteArray &names,
                                     const std::vector<qint64> &records) const;
    bool before(const QByteArray &names, qint64 a, qint64 b) const;
    void remember(const QByteArray &names, std::vector<qint64> order);

    QCollator m_collator;
    QByteArray m_names;
    std::vector<qint64> m_order;
    std::optional<ListOrderStore> m_store;
    bool m_storeRead = false;
};
