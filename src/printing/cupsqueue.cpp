#include "printing/cupsqueue.h"

#include <QFile>

#include <cups/cups.h>
#include <cups/ppd.h>

#include <memory>
#include <vector>

namespace {

// The printer's turn for landscape pages: +90 (anticlockwise) or -90, as the queue's PPD gives
// it. The PPD functions are the only way to it; CUPS marks them deprecated without a replacement
// that carries this value.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
int ppdLandscapeTurn(const char *queue)
{
    const char *ppdPath = cupsGetPPD(queue);
    if (!ppdPath)
        return 90;
    const std::unique_ptr<ppd_file_t, decltype(&ppdClose)> ppd(ppdOpenFile(ppdPath), &ppdClose);
    QFile::remove(QString::fromLocal8Bit(ppdPath));
    return ppd ? ppd->landscape : 90;
}
#pragma GCC diagnostic pop

} // namespace

CupsQueue::CupsQueue(const QString &name)
    : m_queue(name.section(u'/', 0, 0).toUtf8())
{
}

PrintableArea::LandscapeTurn CupsQueue::landscapeTurn() const
{
    return ppdLandscapeTurn(m_queue.constData()) < 0 ? PrintableArea::LandscapeTurn::Clockwise
                                                     : PrintableArea::LandscapeTurn::Anticlockwise;
}

std::optional<PrintFailure> CupsQueue::submit(const QString &pdfPath, const QString &title,
                                              const Options &options) const
{
    std::vector<cups_option_t> cupsOptions;
    cupsOptions.reserve(options.size());
    for (const auto &[name, value] : options)
        cupsOptions.push_back(
            {const_cast<char *>(name.constData()), const_cast<char *>(value.constData())});
    const int jobId = cupsPrintFile(m_queue.constData(), QFile::encodeName(pdfPath).constData(),
                                    title.toUtf8().constData(),
                                    static_cast<int>(cupsOptions.size()), cupsOptions.data());
    if (jobId > 0)
        return std::nullopt;
    return PrintFailure{QString::fromUtf8(cupsLastErrorString()),
                        static_cast<int>(cupsLastError())};
}
