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
}

void AddressListView::setLines(const QStringList &lines)
{
    m_model->setStringList(lines);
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
