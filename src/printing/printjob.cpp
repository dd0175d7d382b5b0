/*
 * Takes the job's pages, which leaves the job empty whatever happens next. It then draws each
 * envelope on its own page, in that envelope type's orientation.
 */
#include "printing/printjob.h"

#include "envelope/envelopetype.h"
#include "printing/enveloperenderer.h"

#include <QPagedPaintDevice>
#include <QPainter>

std::optional<PrintJob::Failure> PrintJob::printTo(QPagedPaintDevice &device)
{
    const QList<EnvelopePage> pages = std::exchange(m_pages, {});
    if (pages.isEmpty())
        return std::nullopt;
    QPainter painter;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        device.setPageOrientation(EnvelopeType::byNumber(pages[i].tipus).orientation);
        // The painter is begun on the first page, and each later page is opened with newPage.
        const bool pageStarted = i == 0 ? painter.begin(&device) : device.newPage();
        if (!pageStarted) {
            // Ending the painter closes the device's job before the failure is returned.
            painter.end();
            return Failure{QStringLiteral("A nyomtató nem indítható el."), printerErrorNumber};
        }
        EnvelopeRenderer::draw(painter, pages[i]);
    }
    // The painter's end finishes the job, and a false result is reported as a failure.
    if (!painter.end()) {
        return Failure{QStringLiteral("A nyomtatási feladat nem fejezhető be."),
                       printerErrorNumber};
    }
    return std::nullopt;
}
