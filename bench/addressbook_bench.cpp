#include "addressbook/addresslisting.h"
#include "addressbook/listorder.h"
#include "app/addresslistview.h"
#include "benchsupport.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// One listing as the window does it: scan and sort the address book, then show the lines. The
// window remembers the book's order between listings; a cold listing starts without it.
void listAndShow(benchmark::State &state, const QString &key, bool cold = false)
{
    GeneratedAddressBook book(static_cast<int>(state.range(0)));
    AddressListView view;
    view.resize(163, 199);
    view.show();
    resetPeakResident();
    const qint64 memoryBefore = residentBytes();
    qsizetype lines = 0;
    ListOrder order;
    for (auto _ : state) {
        view.clear();
        if (cold)
            order = ListOrder();
        AddressListing listing;
        if (AddressListing::find(key, order, listing))
            state.SkipWithError("the address book could not be read");
        view.setLines(listing.lines);
        QApplication::processEvents();
        lines = listing.lines.size();
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["rss_growth_MB"] = static_cast<double>(peakResidentBytes() - memoryBefore) / 1e6;
}

void fullList(benchmark::State &state)
{
    listAndShow(state, QString());
}

void fullListCold(benchmark::State &state)
{
    listAndShow(state, QString(), true);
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
BENCHMARK(fullListCold)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(searchOnePercent)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(searchNoMatch)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
