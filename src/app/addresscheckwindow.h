#pragma once

#include "addressbook/addressrecord.h"

#include <QWidget>

class AddressProblemModel;
class QLabel;
class QModelIndex;
class QTableView;
class LongWork;
class MessageBoxes;

// The address-book check's own window, beside the main window and open while the user works
// there. It lists the records whose postcode does not fit their town, sortable by any column;
// choosing a row (double-click or Enter) reads that record again and reports it, and "Frissítés"
// checks the address book again. A book with nothing to report says so in one line instead of an
// empty table. The check runs as long work, which "Mégse" stops with the window as it was.
class AddressCheckWindow : public QWidget {
    Q_OBJECT

public:
    AddressCheckWindow(MessageBoxes &messages, LongWork &work, QWidget *mainWindow);

    // Checks the address book and brings the window up with what it found; a book that cannot
    // be read is refused with an error box and opens no window. The first time it opens beside
    // the main window, or, where the screen has no room, over its part left of keepVisible (the
    // screen area of the controls the user corrects a record with).
    void checkAndShow(const QRect &keepVisible);
    // Reads and checks the address book again and shows what it found; false, with an empty
    // table, when the address book cannot be read (the refusal is shown), and false with the
    // window unchanged when the user stopped the check.
    bool refresh();

signals:
    // A row was chosen and its record still holds what the check read: its number and the record.
    void recordChosen(qint64 recordNumber, const AddressRecord &record);

private:
    void placeBesideMainWindow(const QRect &keepVisible);
    void chooseRow(const QModelIndex &index);

    MessageBoxes &m_messages;
    LongWork &m_work;
    QLabel *m_summary;
    QTableView *m_table;
    AddressProblemModel *m_problems;
    bool m_placed = false;
};
