#pragma once

#include <QObject>

class AddressLists;
class MessageBoxes;
struct ListedAddress;
struct MainWindowForm;

// The sender half of the main window: the four sender boxes, filled from the own address kept in
// "felad.dat" or from a line of the sender list, which searches the address book; the boxes' text
// is stored as the own address with "Felvesz".
class SenderPanel : public QObject {
    Q_OBJECT

public:
    SenderPanel(const MainWindowForm &form, AddressLists &lists, MessageBoxes &messages,
                QObject *parent);

    void clear();
    void storeOwnAddress();
    void recallOwnAddress();
    void search(const QString &key);
    void select(const ListedAddress &row);

private:
    const MainWindowForm &m_form;
    AddressLists &m_lists;
    MessageBoxes &m_messages;
};
