#pragma once

#include "addressbook/addressrecord.h"
#include "files/fileerror.h"

#include <optional>

// The recipient chosen from the address book: its record number and the record as it was read.
// It is the one owner of both; nothing else writes them. Clearing the boxes or adding a record
// keeps the choice, so that the chosen recipient can be brought back.
//
// A modify at the chosen number goes through here, and is written only while the address book
// still holds the record as it was read: another copy of the program, or a delete, may have
// changed or moved it meanwhile. When it no longer does, nothing is written and nothing stays
// chosen.
class RecipientSelection {
public:
    bool isEmpty() const { return m_recordNumber == 0; }
    // 0 when none is chosen.
    qint64 recordNumber() const { return m_recordNumber; }
    const AddressRecord &record() const { return m_record; }

    void select(qint64 recordNumber, const AddressRecord &record);
    void clear();

    // Writes changed over the chosen record, which stays chosen as changed.
    std::optional<FileError> modify(const AddressRecord &changed);

private:
    // Forgets the choice when the error says the record is no longer the one read.
    std::optional<FileError> forgetIfStale(std::optional<FileError> error);

    qint64 m_recordNumber = 0;
    AddressRecord m_record;
};
