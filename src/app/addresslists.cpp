/*
 * Both lists go through show. It clears the view, asks AddressListing for the rows in the shared
 * ListOrder and fills the view. The public callers store the key before calling show, so showAgain
 * can repeat it even after a failed listing. m_refused is shared by both lists, so one refused
 * listing quiets the other as well, until any listing succeeds.
 */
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
    // Dropping the key keeps showAgain from filling the sender list again.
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

ListedAddresses AddressLists::selectedRecipientRows() const
{
    return m_recipients->selectedRows();
}

std::optional<QList<AddressRecord>> AddressLists::listedRecords(const ListedAddresses &rows,
                                                                const QString &notDone)
{
    FileResult<QList<AddressRecord>> records = ListedRecords::read(AddressFile::addressBook, rows);
    if (records)
        return *std::move(records);
    const FileError error = *records.error();
    // Only a record that has changed since it was listed is handled here. Any other error is shown
    // as it came.
    if (!error.isStaleRecord()) {
        m_messages.error(error.message());
        return std::nullopt;
    }
    // The lists are made again before the user is told, so the stale rows they came from are no
    // longer offered.
    showAgain();
    // The wording depends on the row count: with more than one row, the message speaks of the
    // selected recipients, and with one row, of the chosen address.
    const bool several = rows.size() > 1;
    m_messages.error(
        QStringLiteral("%1 (a(z) „%2” fájl %3), ezért %4.\nA lista újra elkészült; %5.")
            .arg(several ? QStringLiteral("A kijelölt címzettek egyike")
                         : QStringLiteral("A választott cím"),
                 error.fileName(), error.reason(), notDone,
                 several ? QStringLiteral("jelölje ki újra a címzetteket")
                         : QStringLiteral("válassza ki újra a címet")));
    return std::nullopt;
}

std::optional<AddressListing> AddressLists::show(AddressListView *list, const QString &key)
{
    // The view is cleared first, so a listing that fails leaves the list empty.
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
