/*
 * Keeps the chosen recipient's number and record as read. modify sends that record, together with
 * the change, to overwriteRecord, and a stale-record error clears the choice.
 */
#include "addressbook/recipientselection.h"

#include "addressbook/addressfile.h"

void RecipientSelection::select(qint64 recordNumber, const AddressRecord &record)
{
    m_recordNumber = recordNumber;
    m_record = record;
}

void RecipientSelection::clear()
{
    // Record number 0 is the empty state that isEmpty tests for.
    select(0, AddressRecord());
}

std::optional<FileError> RecipientSelection::modify(const AddressRecord &changed)
{
    Q_ASSERT(!isEmpty());
    // The record as it was read is passed alongside the change, as the state the file must still
    // hold.
    auto error =
        AddressFile::overwriteRecord(AddressFile::addressBook, m_recordNumber, m_record, changed);
    // Unconfirmed on disk or not logged, the change is in the file all the same.
    if (!error || error->changedFile())
        m_record = changed;
    return forgetIfStale(std::move(error));
}

std::optional<FileError> RecipientSelection::forgetIfStale(std::optional<FileError> error)
{
    // Only a stale-record error clears the choice; any other error leaves it as it was.
    if (error && error->isStaleRecord())
        clear();
    return error;
}
