/*
 * Presents the address-book check's problem records as a flat table and reorders them in place
 * when a view asks. setProblems replaces every row and caches each row's finding text in
 * m_findings, a list kept index for index with m_problems. sort permutes both lists together and
 * moves persistent indexes to the rows' new places, so selections follow their records. data, text
 * and headerData only read the two lists.
 */
#include "postcodes/addressproblemmodel.h"

#include "addressbook/addresslistmodel.h"
#include "files/fieldtext.h"

#include <QCollator>
#include <algorithm>
#include <numeric>

void AddressProblemModel::setProblems(QList<AddressProblem> problems)
{
    // Any number of rows may change, so a reset rather than row inserts tells attached views to
    // reread everything.
    beginResetModel();
    m_problems = std::move(problems);
    m_findings.clear();
    // Built after the move so it mirrors the new list: row i's finding belongs to m_problems[i].
    m_findings.reserve(m_problems.size());
    for (const AddressProblem &row : m_problems)
        m_findings.append(row.verdict.finding());
    endResetModel();
}

int AddressProblemModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: only the invisible root has children.
    return parent.isValid() ? 0 : static_cast<int>(m_problems.size());
}

int AddressProblemModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant AddressProblemModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // Answered for every column, so a caller can find the record from any cell of its row.
    if (role == AddressListModel::RecordNumberRole)
        return m_problems.at(index.row()).recordNumber;
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return QVariant();
    // Given as a number, not text, so the cell shows and compares as one.
    if (index.column() == RecordNumber)
        return m_problems.at(index.row()).recordNumber;
    return text(index.row(), index.column());
}

QString AddressProblemModel::text(int row, int column) const
{
    const AddressRecord &record = m_problems.at(row).record;
    switch (column) {
    case Name:
        return FieldText::trimmed(record.name);
    case Town:
        return FieldText::trimmed(record.town);
    case Postcode:
        return FieldText::trimmed(record.postcode);
    case Settlements:
        return m_findings.at(row);
    default:
        // Reached for RecordNumber, whose text is its number.
        return QString::number(m_problems.at(row).recordNumber);
    }
}

QVariant AddressProblemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles keep the base class's defaults.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case RecordNumber:
        return QStringLiteral("Sorszám");
    case Name:
        return QStringLiteral("Név");
    case Town:
        return QStringLiteral("Helység");
    case Postcode:
        return QStringLiteral("Ir. szám");
    case Settlements:
        return QStringLiteral("Az irányítószám települései");
    default:
        return QVariant();
    }
}

void AddressProblemModel::sort(int column, Qt::SortOrder order)
{
    const int rows = rowCount();
    // byOrder lists old row numbers in their new order.
    std::vector<int> byOrder(rows);
    std::iota(byOrder.begin(), byOrder.end(), 0);
    const auto recordOrder = [&](int a, int b) {
        return m_problems.at(a).recordNumber < m_problems.at(b).recordNumber;
    };
    // Record numbers compare as integers: 9 comes before 10, where texts would put "10" first.
    if (column == RecordNumber) {
        std::sort(byOrder.begin(), byOrder.end(), recordOrder);
    } else {
        // A key per row, made once, keeps the sort of a long list quick.
        QCollator collator(QLocale(QLocale::Hungarian, QLocale::Hungary));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        // keys[i] belongs to old row i, so the comparator indexes it with the same row numbers
        // that byOrder holds.
        std::vector<QCollatorSortKey> keys;
        keys.reserve(rows);
        for (int row = 0; row < rows; ++row)
            keys.push_back(collator.sortKey(text(row, column)));
        std::sort(byOrder.begin(), byOrder.end(), [&](int a, int b) {
            const int compared = keys[a].compare(keys[b]);
            // Equal texts fall back to record order: ascending, two rows of the same town with
            // records 12 and 5 come out 5 then 12.
            return compared != 0 ? compared < 0 : recordOrder(a, b);
        });
    }
    // Reversing the whole order also reverses ties, so descending, the same two rows come out 12
    // then 5.
    if (order == Qt::DescendingOrder)
        std::reverse(byOrder.begin(), byOrder.end());

    // Emitted before any row moves, so views can store their persistent indexes against the old
    // rows.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QList<AddressProblem> problems;
    QStringList findings;
    problems.reserve(rows);
    findings.reserve(rows);
    std::vector<int> newRow(rows);
    for (int row = 0; row < rows; ++row) {
        problems.append(m_problems.at(byOrder[row]));
        findings.append(m_findings.at(byOrder[row]));
        // The inverse of byOrder: for byOrder [2, 0, 1], old row 2 becomes row 0, old row 0
        // becomes row 1 and old row 1 becomes row 2, so newRow is [1, 2, 0].
        newRow[byOrder[row]] = row;
    }
    m_problems = std::move(problems);
    m_findings = std::move(findings);
    // The persistent indexes still carry old row numbers until changePersistentIndexList runs, so
    // newRow translates each one; columns stay put.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex &index : before)
        after.append(this->index(newRow[index.row()], index.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
