/*
 * Times DuplicateFinder over a generated book of near-duplicates. bookOf builds the same book for
 * each size from a fixed seed before timing starts, and findDuplicates reports the groups found in
 * the last run.
 */
#include "duplicates/duplicatefinder.h"

#include <QRandomGenerator>
#include <benchmark/benchmark.h>

namespace {

// A book of people with Hungarian names in a few dozen towns, one in fifty written a second
// time a little differently (a title, "u." for "utca", a middle name).
QList<AddressRecord> bookOf(int count)
{
    static const QStringList surnames{"Nagy",   "Kovács", "Tóth",   "Szabó",  "Horváth",
                                      "Varga",  "Kiss",   "Molnár", "Németh", "Farkas",
                                      "Balogh", "Papp",   "Takács", "Juhász", "Lakatos"};
    static const QStringList givenNames{"Anna",  "Éva",     "Péter", "László", "Zoltán",
                                        "Mária", "Katalin", "Gábor", "Ildikó", "Ferenc"};
    QRandomGenerator random(7);
    QList<AddressRecord> book;
    book.reserve(count);
    // Runs until count records exist: each i adds one, and every fiftieth (i = 0, 50, ...) also
    // adds its variant unless that would pass the limit. For count 3, i = 0 gives two records and
    // i = 1 the third.
    for (int i = 0; book.size() < count; ++i) {
        const QString name = surnames[random.bounded(surnames.size())] + u' ' +
                             givenNames[random.bounded(givenNames.size())] + u' ' +
                             QString::number(i);
        const QString town = QStringLiteral("Város %1").arg(random.bounded(40));
        const QString street =
            QStringLiteral("Utca %1 utca %2.").arg(random.bounded(500)).arg(random.bounded(1, 120));
        book.append(AddressRecord::fromTexts({name, {}, town, street, "9021"}));
        if (i % 50 == 0 && book.size() < count) {
            book.append(AddressRecord::fromTexts(
                {QStringLiteral("Dr. ") + name,
                 {},
                 town.toUpper(),
                 QString(street).replace(QStringLiteral(" utca "), QStringLiteral(" u. ")),
                 {}}));
        }
    }
    return book;
}

void findDuplicates(benchmark::State &state)
{
    const QList<AddressRecord> book = bookOf(static_cast<int>(state.range(0)));
    qsizetype groups = 0;
    for (auto _ : state)
        groups = DuplicateFinder::groups(book).size();
    state.counters["groups"] = static_cast<double>(groups);
}

} // namespace

BENCHMARK(findDuplicates)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
