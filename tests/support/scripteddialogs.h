#pragma once

#include "app/filechooser.h"
#include "app/longwork.h"
#include "app/messageboxes.h"
#include "app/printdialogs.h"
#include "app/userdialogs.h"

#include <QList>
#include <QQueue>
#include <functional>

// Answers the program's questions from a queue and records every message asked, so a test
// can check the exact texts. A question with no answer left is answered Cancel, a file or print
// dialog with no answer left is cancelled.
class ScriptedDialogs : public MessageBoxes,
                        public FileChooser,
                        public PrintDialogs,
                        public LongWork {
public:
    // Every dialog of the program, answered here.
    UserDialogs all() { return {*this, *this, *this, *this}; }

    struct Message {
        QString text;
        QString title;
        Buttons buttons;
        Icon icon;
    };

    // Answers to the message boxes, in the order they are asked.
    void answer(const QList<Answer> &answers) { m_answers.append(answers); }
    // The next file dialog: the file chosen, or nothing to cancel it.
    void answerFileDialog(std::optional<ChosenFile> file)
    {
        m_fileAnswers.enqueue(std::move(file));
    }
    // The next print dialog: set up the printer and return whether to print (OK) or not.
    void answerPrintDialog(std::function<bool(QPrinter &)> answer)
    {
        m_printDialogAnswers.enqueue(std::move(answer));
    }

    // Runs act while each question is open, as the user would meet it (for example to let a
    // window stand in for the real box and take the activation from the main window).
    void whileAsking(std::function<void()> act) { m_whileAsking = std::move(act); }

    // The printer the print dialog offers first prints on this area (an A4 sheet to its edges
    // unless set); nothing stands for a print system that has not answered.
    void setDefaultPrintableArea(const std::optional<PrintableArea> &area) { m_defaultArea = area; }
    // The default printer's queue and its description, for its setups (none unless set).
    void setDefaultQueue(const std::optional<std::pair<QString, QueuePaper>> &queue)
    {
        m_defaultQueue = queue;
    }
    // The plans of every preview shown, in order.
    const QList<FeedPlan> &previewPlans() const { return m_previewPlans; }
    // The next preview: true to print its pages, false to close it.
    void answerPreview(bool print) { m_previewAnswers.enqueue(print); }
    // Long work runs on the calling thread; it is cancelled as the stage starts, as if "Mégse"
    // were pressed then.
    void cancelWorkAtStage(const QString &stage) { m_cancelAtStage = stage; }

    Answer message(const QString &text, const QString &title, Buttons buttons,
                   Icon icon = Icon::None) override;
    std::optional<ChosenFile> chooseFileToRead(const QString &title) override;
    std::optional<ChosenFile> chooseFileToWrite(const QString &title) override;
    // The script meets the printer as the real dialog opens: with its set-up paper, if any.
    bool choosePrinter(QPrinter &printer, int pageCount, const PaperFor &paperFor = {}) override;
    std::optional<PrintableArea> defaultPrintableArea() override { return m_defaultArea; }
    std::optional<std::pair<QString, QueuePaper>> defaultQueue() override { return m_defaultQueue; }
    bool preview(const FeedPlan &plan) override;
    bool previewLabels(const LabelSheets &labels, const PrintableArea &area) override;
    Ended run(const QString &title, const std::function<void(WorkProgress &)> &work) override;

    const QList<Message> &asked() const { return m_asked; }
    // The stages of all long work run, in order, each with its final count ("stage: done/total").
    const QStringList &workStages() const { return m_workStages; }
    // The titles of the file dialogs shown, in order.
    const QStringList &fileDialogTitles() const { return m_fileDialogTitles; }
    // The pages of every preview shown, in order.
    const QList<QList<EnvelopePage>> &previews() const { return m_previews; }
    // The sheet counts of every label preview shown, in order.
    const QList<int> &labelPreviews() const { return m_labelPreviews; }
    // How many print dialogs were shown, and the copy count each one started with.
    const QList<int> &printDialogCopyCounts() const { return m_printDialogCopies; }
    // The number of pages of the job each print dialog was shown for.
    const QList<int> &printDialogPageCounts() const { return m_printDialogPageCounts; }
    void clear();

private:
    QQueue<Answer> m_answers;
    QQueue<std::optional<ChosenFile>> m_fileAnswers;
    QStringList m_fileDialogTitles;
    QQueue<std::function<bool(QPrinter &)>> m_printDialogAnswers;
    QList<int> m_printDialogCopies;
    QList<int> m_printDialogPageCounts;
    QList<Message> m_asked;
    std::function<void()> m_whileAsking;
    std::optional<PrintableArea> m_defaultArea = PrintableArea{};
    std::optional<std::pair<QString, QueuePaper>> m_defaultQueue;
    QList<FeedPlan> m_previewPlans;
    QQueue<bool> m_previewAnswers;
    QList<QList<EnvelopePage>> m_previews;
    QList<int> m_labelPreviews;
    QString m_cancelAtStage;
    QStringList m_workStages;
};
