/*
 * Tests print jobs, from the print button through to a real PDF file that each test reads back.
 * Each test builds its own Fixture, scripts answers and print-dialog outcomes through f.dialogs,
 * and then checks three things: the messages recorded in f.dialogs.asked(), how many envelopes
 * stay in the job (f.envelopesInJob()), and how many pages PdfReader finds. Every print-dialog
 * outcome has to be scripted before the action that opens the dialog. The same four PrintDialog
 * outcomes drive both jobEnds and leavingTheProgram.
 */
#include "printing/printjobfixture.h"
#include "support/testbytes.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QRadioButton>
#include <QWindow>

using Answer = MessageBoxes::Answer;

// Print jobs from the print button to a real PDF file: the question after each envelope, the
// print dialog at the end, and what Cancel, errors and leaving the program do to the job.
class TestPrintJob : public QObject {
    Q_OBJECT

private slots:
    void refusals_data();
    void refusals();
    void yesYesNoPrintsOneJobOfThreePages();
    void jobEnds_data();
    void jobEnds();
    void tooltipNamesTheLastRecipient();
    void aKeptJobPrintsFromTheEnvelopeMenu();
    void stoppingTheDrawingKeepsTheJobAndAnyEarlierFile();
    void leavingTheProgram_data();
    void leavingTheProgram();
};

// Each row is one refusal. The expected text is compared exactly, so the leading space in the
// envelope-type message is part of what is checked.
void TestPrintJob::refusals_data()
{
    QTest::addColumn<bool>("noType");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("recipient");
    QTest::addColumn<QString>("message");
    QTest::newRow("no envelope type") << true << "Szabó"
                                      << "Kovács"
                                      << " Nincs kijelölve boríték típus!";
    // A sender made only of spaces is refused in the same way as a missing recipient, so blank
    // text counts as empty.
    QTest::newRow("sender of spaces") << false << "   "
                                      << "Kovács"
                                      << "Nincs feladó vagy címzett...";
    QTest::newRow("no recipient") << false << "Szabó"
                                  << ""
                                  << "Nincs feladó vagy címzett...";
}

// In every row, the print button shows one Ok-only error message and adds nothing to the job.
void TestPrintJob::refusals()
{
    QFETCH(bool, noType);
    QFETCH(QString, sender);
    QFETCH(QString, recipient);
    QFETCH(QString, message);
    Fixture f;
    if (noType) {
        // An auto-exclusive radio button that is checked ignores setChecked(false). Turning
        // exclusivity off first is what allows the window to be left with no envelope type chosen.
        f.option(0)->setAutoExclusive(false);
        f.option(0)->setChecked(false);
    }
    f.box("Text1")->setText(sender);
    f.box("Text6")->setText(recipient);
    f.printButton()->click();
    // Exactly one message is expected, so no job question may follow the refusal.
    QCOMPARE(f.dialogs.asked().size(), 1);
    QCOMPARE(f.dialogs.asked()[0].text, message);
    QCOMPARE(f.dialogs.asked()[0].title, QStringLiteral("! H I B A ! "));
    QCOMPARE(f.dialogs.asked()[0].buttons, MessageBoxes::Buttons::Ok);
    QCOMPARE(f.envelopesInJob(), 0);
}

// Two envelopes already wait in the job, so this third print with No asks the third job question
// and then prints all three in one job.
void TestPrintJob::yesYesNoPrintsOneJobOfThreePages()
{
    Fixture f;
    f.keepTwoEnvelopesWaiting();
    f.printDialogWritesPdf(f.pdfPath);
    f.print(Answer::No);

    QCOMPARE(f.dialogs.asked().size(), 3);
    for (int i = 0; i < 3; ++i) {
        // question(n) is the job question showing a running count. Here it reads 1, 2 and 3 across
        // the three prints.
        QCOMPARE(f.dialogs.asked()[i].text, question(i + 1));
        QCOMPARE(f.dialogs.asked()[i].title, QStringLiteral(" Boríték nyomtatás "));
        QCOMPARE(f.dialogs.asked()[i].buttons, MessageBoxes::Buttons::YesNoCancel);
        QCOMPARE(f.dialogs.asked()[i].icon, MessageBoxes::Icon::Question);
    }
    // The print dialog opens once, for the whole job, with a copy count of 1.
    QCOMPARE(f.dialogs.printDialogCopyCounts(), QList<int>{1});
    QCOMPARE(f.envelopesInJob(), 0);
    verifyThreeEnvelopePages(f.pdfPath);
}

// Rows pair a sequence of job-question answers with how the print dialog ends. They then give the
// PDF pages expected, whether an error message follows, and how many envelopes remain.
void TestPrintJob::jobEnds_data()
{
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<PrintDialog>("printDialog");
    QTest::addColumn<int>("pagesPrinted");
    QTest::addColumn<bool>("errorShown");
    QTest::addColumn<int>("kept");
    QTest::newRow("No, then OK in the print dialog prints the job")
        << QList<Answer>{Answer::Yes, Answer::No} << PrintDialog::PrintsPdf << 2 << false << 0;
    QTest::newRow("Cancel at the question discards every envelope")
        << QList<Answer>{Answer::Yes, Answer::Yes, Answer::Cancel} << PrintDialog::NotShown << 0
        << false << 0;
    QTest::newRow("Cancel in the print dialog discards without a message")
        << QList<Answer>{Answer::Yes, Answer::No} << PrintDialog::Cancelled << 0 << false << 0;
    // The job question was answered twice (Yes, then No), so two envelopes were collected. Because
    // the write fails, both stay in the job.
    QTest::newRow("a file that cannot be written is named and the job kept")
        << QList<Answer>{Answer::Yes, Answer::No} << PrintDialog::PrintsIntoMissingFolder << 0
        << true << 2;
}

// Runs the scripted answers and then checks the end state. It also checks that the next print
// still works, whatever happened to the job.
void TestPrintJob::jobEnds()
{
    QFETCH(QList<Answer>, answers);
    QFETCH(PrintDialog, printDialog);
    QFETCH(int, pagesPrinted);
    QFETCH(bool, errorShown);
    QFETCH(int, kept);
    Fixture f;
    // The folder under the test directory does not exist, so writing this file fails.
    const QString missingFile = f.dir.path() + QStringLiteral("/missing/folder/job.pdf");
    switch (printDialog) {
    case PrintDialog::NotShown:
        break;
    case PrintDialog::PrintsPdf:
        f.printDialogWritesPdf(f.pdfPath);
        break;
    case PrintDialog::Cancelled:
        f.dialogs.answerPrintDialog([](QPrinter &) { return false; });
        break;
    case PrintDialog::PrintsIntoMissingFolder:
        f.printDialogWritesPdf(missingFile);
        break;
    }
    // Each print call records exactly one job question, which is why the check below expects
    // answers.size() messages plus any error.
    for (const Answer answer : answers)
        f.print(answer);

    QCOMPARE(f.envelopesInJob(), kept);
    QCOMPARE(f.dialogs.printDialogCopyCounts().size(),
             printDialog == PrintDialog::NotShown ? 0 : 1);
    // PdfReader finds no pages in f.pdfPath when nothing was written there. This includes the
    // failing row, which wrote to missingFile instead.
    QCOMPARE(PdfReader::pages(f.pdfPath).size(), pagesPrinted);
    // The error message, when present, comes after every job question. That is why it is taken
    // with last().
    QCOMPARE(f.dialogs.asked().size(), answers.size() + (errorShown ? 1 : 0));
    if (errorShown) {
        const ScriptedDialogs::Message &error = f.dialogs.asked().last();
        QCOMPARE(error.title, QStringLiteral("!  H I B A  ! "));
        QCOMPARE(error.buttons, MessageBoxes::Buttons::Ok);
        // The file and the system's reason, what became of the envelopes, then the number.
        QVERIFY2(error.text.startsWith(QStringLiteral("A(z) „%1” fájlba nem sikerült írni, a "
                                                      "fájl nem változott.\nA rendszer válasza: ")
                                           .arg(missingFile)),
                 qPrintable(error.text));
        QVERIFY(error.text.contains(QStringLiteral("A borítékok a nyomtatási feladatban "
                                                   "maradtak")));
        // The code number is compared as a literal at the very end, after the CR-LF.
        QVERIFY(error.text.endsWith(QStringLiteral("\r\nHibakód száma : 75")));
    }

    // Whatever ended the job, the next envelope starts a new one of its own; a job kept after a
    // failure goes on with it.
    const QString nextPdf = f.dir.path() + QStringLiteral("/next.pdf");
    // A separate file keeps this follow-up print apart from whatever the row left in f.pdfPath.
    f.printDialogWritesPdf(nextPdf);
    f.print(Answer::No);
    // The count continues from the kept envelopes. In the failing row, 2 are kept, so this is
    // question(3) and next.pdf gets 3 pages. In every other row, 0 are kept, so it is question(1)
    // and next.pdf gets 1 page.
    QCOMPARE(f.dialogs.asked().last().text, question(kept + 1));
    QCOMPARE(PdfReader::pages(nextPdf).size(), kept + 1);
    QCOMPARE(f.envelopesInJob(), 0);
}

void TestPrintJob::tooltipNamesTheLastRecipient()
{
    Fixture f;
    f.show();
    QTest::mouseMove(f.printButton());
    // Before anything has been added, the tooltip is empty.
    QCOMPARE(f.printButton()->toolTip(), QString());

    // The 23 trailing spaces are kept in the expected tooltip, so the tooltip must carry the
    // recipient text untrimmed.
    f.box("Text6")->setText(QStringLiteral("Kovács János") + QString(23, u' '));
    f.print(Answer::Yes);
    f.box("Text6")->setText(QStringLiteral("Nagy Éva"));
    // The cursor is moved between two different points inside the button, so the second call is a
    // real move over it.
    QTest::mouseMove(f.printButton(), QPoint(5, 5));
    QTest::mouseMove(f.printButton(), QPoint(6, 6));
    // The tooltip still names the recipient who was in the box at the time of the Yes. It does not
    // pick up the newer text in the box.
    QCOMPARE(f.printButton()->toolTip(), QStringLiteral("Kovács János") + QString(23, u' '));

    // Cancel names nobody new.
    f.print(Answer::Cancel);
    QCOMPARE(f.printButton()->toolTip(), QStringLiteral("Kovács János") + QString(23, u' '));
}

// After a print that failed, the envelopes kept print again with nothing added.
void TestPrintJob::aKeptJobPrintsFromTheEnvelopeMenu()
{
    Fixture f;
    // The action for the waiting job lives in the envelope menu. Both are looked up by object
    // name.
    auto *action = f.window.findChild<QAction *>("waitingPrintAction");
    auto *menu = f.window.findChild<QMenu *>("envelopeMenu");
    // The action's enabled state is read right after aboutToShow, which is when the menu is about
    // to open.
    const auto enabledWhenShown = [&] {
        emit menu->aboutToShow();
        return action->isEnabled();
    };
    QVERIFY(!enabledWhenShown());
    f.keepTwoEnvelopesWaiting();
    f.printDialogWritesPdf(f.dir.path() + QStringLiteral("/missing/job.pdf"));
    f.print(Answer::No);
    // The print dialog was given a file in a missing folder, so the print failed and all 3
    // envelopes stayed in the job.
    QCOMPARE(f.envelopesInJob(), 3);
    QVERIFY(enabledWhenShown());

    // Clearing the recorded messages lets the check below prove that this print asks no question
    // at all.
    f.dialogs.clear();
    f.printDialogWritesPdf(f.pdfPath);
    action->trigger();
    QVERIFY(f.dialogs.asked().isEmpty());
    // The print dialog sees a 3-page job: the kept envelopes, with nothing added.
    QCOMPARE(f.dialogs.printDialogPageCounts(), QList<int>{3});
    verifyThreeEnvelopePages(f.pdfPath);
    QCOMPARE(f.envelopesInJob(), 0);
    // Once the job is empty, the action is disabled again.
    QVERIFY(!enabledWhenShown());
}

// "Mégse" while the pages are drawn: nothing is written, the job waits as it was.
void TestPrintJob::stoppingTheDrawingKeepsTheJobAndAnyEarlierFile()
{
    Fixture f;
    // The file is filled beforehand, so the test can show it is left untouched when drawing is
    // stopped.
    WorkDir::writeFile(f.pdfPath, "an earlier file");
    f.keepTwoEnvelopesWaiting();
    f.printDialogWritesPdf(f.pdfPath);
    // The scripted dialogs cancel the progress work once it reaches the stage with this name.
    f.dialogs.cancelWorkAtStage(QStringLiteral("Az oldalak megrajzolása"));
    f.print(Answer::No);

    // Three job questions, and no error message after them: stopping the drawing is not reported
    // as a failure.
    QCOMPARE(f.dialogs.asked().size(), 3);
    QCOMPARE(f.envelopesInJob(), 3);
    QCOMPARE(WorkDir::readFile(f.pdfPath), QByteArray("an earlier file"));

    f.dialogs.clear();
    f.printDialogWritesPdf(f.pdfPath);
    emit f.window.findChild<QMenu *>("envelopeMenu")->aboutToShow();
    f.window.findChild<QAction *>("waitingPrintAction")->trigger();
    // The only stage recorded on the second run is the drawing stage, with its progress at 3 of 3
    // pages.
    QCOMPARE(f.dialogs.workStages(), QStringList{"Az oldalak megrajzolása: 3/3"});
    verifyThreeEnvelopePages(f.pdfPath);
    QCOMPARE(f.envelopesInJob(), 0);
}

// The menu asks a leaving question first, and asks the job question only after Yes. The close
// button asks the job question straight away. Rows give the number of envelopes waiting, the
// answers, whether the window goes away, and the pages written.
void TestPrintJob::leavingTheProgram_data()
{
    QTest::addColumn<bool>("throughMenu");
    QTest::addColumn<int>("waiting");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<bool>("leaves");
    QTest::addColumn<int>("pagesPrinted");
    QTest::addColumn<PrintDialog>("printDialog");
    QTest::newRow("menu, Yes, then Cancel keeps the window and the job")
        << true << 2 << QList<Answer>{Answer::Yes, Answer::Cancel} << false << 0
        << PrintDialog::PrintsPdf;
    QTest::newRow("menu, Yes, then No leaves and discards the job")
        << true << 2 << QList<Answer>{Answer::Yes, Answer::No} << true << 0
        << PrintDialog::PrintsPdf;
    QTest::newRow("menu, Yes, then Yes prints the waiting envelopes")
        << true << 2 << QList<Answer>{Answer::Yes, Answer::Yes} << true << 2
        << PrintDialog::PrintsPdf;
    QTest::newRow("menu, No stays")
        << true << 2 << QList<Answer>{Answer::No} << false << 0 << PrintDialog::PrintsPdf;
    // With no envelopes waiting, only the leaving question is asked. Yes to it closes the window.
    QTest::newRow("menu, Yes with no job leaves at once")
        << true << 0 << QList<Answer>{Answer::Yes} << true << 0 << PrintDialog::PrintsPdf;
    QTest::newRow("close button, Cancel keeps the window and the job")
        << false << 2 << QList<Answer>{Answer::Cancel} << false << 0 << PrintDialog::PrintsPdf;
    QTest::newRow("close button, No leaves and discards the job")
        << false << 2 << QList<Answer>{Answer::No} << true << 0 << PrintDialog::PrintsPdf;
    QTest::newRow("close button, Yes prints the waiting envelopes")
        << false << 2 << QList<Answer>{Answer::Yes} << true << 2 << PrintDialog::PrintsPdf;
    // An empty answer list: closing with nothing waiting asks nothing.
    QTest::newRow("close button with no job asks nothing")
        << false << 0 << QList<Answer>{} << true << 0 << PrintDialog::PrintsPdf;
    // Envelopes the user did not get are never thrown away on the way out.
    QTest::newRow("close button, Yes, then Cancel in the print dialog keeps the window and the job")
        << false << 2 << QList<Answer>{Answer::Yes} << false << 0 << PrintDialog::Cancelled;
    QTest::newRow("menu, Yes, Yes, then a file that cannot be written keeps the window and the job")
        << true << 2 << QList<Answer>{Answer::Yes, Answer::Yes} << false << 0
        << PrintDialog::PrintsIntoMissingFolder;
}

// Builds the waiting job and scripts the answers and the dialog. It then leaves through the menu
// item or the window's close, and checks which questions were asked and what became of the window,
// the job and the file.
void TestPrintJob::leavingTheProgram()
{
    QFETCH(bool, throughMenu);
    QFETCH(int, waiting);
    QFETCH(QList<Answer>, answers);
    QFETCH(bool, leaves);
    QFETCH(int, pagesPrinted);
    QFETCH(PrintDialog, printDialog);
    Fixture f;
    f.show();
    // Each Yes keeps one more envelope waiting in the job.
    for (int i = 0; i < waiting; ++i)
        f.print(Answer::Yes);
    // The job questions from building the job are cleared, so the count below holds only the
    // questions asked on the way out.
    f.dialogs.clear();
    if (printDialog == PrintDialog::Cancelled)
        f.dialogs.answerPrintDialog([](QPrinter &) { return false; });
    else
        f.printDialogWritesPdf(printDialog == PrintDialog::PrintsPdf
                                   ? f.pdfPath
                                   : f.dir.path() + QStringLiteral("/missing/job.pdf"));
    // The answers are scripted in order, before the leave is started.
    f.dialogs.answer(answers);
    const bool failing = printDialog == PrintDialog::PrintsIntoMissingFolder;

    // The leave is started from inside the main event loop, and the checks run once that call has
    // returned.
    runInMainLoop([&] {
        if (throughMenu)
            f.exitItem()->trigger();
        else
            f.window.windowHandle()->close();
    });

    // A failed write adds one error message after the scripted answers.
    QCOMPARE(f.dialogs.asked().size(), answers.size() + (failing ? 1 : 0));
    QList<ScriptedDialogs::Message> asked = f.dialogs.asked();
    // The error message is removed, so the last remaining message is the job question, when one
    // was asked.
    if (failing)
        QVERIFY(asked.takeLast().text.contains(QStringLiteral("maradtak")));
    // Job questions are told apart from the leaving question by the phrase they contain.
    const qsizetype waitingQuestions = std::count_if(asked.begin(), asked.end(), [](const auto &m) {
        return m.text.contains(QStringLiteral("vár nyomtatásra"));
    });
    // Exactly one job question is asked when envelopes wait and the route reaches it. For example,
    // with the menu, 2 waiting and answers Yes, No, this gives 1. With the menu and answer No, it
    // gives 0. With the close button and 0 waiting, it gives 0.
    QCOMPARE(waitingQuestions,
             qsizetype(waiting > 0 && (!throughMenu || answers.first() == Answer::Yes)));
    // The job question names the number of envelopes waiting, such as 2 here.
    if (waitingQuestions > 0)
        QVERIFY(asked.last().text.contains(QStringLiteral("%1 db. boríték").arg(waiting)));
    // Leaving hides the window and empties the job. Staying keeps all waiting envelopes.
    QCOMPARE(f.window.isVisible(), !leaves);
    QCOMPARE(f.envelopesInJob(), leaves ? 0 : waiting);
    // Rows that print write 2 pages to f.pdfPath. A row that writes to the missing folder leaves
    // f.pdfPath with 0 pages.
    QCOMPARE(PdfReader::pages(f.pdfPath).size(), pagesPrinted);
}

QTEST_MAIN(TestPrintJob)
#include "test_printjob.moc"
