/*
 * Builds the Change records that the history uses to name address-file edits. Each carries a kind
 * and a label: the touched name, made single-line and trimmed, or a count of addresses.
 */
#include "addressbook/addresschange.h"

#include "files/fieldtext.h"

namespace AddressChange {

namespace {

QString nameOf(const AddressRecord &record)
{
    return FieldText::trimmed(FieldText::singleLine(record.name));
}

} // namespace

Change added(const AddressRecord &record)
{
    return {Change::Kind::Add, nameOf(record)};
}

Change modified(const AddressRecord &stored, const AddressRecord &changed)
{
    const QString before = nameOf(stored);
    const QString after = nameOf(changed);
    // The names are compared after trimming, so trailing field spaces never make a name look
    // changed. Example: stored "A" and changed "B" give "A → B"; an unchanged name appears once.
    return {Change::Kind::Modify,
            before == after ? before : before + QStringLiteral(" → ") + after};
}

Change deleted(const QList<AddressRecord> &records)
{
    // Several records, and also an empty list, fall to the counted label, so none gives "0 cím".
    if (records.size() == 1)
        return {Change::Kind::Delete, nameOf(records.first())};
    return counted(Change::Kind::Delete, records.size());
}

Change ownAddress(const AddressRecord &record)
{
    return {Change::Kind::OwnAddress, nameOf(record)};
}

Change counted(Change::Kind kind, qint64 count)
{
    return {kind, QStringLiteral("%1 cím").arg(count)};
}

} // namespace AddressChange
