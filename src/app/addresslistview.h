#pragma once

#include "addressbook/listedaddress.h"

#include <QListView>

class AddressLineDelegate;
class AddressListModel;

// One of the two sorted address lists. It shows the rows it is given in their order; choosing a
// row, by a click or by moving the selection with the arrow keys, reports that row. A list that
// allows several selected rows (Ctrl and Shift with a click or the arrow keys, Ctrl+A) still
// reports the row clicked or moved to last while it is highlighted, and tells how many rows are
// selected. New rows start with none selected.
class AddressListView : public QListView {
    Q_OBJECT

public:
    explicit AddressListView(QWidget *parent = nullptr);

    void setRows(ListedAddresses rows);
    void clear() { setRows({}); }
    const ListedAddresses &rows() const;
    // The selected rows, in list order.
    ListedAddresses selectedRows() const;
    // The lines as the list shows them.
    QStringList lines() const;

signals:
    void rowChosen(const ListedAddress &row);
    void selectionCountChanged(int count);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void chooseIndex(const QModelIndex &index);
    int selectedRowCount() const;
    // The width, in pixels, of the widest of the rows' lines.
    int widestLine(const ListedAddresses &rows) const;

    AddressListModel *m_model;
    AddressLineDelegate *m_delegate;
};
