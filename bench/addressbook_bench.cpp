#include "addresslisting.h"
#include "addresslistview.h"
#include "benchsupport.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// One listing as the window does it: scan and sort the address book, then show the lines.
void listAndShow(benchmark::State &state, const QString &key)
{
    GeneratedAddressBook book(static_cast<int>(state.range(0)));
    AddressListView view;
    view.resize(163, 199);
    view.show();
    const qint64 memoryBefore = residentBytes();
    qsizetype lines = 0;
    for (auto _ : state) {
        view.clear();
        AddressListing listing;
        if (AddressListing::find(key, listing))
            state.SkipWithError("the address book could not be read");
        view.setLines(listing.lines);
        QApplication::processEvents();
        lines = listing.lines.size();
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["rss_growth_MB"] = static_cast<double>(residentBytes() - memoryBefore) / 1e6;
}

void fullList(benchmark::State &state)
{
    listAndShow(state, QString());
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
BENCHMARK(searchOnePercent)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(searchNoMatch)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
