#pragma once

#include <QByteArray>
#include <QCollator>
#include <vector>

// The order of the two address lists: Hungarian alphabetical order of the names without regard
// to letter case; records whose names are equal are ordered by the text of their record numbers,
// so 10 comes before 9.
//
// Sorting a large address book by Hungarian collation is the costly part of a listing, so the
// order of the whole book is remembered from one full listing to the next: an unchanged book is
// not sorted again, records appended since are merged in, and a search over an unchanged book
// picks its matches out of the remembered order.
class ListOrder {
public:
    ListOrder();

    // The given record numbers (ascending) in list order. names holds the name fields of every
    // whole record of the book, back to back. A full listing (all records) is remembered.
    std::vector<qint64> sorted(const QByteArray &names, const std::vector<qint64> &records);

private:
    std::vector<qint64> sortedAfresh(const QByteArray &names,
                                     const std::vector<qint64> &records) const;
    bool before(const QByteArray &names, qint64 a, qint64 b) const;

    QCollator m_collator;
    QByteArray m_names;
    std::vector<qint64> m_order;
};
