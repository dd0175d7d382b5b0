#include "addressbook/addresslisting.h"
#include "addressbook/listedrecords.h"
#include "addressbook/listorder.h"
#include "app/previewdialog.h"
#include "benchsupport.h"
#include "envelope/envelopetype.h"
#include "files/fieldtext.h"
#include "printersetup/feedgeometry.h"
#include "printing/enveloperenderer.h"
#include "printing/pageprinter.h"
#include "printing/printjob.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

EnvelopePage envelope(int i)
{
    return {1 + i % 3,
            {12, 8, 45, 90},
            {"Szabó Anna", "Kiss utca 2.", "1011 Budapest", ""},
            {QStringLiteral("Kovács János %1").arg(i), "II. emelet", "Győr", "Fő utca 1.", "9021"}};
}

// Drawing one envelope onto an open PDF page.
void drawOneEnvelope(benchmark::State &state)
{
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath(QStringLiteral("one.pdf")));
    QPainter painter(&writer);
    const EnvelopePage page = envelope(0);
    for (auto _ : state)
        EnvelopeRenderer::draw(painter, page);
}

// A whole job written to a PDF file, from the first envelope to the closed file.
void printJobToPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    resetPeakResident();
    const qint64 memoryBefore = residentBytes();
    for (auto _ : state) {
        PrintJob job;
        for (int i = 0; i < state.range(0); ++i)
            job.add(envelope(i));
        if (PagePrinter::writePdf(dir.filePath(QStringLiteral("job.pdf")),
                                  EnvelopeRenderer::pages(job.take()), PrintableArea{}))
            state.SkipWithError("the job could not be printed");
    }
    state.counters["rss_growth_MB"] = static_cast<double>(peakResidentBytes() - memoryBefore) / 1e6;
}

// The same job under printer setups: every envelope centred on an A4 sheet, fed stamp end first,
// and drawn turned onto the upright sheet from the paper's corner.
void printFedJobToPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    EnvelopeFeed feed;
    feed.alignment = EnvelopeFeed::Alignment::Centre;
    feed.correctionMm = QPointF(1.5, -0.8);
    std::vector<FeedGeometry> geometries;
    for (int type = 1; type <= 3; ++type)
        geometries.emplace_back(feed, EnvelopeType::byNumber(type).sizeMm, QSizeF(210, 297));
    for (auto _ : state) {
        PrintJob job;
        for (int i = 0; i < state.range(0); ++i)
            job.add(envelope(i));
        QList<PrintPage> pages;
        for (const EnvelopePage &page : job.take())
            pages.append(EnvelopeRenderer::fedPage(page, geometries[page.envelopeType - 1]));
        if (PagePrinter::writePdf(dir.filePath(QStringLiteral("fed.pdf")), pages, PrintableArea{}))
            state.SkipWithError("the job could not be printed");
    }
}

// A batch for recipients selected in the list of a large address book: their records read again
// from the file, an envelope each, the job written to a PDF file.
void printBatchToPdf(benchmark::State &state)
{
    GeneratedAddressBook book(100000);
    ListOrder order;
    const FileResult<AddressListing> listing = AddressListing::find(QString(), order);
    if (!listing) {
        state.SkipWithError("the address book could not be listed");
        return;
    }
    ListedAddresses selected;
    const qsizetype step = listing->rows.size() / state.range(0);
    for (qsizetype i = 0; i < listing->rows.size() && selected.size() < state.range(0); i += step)
        selected.append(listing->rows[i]);
    QTemporaryDir dir;
    resetPeakResident();
    const qint64 memoryBefore = residentBytes();
    for (auto _ : state) {
        const FileResult<QList<AddressRecord>> recipients =
            ListedRecords::read(QStringLiteral("cimz.dat"), selected);
        if (!recipients)
            state.SkipWithError("the selected records could not be read");
        PrintJob job;
        for (const AddressRecord &record : recipients ? *recipients : QList<AddressRecord>())
            job.add({1,
                     {12, 8, 45, 90},
                     {"Szabó Anna", "Kiss utca 2.", "1011 Budapest", ""},
                     AddressRecord::singleLine(record.texts())});
        if (PagePrinter::writePdf(dir.filePath(QStringLiteral("batch.pdf")),
                                  EnvelopeRenderer::pages(job.take()), PrintableArea{}))
            state.SkipWithError("the job could not be printed");
    }
    state.counters["rss_growth_MB"] = static_cast<double>(peakResidentBytes() - memoryBefore) / 1e6;
}

// A job of that many envelopes in the preview, zoomed step by step to the largest: the memory
// it took at its highest, and the slowest step (the click to the sheets in view drawn).
void previewZoomedToLargest(benchmark::State &state)
{
    QList<EnvelopePage> pages;
    for (int i = 0; i < state.range(0); ++i)
        pages.append(envelope(i));
    resetPeakResident();
    const qint64 memoryBefore = residentBytes();
    qint64 slowestStep = 0;
    for (auto _ : state) {
        PreviewDialog dialog(
            PreviewContent::envelopes(FeedPlan(pages, {}, PrinterSetups{}, std::nullopt)));
        dialog.show();
        QCoreApplication::processEvents();
        auto *zoomIn = dialog.findChild<QPushButton *>(QStringLiteral("zoomIn"));
        // Six steps reach the largest zoom, 8 pixels a millimetre; the rest stay there.
        for (int step = 0; step < 9; ++step) {
            QElapsedTimer clock;
            clock.start();
            zoomIn->click();
            QCoreApplication::processEvents();
            slowestStep = std::max(slowestStep, clock.elapsed());
        }
    }
    state.counters["rss_growth_MB"] = static_cast<double>(peakResidentBytes() - memoryBefore) / 1e6;
    state.counters["slowest_zoom_step_ms"] = static_cast<double>(slowestStep);
}

} // namespace

BENCHMARK(drawOneEnvelope)->Unit(benchmark::kMicrosecond);
BENCHMARK(printJobToPdf)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(printFedJobToPdf)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(printBatchToPdf)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(previewZoomedToLargest)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);
