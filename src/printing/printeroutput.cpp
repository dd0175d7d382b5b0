#include "printing/printeroutput.h"

#include "printing/cupsqueue.h"
#include "printing/pageprinter.h"
#include "printing/queuepaper.h"
#include "work/workprogress.h"

#include <QPrintEngine>
#include <QPrinter>
#include <QTemporaryDir>

namespace PrinterOutput {

namespace {

// The key under which Qt's CUPS engine keeps the job options set in the print dialog, as name
// and value pairs.
constexpr auto cupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// What the print dialog chose, as options of a CUPS job.
CupsQueue::Options jobOptions(const QPrinter &printer)
{
    CupsQueue::Options options{{"media", printer.pageLayout().pageSize().key().toUtf8()}};
    if (printer.copyCount() > 1) {
        options.emplaceBack("copies", QByteArray::number(printer.copyCount()));
        if (printer.collateCopies())
            options.emplaceBack("Collate", "True");
    }
    switch (printer.duplex()) {
    case QPrinter::DuplexLongSide:
    case QPrinter::DuplexAuto:
        options.emplaceBack("sides", "two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        options.emplaceBack("sides", "two-sided-short-edge");
        break;
    case QPrinter::DuplexNone:
        options.emplaceBack("sides", "one-sided");
        break;
    }
    const QStringList dialogOptions =
        printer.printEngine()->property(cupsOptionsKey).toStringList();
    for (qsizetype i = 0; i + 1 < dialogOptions.size(); i += 2)
        options.emplaceBack(dialogOptions[i].toUtf8(), dialogOptions[i + 1].toUtf8());
    return options;
}

} // namespace

PrintableArea printableArea(const QPrinter &printer)
{
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Point);
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return {layout.pageSize(), {}, PrintableArea::LandscapeTurn::Anticlockwise};
    const std::optional<QueuePaper> paper = QueuePaper::read(printer.printerName());
    if (paper) {
        if (auto area = paper->area(layout.pageSize()))
            return *area;
    }
    // A paper the PPD does not list: Qt's margins for it, rounded to whole points. Qt reads them
    // for the upright sheet, whatever the orientation.
    return {layout.pageSize(), layout.minimumMargins(),
            paper ? paper->landscapeTurn() : PrintableArea::LandscapeTurn::Anticlockwise};
}

Outcome print(const QList<PrintPage> &pages, const QPrinter &printer, const PrintableArea &area,
              WorkProgress *progress)
{
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    const QTemporaryDir folder;
    const QString pdf =
        toFile ? printer.outputFileName() : folder.filePath(QStringLiteral("job.pdf"));
    if (auto failure = PagePrinter::writePdf(pdf, pages, area, progress, printer.docName())) {
        if (progress && progress->isCancelled())
            return {true, {}, {}};
        return {false, failure, {}};
    }
    if (toFile)
        return {};
    const CupsQueue queue(printer.printerName());
    const auto submitted = queue.submit(pdf, printer.docName(), jobOptions(printer));
    if (const auto *failure = std::get_if<PrintFailure>(&submitted))
        return {false, *failure, {}};
    return {false, {}, queue.held(std::get<int>(submitted))};
}

} // namespace PrinterOutput
