#pragma once

#include "exchange/importplan.h"

#include <cstdlib>

// What must hold for any addresses read from any file: the plan's counts add up, every record it
// would store is a whole record, and those records come back byte for byte when written in the
// format and read again.
template <typename Writer, typename Read>
void checkImport(const QList<cim_rekord::Texts> &addresses, const Read &read)
{
    const ImportPlan plan(addresses, {});
    const QList<cim_rekord> records = plan.records(true);
    if (plan.total() != addresses.size() ||
        records.size() + plan.duplicates() + plan.withoutName() != plan.total() ||
        plan.records(false).size() + plan.withoutTown() != records.size() ||
        plan.fieldsCut() > 5 * records.size() || plan.oddPostcodes() > records.size() ||
        plan.lettersReplaced() > records.size())
        std::abort();
    Writer writer;
    for (const cim_rekord &rekord : records) {
        if (rekord.toBytes().size() != cim_rekord::size)
            std::abort();
        writer.add(rekord);
    }
    const QList<cim_rekord> again = ImportPlan(read(writer.bytes()), {}).records(true);
    if (again.size() != records.size())
        std::abort();
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (again[i].toBytes() != records[i].toBytes())
            std::abort();
    }
}
