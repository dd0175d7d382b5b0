#include "printing/printeroutput.h"

#include "printing/cupsqueue.h"
#include "printing/pageprinter.h"
#include "printing/queuepaper.h"
#include "work/workprogress.h"

#include <QPrintEngine>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>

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
    options.append(dialogOptions(printer));
    return options;
}

// Sets the option, in place of one of that name.
void setOption(CupsQueue::Options &options, const QByteArray &name, const QByteArray &value)
{
    for (auto &[key, current] : options) {
        if (key == name) {
            current = value;
            return;
        }
    }
    options.emplaceBack(name, value);
}

bool hasOption(const CupsQueue::Options &options, const QByteArray &name)
{
    return std::any_of(options.cbegin(), options.cend(),
                       [&name](const auto &option) { return option.first == name; });
}

// The job's options: the dialog's, a part's, and what keeps every page at its size: no filter
// fits it to the page, and a driver that would shrink it into its borders is told not to.
CupsQueue::Options optionsOf(const QPrinter &printer, const JobPart &part,
                             const std::optional<QueuePaper> &queuePaper)
{
    CupsQueue::Options options = jobOptions(printer);
    for (const auto &[name, value] : part.options)
        setOption(options, name, value);
    if (!hasOption(options, "print-scaling") && !hasOption(options, "fit-to-page"))
        options.emplaceBack("print-scaling", "none");
    if (const auto keepSize = queuePaper ? queuePaper->keepSizeChoice() : std::nullopt;
        keepSize && !hasOption(options, keepSize->first))
        options.append(*keepSize);
    return options;
}

} // namespace

CupsQueue::Options dialogOptions(const QPrinter &printer)
{
    CupsQueue::Options options;
    const QStringList set = printer.printEngine()->property(cupsOptionsKey).toStringList();
    for (qsizetype i = 0; i + 1 < set.size(); i += 2)
        options.emplaceBack(set[i].toUtf8(), set[i + 1].toUtf8());
    return options;
}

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
    return print(QList<JobPart>{{pages, area, {}}}, printer, progress);
}

Outcome print(const QList<JobPart> &parts, const QPrinter &printer, WorkProgress *progress)
{
    if (parts.isEmpty())
        return {};
    const auto notWritten = [progress](const PrintFailure &failure) -> Outcome {
        if (progress && progress->isCancelled())
            return {true, {}, {}};
        return {false, failure, {}};
    };
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        QList<PrintPage> pages;
        for (const JobPart &part : parts)
            pages.append(part.pages);
        if (auto failure = PagePrinter::writePdf(printer.outputFileName(), pages,
                                                 parts.first().area, progress, printer.docName()))
            return notWritten(*failure);
        return {};
    }
    const QTemporaryDir folder;
    QStringList pdfs;
    for (const JobPart &part : parts) {
        // The queue keeps each file's name with its job: job.pdf, then job2.pdf and on for more
        // parts.
        pdfs.append(folder.filePath(pdfs.isEmpty()
                                        ? QStringLiteral("job.pdf")
                                        : QStringLiteral("job%1.pdf").arg(pdfs.size() + 1)));
        if (auto failure = PagePrinter::writePdf(pdfs.last(), part.pages, part.area, progress,
                                                 printer.docName()))
            return notWritten(*failure);
    }
    const CupsQueue queue(printer.printerName());
    const std::optional<QueuePaper> queuePaper = QueuePaper::read(printer.printerName());
    QList<int> jobIds;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const auto submitted =
            queue.submit(pdfs[i], printer.docName(), optionsOf(printer, parts[i], queuePaper));
        if (const auto *failure = std::get_if<PrintFailure>(&submitted)) {
            for (const int jobId : jobIds)
                queue.cancel(jobId);
            return {false, *failure, {}};
        }
        jobIds.append(std::get<int>(submitted));
    }
    return {false, {}, queue.held(jobIds)};
}

} // namespace PrinterOutput
