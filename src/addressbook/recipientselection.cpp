#include "addressbook/recipientselection.h"

#include "addressbook/addressfile.h"

void RecipientSelection::select(qint64 recordNumber, const AddressRecord &record)
{
    m_recordNumber = recordNumber;
    m_record = record;
}

void RecipientSelection::clear()
{
    select(0, AddressRecord());
}

std::optional<FileError> RecipientSelection::modify(const AddressRecord &changed)
{
    Q_ASSERT(!isEmpty());
    if (auto error = AddressFile::overwriteRecord(AddressFile::addressBook, m_recordNumber,
                                                  m_record, changed))
        return forgetIfStale(std::move(error));
    m_record = changed;
    return std::nullopt;
}

std::optional<FileError> RecipientSelection::remove()
{
    Q_ASSERT(!isEmpty());
    if (auto error = AddressFile::deleteRecord(AddressFile::addressBook, m_recordNumber, m_record))
        return forgetIfStale(std::move(error));
    clear();
    return std::nullopt;
}

std::optional<FileError> RecipientSelection::forgetIfStale(std::optional<FileError> error)
{
    if (error && error->isStaleRecord())
        clear();
    return error;
}
