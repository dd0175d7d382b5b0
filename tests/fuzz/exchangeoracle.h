#pragma once

#include "exchange/importplan.h"

#include <cstdlib>

// What must hold for any addresses read from any file: the plan's counts add up, every record it
// would store is a whole record, and those records come back byte for byte when written in the
// format and read again.
template <typename Writer, typename Read>
void checkImport(const QList<AddressRecord::Texts> &addresses, const Read &read)
{
    const ImportPlan plan(addresses, {});
    const QByteArray records = plan.records(true);
    if (plan.total() != addresses.size() || records.size() % AddressRecord::size != 0 ||
        records.size() / AddressRecord::size != plan.accepted() ||
        plan.accepted() + plan.duplicates() + plan.withoutName() != plan.total() ||
        plan.records(false).size() / AddressRecord::size + plan.withoutTown() != plan.accepted() ||
        plan.fieldsCut() > 5 * plan.accepted() || plan.oddPostcodes() > plan.accepted() ||
        plan.lettersReplaced() > plan.accepted())
        std::abort();
    Writer writer;
    for (qsizetype at = 0; at < records.size(); at += AddressRecord::size)
        writer.add(
            AddressRecord::fromBytes(QByteArrayView(records).sliced(at, AddressRecord::size)));
    if (ImportPlan(read(writer.bytes()), {}).records(true) != records)
        std::abort();
}
