#include "app/addresslists.h"

#include "addressbook/addressfile.h"
#include "app/addresslistview.h"
#include "app/userdialogs.h"

AddressLists::AddressLists(AddressListView *recipients, AddressListView *senders,
                           UserDialogs &dialogs)
    : m_recipients(recipients)
    , m_senders(senders)
    , m_dialogs(dialogs)
    , m_order(ListOrderStore(AddressFile::addressBook))
{
}

std::optional<AddressListing> AddressLists::showRecipients(const QString &key)
{
    m_recipientKey = key;
    return show(m_recipients, key);
}

std::optional<AddressListing> AddressLists::showSenders(const QString &key)
{
    m_senderKey = key;
    return show(m_senders, key);
}

void AddressLists::clearSenders()
{
    m_senders->clear();
    m_senderKey.reset();
}

void AddressLists::showAgain()
{
    if (m_recipientKey)
        show(m_recipients, *m_recipientKey);
    if (m_senderKey)
        show(m_senders, *m_senderKey);
}

std::optional<AddressListing> AddressLists::show(AddressListView *list, const QString &key)
{
    list->clear();
    AddressListing listing;
    if (const auto error = AddressListing::find(key, m_order, listing)) {
        // Every keystroke in a search box lists again: one box is enough until the file can
        // be read again, unless the user asks for the full list.
        if (key.isEmpty() || !m_refused)
            m_dialogs.error(error->message());
        m_refused = true;
        return std::nullopt;
    }
    m_refused = false;
    list->setLines(listing.lines);
    return listing;
}
