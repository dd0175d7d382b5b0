/*
 * Wraps one print queue of the CUPS client library, always on the default connection. The
 * constructor drops any "/instance" part, so every call addresses the queue itself, and keeps the
 * name as UTF-8 bytes for the C calls. submit prints a PDF with options. held checks first whether
 * the printer is stopped and then whether any of the given jobs is held. cancel removes one job. A
 * failed submit joins statusText's Hungarian sentence with the scheduler's own message and numeric
 * status.
 */
#include "printing/cupsqueue.h"

#include <QFile>

#include <cups/cups.h>

#include <memory>
#include <vector>

namespace {

// What the scheduler's status means, in the user's words.
QString statusText(ipp_status_t status)
{
    switch (status) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        return QStringLiteral("A nyomtató most nem fogad nyomtatási feladatot.");
    case IPP_STATUS_ERROR_NOT_FOUND:
        return QStringLiteral("A nyomtató nem található a nyomtatási rendszerben.");
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
        return QStringLiteral("Ehhez a nyomtatóhoz nincs nyomtatási jogosultsága.");
    case IPP_STATUS_ERROR_BUSY:
        return QStringLiteral("A nyomtató foglalt; próbálja újra később.");
    case IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED:
        return QStringLiteral("A nyomtató nem tudja kinyomtatni ezt a dokumentumot.");
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
    case IPP_STATUS_ERROR_INTERNAL:
    case IPP_STATUS_ERROR_DEVICE:
    case IPP_STATUS_ERROR_TEMPORARY:
        return QStringLiteral("A nyomtatási rendszer most nem érhető el.");
    default:
        return QStringLiteral("A nyomtatási rendszer nem vette át a feladatot.");
    }
}

} // namespace

// m_name is declared before m_queue, so it is already set when m_queue is built from it.
// "HP/draft" gives "HP", and a name without a slash stays whole.
CupsQueue::CupsQueue(const QString &name)
    : m_name(name.section(u'/', 0, 0))
    , m_queue(m_name.toUtf8())
{
}

std::variant<int, PrintFailure> CupsQueue::submit(const QString &pdfPath, const QString &title,
                                                  const Options &options) const
{
    // The entries only point into the QByteArrays of options, which the caller keeps alive for the
    // whole call. The const_cast is needed because cups_option_t holds plain char pointers.
    std::vector<cups_option_t> cupsOptions;
    cupsOptions.reserve(options.size());
    for (const auto &[name, value] : options)
        cupsOptions.push_back(
            {const_cast<char *>(name.constData()), const_cast<char *>(value.constData())});
    // The temporary UTF-8 title lives until the end of this full expression, so it stays valid
    // while cupsPrintFile runs.
    const int jobId = cupsPrintFile(m_queue.constData(), QFile::encodeName(pdfPath).constData(),
                                    title.toUtf8().constData(),
                                    static_cast<int>(cupsOptions.size()), cupsOptions.data());
    // cupsPrintFile gives 0 when the job was not taken, so only a positive number is a job.
    if (jobId > 0)
        return jobId;
    // The status is read right after the failed call, before any other CUPS call can replace it.
    const ipp_status_t status = cupsLastError();
    return PrintFailure{statusText(status) + QStringLiteral(" (") +
                            QString::fromUtf8(cupsLastErrorString()) + u')',
                        static_cast<int>(status)};
}

std::optional<HeldJob> CupsQueue::held(const QList<int> &jobIds) const
{
    // The unique_ptr frees the one destination on every return. A queue the scheduler does not
    // know gives null, and then only the job check below runs.
    const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t *)> dest(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, m_queue.constData(), nullptr),
        [](cups_dest_t *d) { cupsFreeDests(1, d); });
    if (dest) {
        const auto option = [&dest](const char *name) {
            return QString::fromUtf8(cupsGetOption(name, dest->num_options, dest->options));
        };
        // The state comes back as option text. A missing option gives an empty string, whose toInt
        // is 0, so it never counts as stopped. A stopped printer is reported for all the given
        // jobs at once.
        if (option("printer-state").toInt() == IPP_PSTATE_STOPPED)
            return HeldJob{m_name, jobIds, HeldJob::Reason::PrinterStopped,
                           option("printer-state-message")};
    }
    cups_job_t *jobs = nullptr;
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, m_queue.constData(), 0, CUPS_WHICHJOBS_ACTIVE);
    bool isHeld = false;
    // A single active job that is among jobIds and held is enough. When the call yields no jobs,
    // the loop does not run and nothing is reported.
    for (int i = 0; i < count; ++i)
        isHeld = isHeld || (jobIds.contains(jobs[i].id) && jobs[i].state == IPP_JSTATE_HELD);
    cupsFreeJobs(count, jobs);
    if (isHeld)
        return HeldJob{m_name, jobIds, HeldJob::Reason::JobHeld, {}};
    return std::nullopt;
}

bool CupsQueue::cancel(int jobId) const
{
    // The last argument 0 cancels the job without purging it from the job history.
    return cupsCancelJob2(CUPS_HTTP_DEFAULT, m_queue.constData(), jobId, 0) == IPP_STATUS_OK;
}
