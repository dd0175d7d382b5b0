#include "printing/pageprinter.h"

#include "envelope/envelopetype.h"
#include "printing/enveloperenderer.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace PagePrinter {

std::optional<PrintFailure> print(QPagedPaintDevice &device, const QList<EnvelopePage> &pages,
                                  const PrintableArea &area)
{
    if (pages.isEmpty())
        return std::nullopt;
    QPainter painter;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QPageLayout::Orientation orientation =
            EnvelopeType::byNumber(pages[i].tipus).orientation;
        device.setPageOrientation(orientation);
        device.setPageMargins(area.margins(orientation), QPageLayout::Point);
        const bool pageStarted = i == 0 ? painter.begin(&device) : device.newPage();
        if (!pageStarted)
            return PrintFailure{QStringLiteral("A nyomtató nem indítható el.")};
        EnvelopeRenderer::draw(painter, pages[i]);
    }
    if (!painter.end())
        return PrintFailure{QStringLiteral("A nyomtatási feladat nem fejezhető be.")};
    return std::nullopt;
}

std::optional<PrintFailure> writePdf(const QString &path, const QPageSize &paper,
                                     const QList<EnvelopePage> &pages, const PrintableArea &area)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return PrintFailure{QStringLiteral("A nyomtató nem indítható el.")};
    QPdfWriter writer(&file);
    writer.setCreator(QStringLiteral("Tamrelo"));
    writer.setTitle(QStringLiteral("Borítékok"));
    writer.setPageSize(paper);
    if (auto failure = print(writer, pages, area))
        return failure;
    if (!file.commit())
        return PrintFailure{QStringLiteral("A nyomtatási feladat nem fejezhető be.")};
    return std::nullopt;
}

} // namespace PagePrinter
