#pragma once

#include "addressbook/addressrecord.h"
#include "duplicates/notsamegroups.h"

#include <QDialog>
#include <QList>

class LongWork;
class MessageBoxes;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

// "Ismétlődő címek keresése...": the groups of entries of the address book that are most likely
// the same person at the same place (see DuplicateFinder), each shown with its entries side by
// side and what differs marked. The user keeps one entry of a group, and the others are deleted
// as one change (undone by one undo), or says the group is not the same person, which is
// remembered.
class DuplicatesWindow : public QDialog {
    Q_OBJECT

public:
    DuplicatesWindow(MessageBoxes &messages, LongWork &work, NotSameGroups &notSame,
                     QWidget *parent);

    // Reads the address book and looks for look-alike entries as long work; false when there
    // is nothing to show (told to the user) or the user stopped it.
    bool search();

signals:
    // Entries were deleted from the address book.
    void addressBookChanged();

private slots:
    void showGroup();
    void keepChosen();
    void markNotSame();

private:
    // The entries of the group shown, as read.
    QList<AddressRecord> shownRecords() const;
    void showGroups();

    MessageBoxes &m_messages;
    LongWork &m_work;
    NotSameGroups &m_notSame;
    QList<AddressRecord> m_book;
    // Indices into m_book, group by group.
    QList<QList<qsizetype>> m_groups;
    QLabel *m_summary;
    QListWidget *m_groupList;
    QTableWidget *m_entries;
    QPushButton *m_keepButton;
    QPushButton *m_notSameButton;
};
