#include "addressbook/addresslisting.h"
#include "addressbook/listorder.h"
#include "app/addresslistview.h"
#include "benchsupport.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// How much of the book's order a listing starts with.
enum class Start {
    // The order remembered from the listing before, as in a running program.
    Warm,
    // A program just started: the order it stored when it last ran.
    AfterStart,
    // A book never listed before: nothing to start from.
    FirstEver,
};

// One listing as the window does it: scan and sort the address book, then show the lines.
void listAndShow(benchmark::State &state, const QString &key, Start start = Start::Warm)
{
    GeneratedAddressBook book(static_cast<int>(state.range(0)));
    AddressListView view;
    view.resize(163, 199);
    view.show();
    resetPeakResident();
    const qint64 memoryBefore = residentBytes();
    qsizetype lines = 0;
    const ListOrderStore store(QStringLiteral("cimz.dat"));
    ListOrder order(store);
    AddressListing::find(QString(), order);
    for (auto _ : state) {
        view.clear();
        if (start == Start::AfterStart)
            order = ListOrder(store);
        else if (start == Start::FirstEver)
            order = ListOrder();
        const FileResult<AddressListing> listing = AddressListing::find(key, order);
        if (!listing) {
            state.SkipWithError("the address book could not be read");
            break;
        }
        view.setRows(listing->rows);
        QApplication::processEvents();
        lines = listing->rows.size();
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["rss_growth_MB"] = static_cast<double>(peakResidentBytes() - memoryBefore) / 1e6;
}

void fullList(benchmark::State &state)
{
    listAndShow(state, QString());
}

void fullListAfterStart(benchmark::State &state)
{
    listAndShow(state, QString(), Start::AfterStart);
}

void fullListFirstEver(benchmark::State &state)
{
    listAndShow(state, QString(), Start::FirstEver);
}

void searchOnePercent(benchmark::State &state)
{
    listAndShow(state, GeneratedAddressBook::onePercentKey());
}

void searchNoMatch(benchmark::State &state)
{
    listAndShow(state, QStringLiteral("Qu"));
}

} // namespace

BENCHMARK(fullList)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(fullListAfterStart)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(fullListFirstEver)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(searchOnePercent)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(searchNoMatch)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
