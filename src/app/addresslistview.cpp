#include "app/addresslistview.h"

#include "addressbook/addresslistmodel.h"
#include "app/accessibleaddresslist.h"

#include <QKeyEvent>

AddressListView::AddressListView(QWidget *parent)
    : QListView(parent)
    , m_model(new AddressListModel(this))
{
    QAccessible::installFactory(AccessibleAddressList::create);
    setModel(m_model);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListView::clicked, this, &AddressListView::chooseIndex);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { emit selectionCountChanged(selectedRowCount()); });
}

void AddressListView::setRows(ListedAddresses rows)
{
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
