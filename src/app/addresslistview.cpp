#include "app/addresslistview.h"

#include "addressbook/addresslistmodel.h"
#include "addressbook/listline.h"
#include "app/accessibleaddresslist.h"
#include "app/addresslinedelegate.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <cmath>
#include <vector>

AddressListView::AddressListView(QWidget *parent)
    : QListView(parent)
    , m_model(new AddressListModel(this))
    , m_delegate(new AddressLineDelegate(this))
{
    QAccessible::installFactory(AccessibleAddressList::create);
    setModel(m_model);
    setItemDelegate(m_delegate);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListView::clicked, this, &AddressListView::chooseIndex);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { emit selectionCountChanged(selectedRowCount()); });
}

void AddressListView::setRows(ListedAddresses rows)
{
    m_delegate->setTextWidth(widestLine(rows));
    // A reset model drops the selection without a signal of its own.
    m_model->setRows(std::move(rows));
    emit selectionCountChanged(0);
}

const ListedAddresses &AddressListView::rows() const
{
    return m_model->rows();
}

ListedAddresses AddressListView::selectedRows() const
{
    QModelIndexList indexes = selectionModel()->selectedRows();
    std::sort(indexes.begin(), indexes.end());
    ListedAddresses selected;
    selected.reserve(indexes.size());
    for (const QModelIndex &index : indexes)
        selected.append(m_model->row(index.row()));
    return selected;
}

QStringList AddressListView::lines() const
{
    QStringList lines;
    lines.reserve(m_model->rowCount());
    for (int row = 0; row < m_model->rowCount(); ++row)
        lines.append(m_model->index(row).data().toString());
    return lines;
}

int AddressListView::widestLine(const ListedAddresses &rows) const
{
    // Added up letter by letter from a table of the letters' widths, which is quick enough for a
    // whole address book. Letters join with fractions of a pixel, and a pair may sit a little
    // wider than its letters alone: the sum is rounded up and given a little room.
    constexpr qreal room = 2;
    const QFontMetricsF metrics(font());
    std::vector<qreal> advances(0x10000, -1);
    const auto advance = [&](QChar c) {
        qreal &known = advances[c.unicode()];
        if (known < 0)
            known = metrics.horizontalAdvance(c);
        return known;
    };
    qreal widest = 0;
    for (const ListedAddress &row : rows) {
        qreal width = 0;
        for (const QChar c : row.name)
            width += advance(c);
        // The spaces and the number after the name.
        for (const QChar c : ListLine::of(QString(), row.recordNumber))
            width += advance(c);
        widest = std::max(widest, width);
    }
    return rows.isEmpty() ? 0 : static_cast<int>(std::ceil(widest + room));
}

int AddressListView::selectedRowCount() const
{
    return static_cast<int>(selectionModel()->selectedRows().size());
}

void AddressListView::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex before = currentIndex();
    QListView::keyPressEvent(event);
    if (currentIndex() != before && currentIndex().isValid())
        chooseIndex(currentIndex());
}

void AddressListView::chooseIndex(const QModelIndex &index)
{
    // A Ctrl+click that takes the highlight off a line, or Ctrl with an arrow key, which moves
    // without highlighting, chooses nothing.
    if (selectionModel()->isSelected(index))
        emit rowChosen(m_model->row(index.row()));
}
