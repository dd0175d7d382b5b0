#include "app/addresslists.h"

#include "addressbook/addressfile.h"
#include "addressbook/listedrecords.h"
#include "app/addresslistview.h"
#include "app/messageboxes.h"

AddressLists::AddressLists(AddressListView *recipients, AddressListView *senders,
                           MessageBoxes &messages)
    : m_recipients(recipients)
    , m_senders(senders)
    , m_messages(messages)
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

std::optional<QList<AddressRecord>> AddressLists::selectedRecipients()
{
    FileResult<QList<AddressRecord>> records =
        ListedRecords::read(AddressFile::addressBook, m_recipients->selectedRows());
    if (records)
        return *std::move(records);
    const FileError error = *records.error();
    if (!error.isStaleRecord()) {
        m_messages.error(error.message());
        return std::nullopt;
    }
    showAgain();
    m_messages.error(QStringLiteral("A kijelölt címzettek egyike (a(z) „%1” fájl %2), ezért egy "
                                   "boríték sem került a nyomtatási feladatba.\nA lista újra "
                                   "elkészült; jelölje ki újra a címzetteket.")
                        .arg(error.fileName(), error.reason()));
    return std::nullopt;
}

std::optional<AddressListing> AddressLists::show(AddressListView *list, const QString &key)
{
    list->clear();
    FileResult<AddressListing> listing = AddressListing::find(key, m_order);
    if (!listing) {
        // Every keystroke in a search box lists again: one box is enough until the file can
        // be read again, unless the user asks for the full list.
        if (key.isEmpty() || !m_refused)
            m_messages.error(listing.error()->message());
        m_refused = true;
        return std::nullopt;
    }
    m_refused = false;
    list->setRows(listing->rows);
    return *std::move(listing);
}
