/*
 * Runs the drawing and sending of a print job as long work the user can stop, then turns its
 * outcome into messages. A failure shows its description, the caller's note and its error number.
 * A job held by its queue brings a question whether to cancel it, and each of its job ids is then
 * cancelled through CUPS. The single-part overload wraps its pages and area as one job part.
 */
#include "app/printhandover.h"

#include "app/longwork.h"
#include "app/messageboxes.h"
#include "printing/cupsqueue.h"
#include "printing/printeroutput.h"

#include <algorithm>

namespace {

QString heldText(const HeldJob &held)
{
    // Uses separate wording for a stopped printer and for any other reason to hold a job, each
    // naming the queue. The printer's own message is appended when there is one.
    QString text =
        held.reason == HeldJob::Reason::PrinterStopped
            ? QStringLiteral("A(z) „%1” nyomtató le van állítva: a feladat a nyomtatási sorban "
                             "vár, amíg a nyomtatót el nem indítják.")
                  .arg(held.queue)
            : QStringLiteral("A feladatot a(z) „%1” nyomtató sora visszatartja: addig nem "
                             "nyomtatódik ki, amíg el nem engedik.")
                  .arg(held.queue);
    if (!held.printerMessage.isEmpty())
        text += QStringLiteral("\n\rA nyomtató üzenete: ") + held.printerMessage;
    return text;
}

} // namespace

PrintHandOver::PrintHandOver(MessageBoxes &messages, LongWork &work)
    : m_messages(messages)
    , m_work(work)
{
}

PrintHandOver::Printed PrintHandOver::handOn(const QList<PrintPage> &pages, const QPrinter &printer,
                                             const PrintableArea &area, const QString &title,
                                             const JobKept &kept)
{
    return handOn(QList<PrinterOutput::JobPart>{{pages, area, {}}}, printer, title, kept);
}

PrintHandOver::Printed PrintHandOver::handOn(const QList<PrinterOutput::JobPart> &parts,
                                             const QPrinter &printer, const QString &title,
                                             const JobKept &kept)
{
    PrinterOutput::Outcome outcome;
    // Stopped while drawing: nothing left the program, and the job stays as it was.
    if (!m_work.runToEnd(
            QStringLiteral("Nyomtatás"),
            [&](WorkProgress &progress) {
                outcome = PrinterOutput::print(parts, printer, &progress);
            },
            m_messages))
        return Printed::Failed;
    if (const auto &failure = outcome.failure) {
        // The caller's note on its kept job goes on its own line, and only when the caller gave
        // one.
        const QString note =
            kept.whenFailed.isEmpty() ? QString() : QStringLiteral("\n\r") + kept.whenFailed;
        m_messages.message(failure->description + note + QStringLiteral("\r\nHibakód száma : ") +
                               QString::number(failure->number),
                           QStringLiteral("!  H I B A  ! "), MessageBoxes::Buttons::Ok);
        return Printed::Failed;
    }
    if (const auto &held = outcome.held) {
        const QString ifCancelled =
            kept.ifCancelled.isEmpty() ? QString() : QStringLiteral("\n\r") + kept.ifCancelled;
        if (m_messages.confirm(heldText(*held) +
                                   QStringLiteral("\n\rTörli a feladatot a nyomtatási sorból?") +
                                   ifCancelled,
                               title)) {
            const CupsQueue queue(held->queue);
            // all_of stops at the first job that cannot be cancelled. The result is Failed only
            // when every job was cancelled, since then nothing will print.
            const bool cancelled = std::all_of(held->jobIds.cbegin(), held->jobIds.cend(),
                                               [&queue](int jobId) { return queue.cancel(jobId); });
            if (cancelled)
                return Printed::Failed;
            // Some jobs stay queued, so after this error the result falls through to Done.
            m_messages.error(QStringLiteral("A feladat nem törölhető a(z) „%1” nyomtató sorából; "
                                            "a nyomtató elindításakor kinyomtatódik.")
                                 .arg(held->queue));
        }
    }
    // Also reached when the user keeps a held job, which stays in the queue.
    return Printed::Done;
}
