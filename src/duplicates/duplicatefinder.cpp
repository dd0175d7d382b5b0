#include "duplicates/duplicatefinder.h"

#include "duplicates/duplicatekeys.h"
#include "work/workprogress.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <numeric>

namespace {

// At most this many edits apart, the letters of the whole name counted.
int editsAllowed(qsizetype letters)
{
    return letters >= 10 ? 2 : 1;
}

// Whether a and b are at most `most` edits apart (letters added, left out or changed).
bool withinEdits(const QString &a, const QString &b, int most)
{
    if (std::abs(a.size() - b.size()) > most)
        return false;
    QList<int> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        int best = row[0];
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            row[j] = std::min(
                {row[j] + 1, row[j - 1] + 1, diagonal + (a.at(i - 1) == b.at(j - 1) ? 0 : 1)});
            diagonal = above;
            best = std::min(best, row[j]);
        }
        if (best > most)
            return false;
    }
    return row[b.size()] <= most;
}

// Groups joined pair by pair.
class Groups {
public:
    explicit Groups(qsizetype count)
        : m_parent(count)
    {
        std::iota(m_parent.begin(), m_parent.end(), 0);
    }
    qsizetype root(qsizetype i)
    {
        while (m_parent[i] != i)
            i = m_parent[i] = m_parent[m_parent[i]];
        return i;
    }
    void join(qsizetype a, qsizetype b)
    {
        const qsizetype ra = root(a);
        const qsizetype rb = root(b);
        if (ra != rb)
            m_parent[std::max(ra, rb)] = std::min(ra, rb);
    }

private:
    QList<qsizetype> m_parent;
};

} // namespace

namespace DuplicateFinder {

bool namesAlike(const QStringList &a, const QStringList &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QStringList &shorter = a.size() <= b.size() ? a : b;
    const QStringList &longer = a.size() <= b.size() ? b : a;
    // One the other with words more, in the same order.
    qsizetype at = 0;
    for (const QString &word : longer) {
        if (at < shorter.size() && word == shorter[at])
            ++at;
    }
    if (at == shorter.size() && shorter.size() >= 2)
        return true;
    const QString first = a.join(u' ');
    const QString second = b.join(u' ');
    return withinEdits(first, second, editsAllowed(std::min(first.size(), second.size())));
}

QList<QList<qsizetype>> groups(const QList<AddressRecord> &records, WorkProgress *progress)
{
    if (progress)
        progress->start(QStringLiteral("A címek összevetése"), records.size(),
                        QStringLiteral("cím"));
    QList<DuplicateKeys> keys;
    keys.reserve(records.size());
    Groups joined(records.size());
    // The first entry of each name in each town, which the next ones join.
    QHash<QString, qsizetype> firstOfName;
    firstOfName.reserve(records.size());
    // Each entry with a house number by its address, sorted below so that one address's
    // entries lie together.
    QList<std::pair<QString, qsizetype>> byAddress;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (progress && i % 4096 == 0) {
            if (progress->isCancelled())
                return {};
            progress->advance(i);
        }
        keys.append(DuplicateKeys::of(records[i]));
        const DuplicateKeys &key = keys.last();
        if (key.nameWords.isEmpty() || key.town.isEmpty())
            continue;
        const QString nameInTown = key.name() + u'\n' + key.town;
        if (const auto first = firstOfName.constFind(nameInTown); first != firstOfName.cend())
            joined.join(*first, i);
        else
            firstOfName.insert(nameInTown, i);
        if (key.hasHouseNumber())
            byAddress.append({key.town + u'\n' + key.street, i});
    }
    std::sort(byAddress.begin(), byAddress.end());
    // Everyone at one address against everyone else there: an address holds a household or a
    // block of flats, not thousands.
    for (qsizetype start = 0, end = 0; start < byAddress.size(); start = end) {
        while (end < byAddress.size() && byAddress[end].first == byAddress[start].first)
            ++end;
        for (qsizetype i = start; i < end; ++i) {
            for (qsizetype j = i + 1; j < end; ++j) {
                const DuplicateKeys &a = keys[byAddress[i].second];
                const DuplicateKeys &b = keys[byAddress[j].second];
                const bool postcodesAgree =
                    a.postcode.isEmpty() || b.postcode.isEmpty() || a.postcode == b.postcode;
                if (postcodesAgree && namesAlike(a.nameWords, b.nameWords))
                    joined.join(byAddress[i].second, byAddress[j].second);
            }
        }
    }
    QHash<qsizetype, QList<qsizetype>> members;
    for (qsizetype i = 0; i < records.size(); ++i)
        members[joined.root(i)].append(i);
    QList<QList<qsizetype>> found;
    for (const QList<qsizetype> &group : std::as_const(members)) {
        if (group.size() > 1)
            found.append(group);
    }
    std::sort(found.begin(), found.end(),
              [](const auto &a, const auto &b) { return a.first() < b.first(); });
    if (progress)
        progress->advance(records.size());
    return found;
}

} // namespace DuplicateFinder
