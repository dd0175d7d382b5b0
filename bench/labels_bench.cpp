#include "app/labeldialog.h"
#include "benchsupport.h"
#include "labels/labelmemory.h"
#include "labels/labelsheets.h"
#include "labels/templatecatalog.h"
#include "printing/pageprinter.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The whole label template database read from the system's folder, as the first label dialog
// reads it.
void loadTemplateList(benchmark::State &state)
{
    int products = 0;
    for (auto _ : state)
        products =
            static_cast<int>(TemplateCatalog::read(TemplateCatalog::folders()).products.size());
    if (products == 0)
        state.SkipWithError("no label template database installed (glabels-data)");
    state.counters["products"] = products;
}

// The label dialog made over the whole database, as the first label command opens it after the
// list is read.
void openLabelDialog(benchmark::State &state)
{
    const QList<LabelTemplate> all = TemplateCatalog::read(TemplateCatalog::folders()).products;
    QTemporaryDir dir;
    LabelMemory memory(dir.filePath(QStringLiteral("cimkek.ini")));
    for (auto _ : state) {
        LabelDialog dialog(QStringLiteral("Címkék"), all, 100, memory,
                           [](LabelDialog::Action, const LabelDialog::Choice &) { return false; });
        benchmark::DoNotOptimize(dialog.shownProducts().size());
    }
}

// A job of labels for as many recipients, on Zweckform 3475 (24 per sheet): the texts set on
// their labels and the sheets written to a PDF file.
void labelsToPdf(benchmark::State &state)
{
    const QList<LabelTemplate> all = TemplateCatalog::read(TemplateCatalog::folders()).products;
    const auto product = std::find_if(all.begin(), all.end(), [](const LabelTemplate &each) {
        return each.brand == QStringLiteral("Zweckform") && each.part == QStringLiteral("3475");
    });
    if (product == all.end()) {
        state.SkipWithError("Zweckform 3475 not found (glabels-data)");
        return;
    }
    QList<LabelText> texts;
    for (int i = 0; i < state.range(0); ++i) {
        texts.append(LabelText::recipient({QStringLiteral("Kovács János %1").arg(i),
                                           QStringLiteral("II. emelet"), QStringLiteral("Győr"),
                                           QStringLiteral("Fő utca 1."), QStringLiteral("9021")}));
    }
    const PrintableArea area{QPageSize(QPageSize::A4), {}, {}};
    QTemporaryDir dir;
    resetPeakResident();
    const qint64 memoryBefore = residentBytes();
    for (auto _ : state) {
        const LabelSheets sheets({*product, 0, {}, texts});
        if (PagePrinter::writePdf(dir.filePath(QStringLiteral("labels.pdf")), sheets.pages(area),
                                  area))
            state.SkipWithError("the labels could not be printed");
    }
    state.counters["rss_growth_MB"] = static_cast<double>(peakResidentBytes() - memoryBefore) / 1e6;
}

} // namespace

BENCHMARK(loadTemplateList)->Unit(benchmark::kMillisecond);
BENCHMARK(openLabelDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(labelsToPdf)->Arg(1000)->Unit(benchmark::kMillisecond);
