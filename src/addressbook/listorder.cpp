#include "listorder.h"

#include "cim_rekord.h"

#include <QCollator>
#include <algorithm>
#include <vector>

namespace ListOrder {

namespace {

struct SortEntry {
    QCollatorSortKey nameKey;
    QStringView number;
    qsizetype index;
};

QStringView nameOf(const QString &line)
{
    QStringView name =
        QStringView(line).first(std::min<qsizetype>(line.size(), cim_rekord::nev1Width));
    while (name.endsWith(u' '))
        name.chop(1);
    return name;
}

} // namespace

void sort(QStringList &lines)
{
    if (lines.size() < 2)
        return;
    QCollator collator(QLocale(QLocale::Hungarian, QLocale::Hungary));
    collator.setCaseSensitivity(Qt::CaseInsensitive);

    std::vector<SortEntry> entries;
    entries.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        entries.push_back({collator.sortKey(nameOf(line).toString()),
                           QStringView(line).sliced(line.lastIndexOf(u' ') + 1), i});
    }
    std::sort(entries.begin(), entries.end(), [](const SortEntry &a, const SortEntry &b) {
        const int byName = a.nameKey.compare(b.nameKey);
        return byName != 0 ? byName < 0 : a.number < b.number;
    });

    QStringList sorted;
    sorted.reserve(lines.size());
    for (const SortEntry &entry : entries)
        sorted.append(lines.at(entry.index));
    lines = std::move(sorted);
}

} // namespace ListOrder
