#include "app/addresslistview.h"

#include <QKeyEvent>
#include <QStringListModel>

AddressListView::AddressListView(QWidget *parent)
    : QListView(parent)
    , m_model(new QStringListModel(this))
{
    setModel(m_model);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListView::clicked, this, &AddressListView::chooseIndex);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { emit selectionCountChanged(selectedRowCount()); });
}

void AddressListView::setLines(const QStringList &lines)
{
    // A reset model drops the selection without a signal of its own.
    m_model->setStringList(lines);
    emit selectionCountChanged(0);
}

QStringList AddressListView::selectedLines() const
{
    QModelIndexList rows = selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end());
    QStringList selected;
    for (const QModelIndex &row : rows)
        selected.append(row.data().toString());
    return selected;
}

int AddressListView::selectedRowCount() const
{
    return static_cast<int>(selectionModel()->selectedRows().size());
}

QStringList AddressListView::lines() const
{
    return m_model->stringList();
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
    emit lineChosen(index.data().toString());
}
