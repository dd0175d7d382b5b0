/*
 * Stands in for the program's dialog interfaces. Each call first records what the program showed,
 * then takes the next queued answer, or refuses when its queue is empty. Long work runs on the
 * calling thread, and the final counts of each stage are logged.
 */
#include "support/scripteddialogs.h"

#include "labels/labelsheets.h"

#include <QPrinter>

// The message is recorded before the whileAsking action runs. An Ok-only box answers Ok without
// using the queue, so queued answers line up only with real choices.
MessageBoxes::Answer ScriptedDialogs::message(const QString &text, const QString &title,
                                              Buttons buttons, Icon icon)
{
    m_asked.append({text, title, buttons, icon});
    if (m_whileAsking)
        m_whileAsking();
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return m_answers.isEmpty() ? Answer::Cancel : m_answers.dequeue();
}

std::optional<FileChooser::ChosenFile> ScriptedDialogs::chooseFileToRead(const QString &title)
{
    m_fileDialogTitles.append(title);
    return m_fileAnswers.isEmpty() ? std::nullopt : m_fileAnswers.dequeue();
}

// Write dialogs share the read dialogs' answer queue and title log.
std::optional<FileChooser::ChosenFile> ScriptedDialogs::chooseFileToWrite(const QString &title)
{
    return chooseFileToRead(title);
}

bool ScriptedDialogs::choosePrinter(QPrinter &printer, int pageCount, const PaperFor &paperFor)
{
    // The paper that paperFor gives for the printer's name is set before the script sees the
    // printer. With no answer queued, the dialog counts as cancelled.
    if (const std::optional<QPageSize> paper =
            paperFor ? paperFor(printer.printerName()) : std::nullopt)
        printer.setPageSize(*paper);
    m_printDialogCopies.append(printer.copyCount());
    m_printDialogPageCounts.append(pageCount);
    return !m_printDialogAnswers.isEmpty() && m_printDialogAnswers.dequeue()(printer);
}

bool ScriptedDialogs::preview(const FeedPlan &plan)
{
    m_previews.append(plan.envelopes());
    m_previewPlans.append(plan);
    return !m_previewAnswers.isEmpty() && m_previewAnswers.dequeue();
}

bool ScriptedDialogs::previewLabels(const LabelSheets &labels, const PrintableArea &)
{
    // Label previews take their answers from the same queue as envelope previews.
    m_labelPreviews.append(labels.placement().sheets());
    return !m_previewAnswers.isEmpty() && m_previewAnswers.dequeue();
}

LongWork::Ended ScriptedDialogs::run(const QString &,
                                     const std::function<void(WorkProgress &)> &work)
{
    const auto finishStage = [this](const WorkProgress &progress) {
        if (!progress.stage().isEmpty())
            m_workStages.append(QStringLiteral("%1: %2/%3")
                                    .arg(progress.stage())
                                    .arg(progress.done())
                                    .arg(progress.total()));
    };
    // Called as each new stage starts. It logs the stage that just ended, then cancels if the next
    // stage is the scripted one.
    WorkProgress progress([&](WorkProgress &running, const QString &next) {
        finishStage(running);
        if (!m_cancelAtStage.isEmpty() && next == m_cancelAtStage)
            running.cancel();
    });
    work(progress);
    // The last stage has no successor to log it, so it is logged once the work returns.
    finishStage(progress);
    return progress.stopped() ? Ended::Cancelled : Ended::Finished;
}

// The whileAsking action and the default printable area and queue are kept.
void ScriptedDialogs::clear()
{
    m_previews.clear();
    m_previewPlans.clear();
    m_labelPreviews.clear();
    m_cancelAtStage.clear();
    m_workStages.clear();
    m_previewAnswers.clear();
    m_printDialogAnswers.clear();
    m_printDialogCopies.clear();
    m_printDialogPageCounts.clear();
    m_answers.clear();
    m_asked.clear();
    m_fileAnswers.clear();
    m_fileDialogTitles.clear();
}
