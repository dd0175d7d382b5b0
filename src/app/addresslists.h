#pragma once

#include "addressbook/addresslisting.h"
#include "addressbook/listorder.h"

#include <optional>

class AddressListView;
class MessageBoxes;

// The window's two lists of the address book, the recipients' and the senders'. Each listing
// shows its rows and remembers the key it was made with, so that both lists can be made again
// when record numbers have moved. An address book that cannot be read is told once while the
// user types, until it can be read again or the full list is asked for.
class AddressLists {
public:
    AddressLists(AddressListView *recipients, AddressListView *senders, MessageBoxes &messages);

    // Lists the records whose names begin with the key, or every record for an empty key; the
    // listing, or nothing when the address book cannot be read.
    std::optional<AddressListing> showRecipients(const QString &key);
    std::optional<AddressListing> showSenders(const QString &key);
    void clearSenders();
    // Makes each list again with the key it was last made with; a list never made stays empty.
    void showAgain();
    // The rows highlighted in the recipient list, in list order.
    ListedAddresses selectedRecipientRows() const;
    // The records the rows stand for, read again from the address book, in the rows' order. When
    // any of them cannot be read, the refusal is shown and nothing given. When the book no longer
    // holds one of them as listed, the lists are made again and the user is told so and that,
    // therefore, notDone.
    std::optional<QList<AddressRecord>> listedRecords(const ListedAddresses &rows,
                                                      const QString &notDone);

private:
    std::optional<AddressListing> show(AddressListView *list, const QString &key);

    AddressListView *m_recipients;
    AddressListView *m_senders;
    MessageBoxes &m_messages;
    // The remembered order of the address book, shared by both lists.
    ListOrder m_order;
    bool m_refused = false;
    std::optional<QString> m_recipientKey;
    std::optional<QString> m_senderKey;
};
