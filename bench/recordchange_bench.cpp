#include "addressbook/addressfile.h"
#include "benchsupport.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

constexpr qint64 changedRecord = 500;

// The same bytes under a name the history does not keep: the change without its version.
const QString unkeptCopy = QStringLiteral("masolat.dat");

// The file a row changes: the address book, whose earlier version is kept before each change,
// or a copy of it that is not a data file, changed by the same code with no version kept.
QString changedFile(benchmark::State &state)
{
    if (state.range(1) != 0)
        return AddressFile::addressBook;
    QFile::remove(unkeptCopy);
    QFile::copy(AddressFile::addressBook, unkeptCopy);
    return unkeptCopy;
}

// Puts the bytes back and on disk, as every change of the program leaves its file.
void restore(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size())
        ::fdatasync(file.handle());
}

AddressRecord recordAt(const QString &fileName, qint64 n)
{
    const FileResult<std::optional<AddressRecord>> record = AddressFile::readRecord(fileName, n);
    return record ? record->value_or(AddressRecord()) : AddressRecord();
}

// Deleting one recipient, from the check of the record to the new file on disk.
void deleteOneRecord(benchmark::State &state)
{
    GeneratedAddressBook book(static_cast<int>(state.range(0)));
    const QString fileName = changedFile(state);
    const QByteArray original = GeneratedAddressBook::bytes();
    const AddressRecord asRead = recordAt(fileName, changedRecord);
    for (auto _ : state) {
        state.PauseTiming();
        restore(fileName, original);
        state.ResumeTiming();
        if (AddressFile::deleteRecords(fileName, {{changedRecord, asRead}}))
            state.SkipWithError("the record could not be deleted");
    }
}

// Modifying one recipient: with the check that the record is still the one read, and the
// unchecked write that came before it.
void modifyOneRecord(benchmark::State &state, bool checked)
{
    GeneratedAddressBook book(static_cast<int>(state.range(0)));
    const QString fileName = changedFile(state);
    AddressRecord asRead = recordAt(fileName, changedRecord);
    AddressRecord changed = asRead;
    changed.town = QStringLiteral("Debrecen").leftJustified(AddressRecord::townWidth);
    for (auto _ : state) {
        const auto error =
            checked ? AddressFile::overwriteRecord(fileName, changedRecord, asRead, changed)
                    : AddressFile::writeRecord(fileName, changedRecord, changed,
                                               {Change::Kind::Modify, {}});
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

// Adding the 100 addresses of an import in one locked write.
void importHundred(benchmark::State &state)
{
    GeneratedAddressBook book(static_cast<int>(state.range(0)));
    const QString fileName = changedFile(state);
    const QByteArray original = GeneratedAddressBook::bytes();
    const QByteArray added = original.left(100 * AddressRecord::size);
    for (auto _ : state) {
        state.PauseTiming();
        restore(fileName, original);
        state.ResumeTiming();
        if (AddressFile::appendAll(fileName, added, {Change::Kind::Import, {}}))
            state.SkipWithError("the addresses could not be added");
    }
}

} // namespace

// Arguments: the records in the book, and whether the version is kept (1) or not (0).
BENCHMARK(deleteOneRecord)
    ->ArgsProduct({{1000, 100000}, {0, 1}})
    ->ArgNames({"records", "version"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(modifyChecked)
    ->ArgsProduct({{1000, 100000}, {0, 1}})
    ->ArgNames({"records", "version"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(modifyUnchecked)
    ->Args({100000, 1})
    ->ArgNames({"records", "version"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(importHundred)
    ->ArgsProduct({{1000, 100000}, {0, 1}})
    ->ArgNames({"records", "version"})
    ->Unit(benchmark::kMillisecond);
