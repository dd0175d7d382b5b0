#include "addressbook/addresschange.h"
#include "addressbook/addressfile.h"
#include "app/qtlongwork.h"
#include "benchsupport.h"
#include "exchange/exchangefile.h"
#include "exchange/importplan.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <functional>

namespace {

// A phone's export: each card with a name, two addresses, telephone numbers, e-mail and a
// folded note.
QByteArray phoneCards(int count)
{
    QByteArray cards;
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        cards += "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Kov\xc3\xa1\x63s " + n +
                 ";J\xc3\xa1nos;;;\r\nFN:Kov\xc3\xa1\x63s " + n +
                 " J\xc3\xa1nos\r\nTEL;TYPE=CELL:+36 30 123 " + n +
                 "\r\nEMAIL;TYPE=INTERNET:janos" + n +
                 "@example.hu\r\nADR;TYPE=WORK:;;V\xc3\xa1\x63i \xc3\xbat " + n +
                 ".;Budapest;;1132;Magyarorsz\xc3\xa1g\r\nADR;TYPE=HOME:;;F\xc5\x91 utca " + n +
                 ".;Gy\xc5\x91r;;9021;Magyarorsz\xc3\xa1g\r\nNOTE:Egy megjegyz\xc3\xa9s, "
                 "amely el\xc3\xa9g hossz\xc3\xba ahhoz\\, hogy a telefon t\xc3\xb6\r\n bb sorba "
                 "hajtsa.\r\nEND:VCARD\r\n";
    }
    return cards;
}

// A spreadsheet saved as CSV in the code page, with semicolons.
QByteArray spreadsheetRows(int count)
{
    QByteArray rows = "N\xe9v;C\xe9g;Ir\xe1ny\xedt\xf3sz\xe1m;Telep\xfcl\xe9s;C\xedm\r\n";
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        rows += "Kov\xe1\x63s J\xe1nos " + n + ";\"Minta; Kft.\";9021;Gy\xf5r;F\xf5 utca " + n +
                ".\r\n";
    }
    return rows;
}

// The whole import as the window runs it, without the questions: read the file, plan against
// the address book, append all.
void importFile(benchmark::State &state, const QByteArray &content)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QFile file(QStringLiteral("import"));
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    file.close();
    resetPeakResident();
    const qint64 memoryBefore = residentBytes();
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(AddressFile::addressBook);
        state.ResumeTiming();
        const ExchangeFile::Incoming incoming = ExchangeFile::read(QStringLiteral("import"));
        const FileResult<QSet<QString>> inBook =
            ImportPlan::findInBook(AddressFile::addressBook, incoming.addresses);
        const bool failed =
            !inBook || AddressFile::appendAll(AddressFile::addressBook,
                                              ImportPlan(incoming.addresses, *inBook).records(true),
                                              AddressChange::counted(Change::Kind::Import, 0));
        if (failed ||
            QFile(AddressFile::addressBook).size() != state.range(0) * AddressRecord::size)
            state.SkipWithError("the import did not add every address");
    }
    state.counters["rss_growth_MB"] = static_cast<double>(peakResidentBytes() - memoryBefore) / 1e6;
    QDir::setCurrent(previous);
}

void importVCards(benchmark::State &state)
{
    importFile(state, phoneCards(static_cast<int>(state.range(0))));
}

void importCsvRows(benchmark::State &state)
{
    importFile(state, spreadsheetRows(static_cast<int>(state.range(0))));
}

// The largest file the import reads, filled with the smallest addresses after the header (over
// ten million one-letter CSV rows, or a million cards of a name alone): the time to the refusal,
// and the memory it took.
void refuseLargestFile(benchmark::State &state, const QByteArray &header, const QByteArray &address)
{
    QTemporaryDir dir;
    QByteArray content = header;
    while (content.size() + address.size() <= ExchangeFile::largestFile)
        content += address;
    const QString path = dir.filePath(QStringLiteral("largest"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    file.close();
    content = {};
    resetPeakResident();
    const qint64 memoryBefore = residentBytes();
    for (auto _ : state) {
        WorkProgress progress;
        if (ExchangeFile::read(path, &progress).refusal.isEmpty())
            state.SkipWithError("the file was not refused");
    }
    state.counters["rss_growth_MB"] = static_cast<double>(peakResidentBytes() - memoryBefore) / 1e6;
}

void importOneLetterCsv(benchmark::State &state)
{
    refuseLargestFile(state, "n\xe9v\r\n", "a\r\n");
}

void importOneLetterVCards(benchmark::State &state)
{
    refuseLargestFile(state, {}, "BEGIN:VCARD\r\nFN:a\r\nEND:VCARD\r\n");
}

// The longest the window's thread went without handling an event while work ran as long work:
// a timer on it ticks every millisecond.
void longestBlock(benchmark::State &state, const std::function<void(WorkProgress &)> &work)
{
    QtLongWork longWork;
    qint64 longestGap = 0;
    for (auto _ : state) {
        QElapsedTimer sinceTick;
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&ticker, &QTimer::timeout,
                         [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
        ticker.start(1);
        sinceTick.start();
        longWork.run(QStringLiteral("Importálás"), work);
    }
    state.counters["longest_block_ms"] = static_cast<double>(longestGap);
}

// An import of that many CSV rows: reading, comparing and planning.
void windowBlockDuringImport(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QFile file(QStringLiteral("import"));
    if (file.open(QIODevice::WriteOnly))
        file.write(spreadsheetRows(static_cast<int>(state.range(0))));
    file.close();
    longestBlock(state, [&](WorkProgress &progress) {
        const ExchangeFile::Incoming incoming =
            ExchangeFile::read(QStringLiteral("import"), &progress);
        const FileResult<QSet<QString>> inBook =
            ImportPlan::findInBook(AddressFile::addressBook, incoming.addresses, &progress);
        if (!inBook ||
            ImportPlan(incoming.addresses, *inBook, &progress).accepted() != state.range(0))
            state.SkipWithError("the import did not plan every address");
    });
    QDir::setCurrent(previous);
}

// The same for a second of work that only counts, touching no memory: what the machine's own
// scheduling costs the window's thread, for comparison with the import.
void windowBlockDuringCounting(benchmark::State &state)
{
    longestBlock(state, [](WorkProgress &) {
        QElapsedTimer clock;
        clock.start();
        for (volatile qint64 count = 0; clock.elapsed() < 1000;)
            count = count + 1;
    });
}

void exportBook(benchmark::State &state, ExchangeFile::Format format)
{
    GeneratedAddressBook book(static_cast<int>(state.range(0)));
    resetPeakResident();
    const qint64 memoryBefore = residentBytes();
    for (auto _ : state) {
        const FileResult<qint64> exported =
            ExchangeFile::exportBook(AddressFile::addressBook, QStringLiteral("export"), format);
        if (!exported || *exported != state.range(0))
            state.SkipWithError("the export did not write every record");
    }
    state.counters["rss_growth_MB"] = static_cast<double>(peakResidentBytes() - memoryBefore) / 1e6;
}

void exportCsv(benchmark::State &state)
{
    exportBook(state, ExchangeFile::Format::Csv);
}

void exportVCards(benchmark::State &state)
{
    exportBook(state, ExchangeFile::Format::VCard);
}

} // namespace

BENCHMARK(importVCards)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(importCsvRows)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(importOneLetterCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(importOneLetterVCards)->Unit(benchmark::kMillisecond);
BENCHMARK(windowBlockDuringImport)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(windowBlockDuringCounting)->Unit(benchmark::kMillisecond);
BENCHMARK(exportCsv)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(exportVCards)->Arg(100000)->Unit(benchmark::kMillisecond);
