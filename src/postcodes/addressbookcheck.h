#pragma once

#include "addressbook/addressrecord.h"
#include "files/fileerror.h"
#include "postcodes/postcodeverdict.h"

#include <QList>
#include <optional>

class PostcodeBook;
class WorkProgress;

// A record of the address book whose postcode does not fit its town.
struct AddressProblem {
    qint64 recordNumber = 0;
    // The record as the check read it.
    AddressRecord record;
    PostcodeVerdict verdict;
};

// Checks the postcode of every record in an address file against the postcode table.
class AddressBookCheck {
public:
    // Reads every whole record of the file and keeps, in record order, those whose postcode is
    // empty, not four digits, unknown, or serves other settlements than the record's town. The
    // progress counts the records read; a cancelled check finds nothing.
    std::optional<FileError> run(const QString &fileName, const PostcodeBook &book,
                                 WorkProgress *progress = nullptr);

    qint64 recordCount() const { return m_recordCount; }
    const QList<AddressProblem> &problems() const { return m_problems; }

private:
    qint64 m_recordCount = 0;
    QList<AddressProblem> m_problems;
};
