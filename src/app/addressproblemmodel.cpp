/*
 * The check's rows are held in m_problems, with their finding texts in m_findings at the same
 * index. setProblems rebuilds both inside one model reset, so attached views never see the two
 * lists out of step.
 */
#include "app/addressproblemmodel.h"

#include "files/fieldtext.h"

void AddressProblemModel::setProblems(QList<AddressProblem> problems)
{
    beginResetModel();
    m_problems = std::move(problems);
    m_findings.clear();
    m_findings.reserve(m_problems.size());
    for (const AddressProblem &row : m_problems)
        m_findings.append(row.verdict.finding());
    endResetModel();
}

int AddressProblemModel::rowCount(const QModelIndex &parent) const
{
    // This is a flat table, so no index has child rows.
    return parent.isValid() ? 0 : static_cast<int>(m_problems.size());
}

int AddressProblemModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant AddressProblemModel::data(const QModelIndex &index, int role) const
{
    // The tooltip gives the same text as the cell, so a cut-off finding can still be read in full.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QVariant();
    const AddressProblem &row = m_problems.at(index.row());
    switch (index.column()) {
    case RecordNumber:
        // The number is returned as a number, not as text, so sorting puts 9 before 10.
        return row.recordNumber;
    case Name:
        // The stored fields are shown trimmed, without the padding around them.
        return FieldText::trimmed(row.rekord.nev1);
    case Town:
        return FieldText::trimmed(row.rekord.helyseg);
    case Postcode:
        return FieldText::trimmed(row.rekord.irszam);
    case Settlements:
        return m_findings.at(index.row());
    default:
        return QVariant();
    }
}

QVariant AddressProblemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and the other roles are left to the base class.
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
