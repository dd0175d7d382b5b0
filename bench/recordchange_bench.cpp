#include "addressbook/addresschange.h"
#include "addressbook/addressfile.h"
#include "benchsupport.h"

#include <benchmark/benchmark.h>

namespace {

constexpr qint64 changedRecord = 500;

AddressRecord recordAt(qint64 n)
{
    const FileResult<std::optional<AddressRecord>> record =
        AddressFile::readRecord(AddressFile::addressBook, n);
    return record ? record->value_or(AddressRecord()) : AddressRecord();
}

// Deleting one recipient, from the check of the record to the new file on disk.
void deleteOneRecord(benchmark::State &state)
{
    GeneratedAddressBook book(static_cast<int>(state.range(0)));
    const QByteArray original = GeneratedAddressBook::bytes();
    const AddressRecord asRead = recordAt(changedRecord);
    for (auto _ : state) {
        state.PauseTiming();
        GeneratedAddressBook::restore(original);
        state.ResumeTiming();
        if (AddressFile::deleteRecords(AddressFile::addressBook, {{changedRecord, asRead}}))
            state.SkipWithError("the record could not be deleted");
    }
}

// Modifying one recipient: with the check that the record is still the one read, and the
// unchecked write that came before it.
void modifyOneRecord(benchmark::State &state, bool checked)
{
    GeneratedAddressBook book(static_cast<int>(state.range(0)));
    AddressRecord asRead = recordAt(changedRecord);
    AddressRecord changed = asRead;
    changed.town = QStringLiteral("Debrecen").leftJustified(AddressRecord::townWidth);
    for (auto _ : state) {
        const auto error =
            checked ? AddressFile::overwriteRecord(AddressFile::addressBook, changedRecord, asRead,
                                                   changed)
                    : AddressFile::writeRecord(AddressFile::addressBook, changedRecord, changed);
        if (error)
            state.SkipWithError("the record could not be written");
        std::swap(asRead, changed);
    }
}

void modifyChecked(benchmark::State &state)
{
    modifyOneRecord(state, true);
}

void modifyUnchecked(benchmark::State &state)
{
    modifyOneRecord(state, false);
}

} // namespace

BENCHMARK(deleteOneRecord)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(modifyChecked)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(modifyUnchecked)->Arg(100000)->Unit(benchmark::kMillisecond);
