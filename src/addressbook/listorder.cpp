/*
 * Puts record numbers into list order and caches the whole book's order, keyed by the exact name
 * bytes it was made from. On its first call, sorted loads any stored order. After that it reuses
 * the cache when the names are byte-equal, merges in appended records when the cached names are a
 * prefix of the new ones, and otherwise sorts afresh. Only whole-book results are remembered and
 * saved. The single comparison used in merging and the full sort apply the same rule, so merged
 * and fresh orders agree.
 */
#include "addressbook/listorder.h"

#include "addressbook/addressrecord.h"
#include "files/codepage.h"

#include <algorithm>

namespace {

// The name of record n as text, without the spaces that pad its field.
QString nameOf(const QByteArray &names, qint64 n)
{
    // Records count from 1, so record n's field starts at (n-1) * nameWidth; with a width of w,
    // record 3 starts at byte 2w.
    QByteArrayView field =
        QByteArrayView(names).sliced((n - 1) * AddressRecord::nameWidth, AddressRecord::nameWidth);
    while (field.endsWith(' '))
        field.chop(1);
    return CodePage::decode(field);
}

// Compares numbers as text, so "10" comes before "9" because '1' sorts before '9'.
bool numberTextBefore(qint64 a, qint64 b)
{
    return QString::number(a) < QString::number(b);
}

QCollator hungarianCollator()
{
    // The full sorts and the single comparisons made while merging both use this case-insensitive
    // Hungarian collator.
    QCollator collator(QLocale(QLocale::Hungarian, QLocale::Hungary));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// Each record's sort key is computed once, so std::sort compares keys rather than collating the
// same strings again.
struct SortEntry {
    QCollatorSortKey nameKey;
    qint64 record;
};

} // namespace

ListOrder::ListOrder()
    : m_collator(hungarianCollator())
{
}

ListOrder::ListOrder(const ListOrderStore &store)
    : m_collator(hungarianCollator())
    , m_store(store)
{
}

std::vector<qint64> ListOrder::sorted(const QByteArray &names, const std::vector<qint64> &records)
{
    // The store is read at most once for each ListOrder, on the first call, even when it holds
    // nothing usable.
    if (m_store && !m_storeRead) {
        m_storeRead = true;
        if (std::optional<ListOrderStore::Order> stored = m_store->load()) {
            m_names = std::move(stored->names);
            m_order = std::move(stored->records);
        }
    }
    const qint64 recordCount = names.size() / AddressRecord::nameWidth;
    // Only the number of requested records is checked, so a request that names every record counts
    // as the whole book.
    const bool wholeBook = static_cast<qint64>(records.size()) == recordCount;
    if (names == m_names) {
        if (wholeBook)
            return m_order;
        // The wanted flags are indexed by record number, and slot 0 is unused. Filtering the
        // cached order through them keeps list order without sorting again.
        std::vector<bool> wanted(recordCount + 1);
        for (qint64 n : records)
            wanted[n] = true;
        std::vector<qint64> picked;
        picked.reserve(records.size());
        std::copy_if(m_order.begin(), m_order.end(), std::back_inserter(picked),
                     [&](qint64 n) { return wanted[n]; });
        return picked;
    }
    // A partial request over a changed book is sorted on its own and is neither remembered nor
    // saved.
    if (!wholeBook)
        return sortedAfresh(names, records);

    std::vector<qint64> order;
    // When the cached names are a prefix of the new ones, the old records are unchanged and only
    // new numbers follow them. For example, going from 100 to 103 records inserts 101, 102 and 103
    // one at a time, each after every entry that does not come after it. This needs the cached
    // order to be sorted by the same before rule.
    if (!m_names.isEmpty() && names.startsWith(m_names)) {
        // m_order is left moved-from until remember stores the merged order.
        order = std::move(m_order);
        for (qint64 n = m_names.size() / AddressRecord::nameWidth + 1; n <= recordCount; ++n) {
            const auto place =
                std::upper_bound(order.begin(), order.end(), n,
                                 [&](qint64 a, qint64 b) { return before(names, a, b); });
            order.insert(place, n);
        }
    } else {
        order = sortedAfresh(names, records);
    }
    remember(names, std::move(order));
    return m_order;
}

void ListOrder::remember(const QByteArray &names, std::vector<qint64> order)
{
    m_names = names;
    m_order = std::move(order);
    if (m_store)
        m_store->save({m_names, m_order});
}

std::vector<qint64> ListOrder::sortedAfresh(const QByteArray &names,
                                            const std::vector<qint64> &records) const
{
    std::vector<SortEntry> entries;
    entries.reserve(records.size());
    for (qint64 n : records)
        entries.push_back({m_collator.sortKey(nameOf(names, n)), n});
    std::sort(entries.begin(), entries.end(), [](const SortEntry &a, const SortEntry &b) {
        const int byName = a.nameKey.compare(b.nameKey);
        // Equal names fall back to the record number as text, which gives distinct numbers a
        // strict order.
        return byName != 0 ? byName < 0 : numberTextBefore(a.record, b.record);
    });
    std::vector<qint64> order;
    order.reserve(entries.size());
    for (const SortEntry &entry : entries)
        order.push_back(entry.record);
    return order;
}

bool ListOrder::before(const QByteArray &names, qint64 a, qint64 b) const
{
    // Applies the same rule as the full sort's comparator, but collates the two strings directly
    // because a merge compares only a few records.
    const int byName = m_collator.compare(nameOf(names, a), nameOf(names, b));
    return byName != 0 ? byName < 0 : numberTextBefore(a, b);
}
