#include "addressbook/addressfile.h"
#include "app/addresscheckwindow.h"
#include "app/messageboxes.h"
#include "app/qtlongwork.h"
#include "benchsupport.h"
#include "files/fieldtext.h"
#include "postcodes/addressbookcheck.h"
#include "postcodes/postcodebook.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// Every record of the generated book moved to Pécs, which 9021 does not serve.
void moveEveryoneToPecs()
{
    QByteArray bytes = GeneratedAddressBook::bytes();
    const QByteArray town = FieldText::bytes(u"Pécs", AddressRecord::townWidth);
    for (qsizetype at = AddressRecord::nameWidth + AddressRecord::name2Width; at < bytes.size();
         at += AddressRecord::size)
        bytes.replace(at, town.size(), town);
    GeneratedAddressBook::restore(bytes);
}

// Answers nothing: the check window asks only when the address book cannot be read.
class NoMessages : public MessageBoxes {
public:
    Answer message(const QString &, const QString &, Buttons, Icon) override { return Answer::Ok; }
};

// The first postcode typed reads the table shipped inside the program.
void loadPostcodeTable(benchmark::State &state)
{
    QFile table(QStringLiteral(":/postcodes/hu-postcodes.tsv"));
    if (!table.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the postcode table is not in the program");
        return;
    }
    const QByteArray text = table.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(PostcodeBook::fromText(text).postcodeCount());
}

void checkBook(benchmark::State &state, bool mismatched)
{
    GeneratedAddressBook book(static_cast<int>(state.range(0)));
    if (mismatched)
        moveEveryoneToPecs();
    const PostcodeBook &postcodes = PostcodeBook::shipped();
    const qsizetype expected = mismatched ? state.range(0) : 0;
    for (auto _ : state) {
        AddressBookCheck check;
        if (check.run(AddressFile::addressBook, postcodes) || check.problems().size() != expected)
            state.SkipWithError("the check did not find what it should");
    }
}

// A book whose postcodes all fit: the check reads it and lists nothing.
void checkAddressBook(benchmark::State &state)
{
    checkBook(state, false);
}

// Every record listed: the check's worst case.
void checkAddressBookAllMismatched(benchmark::State &state)
{
    checkBook(state, true);
}

// The worst case as the user meets it: the window checks and fills its table.
void checkWindowAllMismatched(benchmark::State &state)
{
    GeneratedAddressBook book(static_cast<int>(state.range(0)));
    moveEveryoneToPecs();
    NoMessages dialogs;
    QWidget mainWindow;
    QtLongWork work(&mainWindow);
    AddressCheckWindow window(dialogs, work, &mainWindow);
    for (auto _ : state)
        window.refresh();
}

} // namespace

BENCHMARK(loadPostcodeTable)->Unit(benchmark::kMillisecond);
BENCHMARK(checkAddressBook)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(checkAddressBookAllMismatched)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(checkWindowAllMismatched)->Arg(100000)->Unit(benchmark::kMillisecond);
