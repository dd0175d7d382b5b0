/*
 * Draws PrintPage lists onto a paged device, one page at a time, and reports problems as
 * PrintFailure values. print begins the painter on the first page and calls newPage for the rest.
 * Before each page it sets that page's orientation, then shifts the origin by the printable
 * margins unless the page draws from the paper's corner. writePdf puts the same drawing into a
 * QPdfWriter with no margins over a QSaveFile.
 */
#include "printing/pageprinter.h"

#include "files/fileerror.h"
#include "work/workprogress.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace PagePrinter {

std::optional<PrintFailure> print(QPagedPaintDevice &device, const QList<PrintPage> &pages,
                                  const PrintableArea &area, WorkProgress *progress)
{
    // An empty list returns before the painter is begun, so no page or document is opened.
    if (pages.isEmpty())
        return std::nullopt;
    if (progress)
        progress->start(QStringLiteral("Az oldalak megrajzolása"), pages.size(),
                        QStringLiteral("oldal"));
    QPainter painter;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (progress) {
            if (progress->isCancelled())
                return PrintFailure{QStringLiteral("A nyomtatás megszakadt.")};
            // This reports the pages finished before page i; the final call after the loop reports
            // all of them.
            progress->advance(i);
        }
        // The orientation must be set before begin or newPage so that it applies to the page being
        // opened.
        device.setPageOrientation(pages[i].orientation);
        const bool pageStarted = i == 0 ? painter.begin(&device) : device.newPage();
        if (!pageStarted)
            return PrintFailure{QStringLiteral("A nyomtató nem indítható el.")};
        const QMarginsF margins =
            pages[i].fromPaperCorner ? QMarginsF() : area.margins(pages[i].orientation);
        // The save and restore stop one page's transformations and pens from reaching the next
        // page.
        painter.save();
        // The margins are in points and the device works in logical dots. For example, 12 pt at
        // 1200 dpi becomes 200 units.
        painter.translate(margins.left() * device.logicalDpiX() / 72.0,
                          margins.top() * device.logicalDpiY() / 72.0);
        pages[i].paint(painter);
        painter.restore();
    }
    if (progress)
        progress->advance(pages.size());
    if (!painter.end())
        return PrintFailure{QStringLiteral("A nyomtatási feladat nem fejezhető be.")};
    return std::nullopt;
}

std::optional<PrintFailure> writePdf(const QString &path, const QList<PrintPage> &pages,
                                     const PrintableArea &area, WorkProgress *progress,
                                     const QString &title)
{
    QSaveFile file(path);
    // The lambda reads errorString when it is called, so it reports the failure that just
    // happened.
    const auto notWritten = [&] {
        return PrintFailure{
            FileError(FileError::Operation::Write, path, file.errorString()).message(),
            PrintFailure::fileNotWritten};
    };
    if (!file.open(QIODevice::WriteOnly))
        return notWritten();
    QPdfWriter writer(&file);
    writer.setCreator(QStringLiteral("Tamrelo"));
    writer.setTitle(title);
    writer.setPageSize(area.paper);
    // Zero margins put the writer's origin at the paper's corner, which print expects.
    writer.setPageMargins(QMarginsF());
    // Returning here skips commit, so QSaveFile discards the partly written file.
    if (auto failure = print(writer, pages, area, progress))
        return failure;
    if (!file.commit())
        return notWritten();
    return std::nullopt;
}

} // namespace PagePrinter
