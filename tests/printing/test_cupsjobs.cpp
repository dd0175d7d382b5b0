/*
 * Drives whole print jobs through the window and the private CUPS queues, then reads back what
 * each queue received. The tests check the page range chosen in the print dialog, the warning
 * about lines outside the printable area with the default printer's or the chosen printer's paper,
 * and what the user is told when a queue is stopped or holding jobs. Each test scripts the
 * message-box answers and print-dialog choices in advance on the fixture's dialogs. It then clicks
 * print or triggers an action, and checks the questions asked, the pages the queue kept and the
 * envelopes left in the program's job.
 */
#include "printing/cupsfixture.h"
#include "printing/enveloperenderer.h"
#include "support/pdfreader.h"

#include <QAction>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using Answer = MessageBoxes::Answer;

namespace {

// How the envelopes of a job reach the print dialog.
enum class Path { JobQuestion, Preview };

// "Címzett 1" and "Címzett 2" wait in the job, and the boxes show "Címzett 3".
void collectThreeEnvelopes(CupsFixture &f)
{
    // Only the first two envelopes are sent into the job with Yes; the third stays in the boxes,
    // so the job question's No answer adds it as page 3.
    for (int i = 1; i <= 3; ++i) {
        f.box("Text6")->setText(QStringLiteral("Címzett %1").arg(i));
        if (i < 3)
            f.print(Answer::Yes);
    }
}

// The print dialog's page ranges, as the user sets them.
std::function<bool(QPrinter &)> pagesAskedFor(const QString &queue, const QString &pdf,
                                              const QList<int> &pages)
{
    // Returning true stands for the dialog being accepted; cancelledJobsSendNothing returns false
    // for a dialog the user cancels.
    return [=](QPrinter &printer) {
        // An empty queue name sends the job to a PDF file instead of a printer.
        if (queue.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        } else {
            printer.setPrinterName(queue);
        }
        QPageRanges ranges;
        // Pages are 1-based, matching the job's envelope order: page 2 is the second envelope
        // collected.
        for (const int page : pages)
            ranges.addPage(page);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setPageRanges(ranges);
        return true;
    };
}

// The jobs of the queue not yet printed.
int waitingJobs(const QString &queue)
{
    // lpstat -o prints one line per job not yet finished, so counting newlines counts those jobs;
    // empty output gives 0.
    return static_cast<int>(run(QStringLiteral("lpstat"), {"-o", queue}).count('\n'));
}

} // namespace

// What the user chose and what the user is told, through the private CUPS scheduler: the pages
// asked for, the check against the printer and paper chosen, the default printer's own paper, and
// a stopped or holding queue.
class TestCupsJobs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void thePageRangePrintsTheEnvelopesAskedFor_data();
    void thePageRangePrintsTheEnvelopesAskedFor();
    void theRealDialogOffersTheJobsPagesAndTheQueueGetsThemOnce();
    void linesOutsideThePrinterChosenAreNamedAfterTheDialog_data();
    void linesOutsideThePrinterChosenAreNamedAfterTheDialog();
    void theDefaultPrintersOwnPaperIsChecked();
    void aLineAcceptedAsTheEnvelopeJoinedIsNotAskedAgain_data();
    void aLineAcceptedAsTheEnvelopeJoinedIsNotAskedAgain();
    void aStoppedOrHoldingQueueIsToldAndTheJobCanBeCancelled_data();
    void aStoppedOrHoldingQueueIsToldAndTheJobCanBeCancelled();
};

// Skips the whole class when the private CUPS scheduler and its queues are not available.
void TestCupsJobs::initTestCase()
{
    REQUIRE_PRIVATE_QUEUES();
}

void TestCupsJobs::thePageRangePrintsTheEnvelopesAskedFor_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<Path>("path");
    QTest::addColumn<QList<int>>("pages");
    QTest::newRow("PDF file, the second") << QString() << Path::JobQuestion << QList<int>{2};
    QTest::newRow("queue, the second") << "tamrelo-whole" << Path::JobQuestion << QList<int>{2};
    QTest::newRow("queue, the last two")
        << "tamrelo-whole" << Path::JobQuestion << QList<int>{2, 3};
    QTest::newRow("queue, the first and the third")
        << "tamrelo-whole" << Path::JobQuestion << QList<int>{1, 3};
    QTest::newRow("preview's print, the third")
        << "tamrelo-whole" << Path::Preview << QList<int>{3};
}

// Every row collects three envelopes and ends the job, so the dialog is always offered 3 pages
// whatever range is asked for.
void TestCupsJobs::thePageRangePrintsTheEnvelopesAskedFor()
{
    QFETCH(QString, queue);
    QFETCH(Path, path);
    QFETCH(QList<int>, pages);
    CupsFixture f;
    const QString pdf =
        queue.isEmpty() ? f.dir.path() + QStringLiteral("/job.pdf") : printedFile(queue);
    // Removing the file first keeps the later wait from passing on a file an earlier row left
    // behind.
    QFile::remove(pdf);
    collectThreeEnvelopes(f);
    f.dialogs.answerPrintDialog(pagesAskedFor(queue, pdf, pages));
    if (path == Path::Preview) {
        // The preview is scripted to be accepted, so its print goes on to the same scripted print
        // dialog.
        f.dialogs.answerPreview(true);
        f.window.findChild<QAction *>("previewAction")->trigger();
    } else {
        f.print(Answer::No);
    }

    QCOMPARE(f.dialogs.printDialogPageCounts(), QList<int>{3});
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pdf), 30000);
    const QList<PdfWord> words = PdfReader::words(pdf);
    QCOMPARE(PdfReader::pages(pdf).size(), pages.size());
    // Page i of the output must hold the recipient of the i-th page asked for, e.g. for {1, 3} the
    // PDF's page 1 shows "Címzett 1" and its page 2 "Címzett 3".
    for (qsizetype i = 0; i < pages.size(); ++i) {
        QCOMPARE(PdfReader::lines(words, static_cast<int>(i) + 1).value(1),
                 QStringLiteral("Címzett %1").arg(pages[i]));
    }
    // Once printed, the program's job is emptied even though only some of its envelopes were asked
    // for.
    QCOMPARE(f.window.printJob().envelopeCount(), 0);
}

// The real dialog: its range ends at the job's last envelope, and the range is applied once (a
// range also sent to the scheduler would leave a one-page job empty).
void TestCupsJobs::theRealDialogOffersTheJobsPagesAndTheQueueGetsThemOnce()
{
    const QString queue = QStringLiteral("tamrelo-whole");
    RealPrintDialogWindow f(
        {{"tamrelo.dat", TestBytes::littleEndian({10, 20, 30, 40}).repeated(3)}});
    int largestPage = 0;
    for (int i = 1; i <= 3; ++i) {
        f.box("Text6")->setText(QStringLiteral("Címzett %1").arg(i));
        // The first two clicks answer Yes and keep collecting; the third answers No, which ends
        // the job and opens the real dialog.
        f.dialogs.answer({i < 3 ? Answer::Yes : Answer::No});
        if (i == 3) {
            // The handler runs only for the dialog opened by the third click, when all three
            // envelopes are in the job.
            inNextPrintDialog(queue, [&largestPage](QPrintDialog *dialog) {
                dialog->findChild<QRadioButton *>(QStringLiteral("printRange"))->click();
                auto *to = dialog->findChild<QSpinBox *>(QStringLiteral("to"));
                // The "to" spin box's maximum is the page count the dialog was given.
                largestPage = to->maximum();
                dialog->findChild<QSpinBox *>(QStringLiteral("from"))->setValue(2);
                to->setValue(2);
            });
        }
        // Removed before every click so only the file from the job's final print can satisfy the
        // wait below.
        QFile::remove(printedFile(queue));
        f.window.findChild<QPushButton *>("cmd_nyomtat")->click();
    }

    QCOMPARE(largestPage, 3);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(printedFile(queue)), 30000);
    QCOMPARE(PdfReader::pages(printedFile(queue)).size(), 1);
    QCOMPARE(PdfReader::lines(PdfReader::words(printedFile(queue)), 1).value(1),
             QStringLiteral("Címzett 2"));
}

void TestCupsJobs::linesOutsideThePrinterChosenAreNamedAfterTheDialog_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("printedOn");
    QTest::newRow("Yes prints on the printer chosen") << Answer::Yes << "tamrelo-margins";
    QTest::newRow("No goes back to the dialog") << Answer::No << "tamrelo-whole";
}

// The default printer prints the whole sheet, so nothing is said as the envelope joins the job;
// the queue chosen in the dialog leaves a margin the recipient's name runs into.
void TestCupsJobs::linesOutsideThePrinterChosenAreNamedAfterTheDialog()
{
    QFETCH(Answer, answer);
    QFETCH(QString, printedOn);
    // The renderer itself is checked first: this envelope fits the whole sheet but one of its
    // lines crosses the margins queue's edge.
    const EnvelopePage envelope{1, {0, 0, 0, 178}, {"Szabó Anna"}, {"Kovács János"}};
    const PrintableArea margins{QPageSize(QPageSize::A4), QMarginsF(12, 18, 8, 20), {}};
    QVERIFY(EnvelopeRenderer::linesOutside(envelope, PrintableArea{}).isEmpty());
    QCOMPARE(EnvelopeRenderer::linesOutside(envelope, margins).size(), 1);
    WindowFixture f({{"tamrelo.dat", TestBytes::littleEndian({0, 0, 0, 178}).repeated(3)}});
    f.box("Text1")->setText(QStringLiteral("Szabó Anna"));
    f.box("Text6")->setText(QStringLiteral("Kovács János"));
    QFile::remove(printedFile(printedOn));
    // Each call queues one scripted print-dialog answer; with No a second one is queued for the
    // dialog shown again.
    const auto choose = [&f](const QString &queue) {
        f.dialogs.answerPrintDialog([queue](QPrinter &printer) {
            printer.setPrinterName(queue);
            return true;
        });
    };
    choose(QStringLiteral("tamrelo-margins"));
    if (answer == Answer::No)
        choose(QStringLiteral("tamrelo-whole"));
    // The first No answers the job question and ends the job; the second answer goes to the
    // warning shown after the dialog.
    f.dialogs.answer({Answer::No, answer});
    f.button("cmd_nyomtat")->click();

    // Only two messages: no warning came as the envelope joined, since the default printer's whole
    // sheet holds every line.
    QCOMPARE(f.dialogs.asked().size(), 2);
    QCOMPARE(f.dialogs.asked()[1].text,
             QStringLiteral("A(z) „Kovács János” sor kilóg a nyomtatható területről.\n\r"
                            "Nyomtató: „tamrelo-margins”, papír: A4.\n\r"
                            "Mégis nyomtatja? (Nem: vissza a nyomtatási ablakhoz.)"));
    // No reopens the print dialog, so it is shown twice and the job prints on the second queue
    // chosen.
    QCOMPARE(f.dialogs.printDialogPageCounts().size(), answer == Answer::No ? 2 : 1);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(printedFile(printedOn)), 30000);
    QCOMPARE(PdfReader::pages(printedFile(printedOn)).size(), 1);
}

// A default printer that prints on Letter: the preview and the warning before an envelope joins
// the job use its Letter sheet and margins, not A4.
void TestCupsJobs::theDefaultPrintersOwnPaperIsChecked()
{
    // CUPS takes the default destination from the PRINTER variable; the guard removes it again
    // even if a check fails.
    qputenv("PRINTER", "tamrelo-usletter");
    const auto restore = qScopeGuard([] { qunsetenv("PRINTER"); });
    RealPrintDialogWindow f({{"tamrelo.dat", TestBytes::littleEndian({0, 0, 0, 245}).repeated(3)}});
    std::optional<PrintableArea> area;
    // The default printer's area may not be known at once, so it is polled for up to 10 seconds.
    QTRY_VERIFY_WITH_TIMEOUT((area = f.printDialogs.defaultPrintableArea()).has_value(), 10000);
    QCOMPARE(area->paper.id(), QPageSize::Letter);
    QCOMPARE(area->uprightMargins, QMarginsF(18, 36, 18, 36));

    // A C5 recipient whose town ends past Letter's printable edge, within A4's.
    const EnvelopePage envelope{2, {0, 0, 0, 245}, {"Szabó Anna"}, {"Kiss Béla"}};
    const PrintableArea a4{QPageSize(QPageSize::A4), area->uprightMargins, {}};
    // The same margins on A4 keep every line inside, so the warning below comes from the Letter
    // paper, not from the margins.
    QVERIFY(EnvelopeRenderer::linesOutside(envelope, a4).isEmpty());
    QVERIFY(!EnvelopeRenderer::linesOutside(envelope, *area).isEmpty());
    f.window.findChild<QRadioButton *>("Option1_1")->click();
    f.box("Text6")->setText(QStringLiteral("Kiss Béla"));
    // The only answer scripted is the No to the warning shown before the envelope joins, so no job
    // question follows.
    f.dialogs.answer({Answer::No});
    f.window.findChild<QPushButton *>("cmd_nyomtat")->click();
    QCOMPARE(f.dialogs.asked().size(), 1);
    QCOMPARE(f.dialogs.asked()[0].text,
             QStringLiteral("A(z) „Kiss Béla” sor kilóg a nyomtatható területről.\n\r"
                            "Mégis nyomtatja a borítékot?"));
    // Refusing the warning keeps the envelope out of the job.
    QCOMPARE(f.window.printJob().envelopeCount(), 0);
}

void TestCupsJobs::aLineAcceptedAsTheEnvelopeJoinedIsNotAskedAgain_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("askedAgain");
    QTest::newRow("printed on the printer and paper it was shown for")
        << "tamrelo-margins" << false;
    QTest::newRow("printed on another printer") << "tamrelo-turned" << true;
}

// The default printer's margin cuts the recipient's name: the user is told as the envelope joins
// the job, and not again when the job prints on that same printer and paper.
void TestCupsJobs::aLineAcceptedAsTheEnvelopeJoinedIsNotAskedAgain()
{
    QFETCH(QString, chosen);
    QFETCH(bool, askedAgain);
    const QString offered = QStringLiteral("tamrelo-margins");
    WindowFixture f({{"tamrelo.dat", TestBytes::littleEndian({0, 0, 0, 178}).repeated(3)}});
    // The margins queue's paper is read from the scheduler and set as the scripted default printer
    // and area, so the warning as the envelope joins uses them.
    const std::optional<QueuePaper> paper = QueuePaper::read(offered);
    QVERIFY(paper);
    f.dialogs.setDefaultPrintableArea(paper->defaultArea());
    f.dialogs.setDefaultQueue(std::pair{offered, *paper});
    f.box("Text1")->setText(QStringLiteral("Szabó Anna"));
    f.box("Text6")->setText(QStringLiteral("Kovács János"));
    QFile::remove(printedFile(chosen));
    f.dialogs.answerPrintDialog([chosen](QPrinter &printer) {
        printer.setPrinterName(chosen);
        return true;
    });
    // Yes accepts the first warning, No ends the job, and the last Yes answers a second warning,
    // which only a different printer or paper brings.
    f.dialogs.answer({Answer::Yes, Answer::No, Answer::Yes});
    f.button("cmd_nyomtat")->click();

    const QString line = QStringLiteral("A(z) „Kovács János” sor kilóg a nyomtatható területről.");
    QCOMPARE(f.dialogs.asked()[0].text, line + QStringLiteral("\n\rMégis nyomtatja a borítékot?"));
    // When the job prints on the same queue and paper as the first warning, the third answer stays
    // unused.
    QCOMPARE(f.dialogs.asked().size(), askedAgain ? 3 : 2);
    if (askedAgain)
        QVERIFY(f.dialogs.asked()[2].text.startsWith(line));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(printedFile(chosen)), 30000);
}

void TestCupsJobs::aStoppedOrHoldingQueueIsToldAndTheJobCanBeCancelled_data()
{
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<Answer>("answer");
    QTest::newRow("stopped, cancelled") << true << Answer::Yes;
    QTest::newRow("stopped, left waiting") << true << Answer::No;
    QTest::newRow("held, cancelled") << false << Answer::Yes;
}

void TestCupsJobs::aStoppedOrHoldingQueueIsToldAndTheJobCanBeCancelled()
{
    QFETCH(bool, stopped);
    QFETCH(Answer, answer);
    const QString queue = QStringLiteral("tamrelo-whole");
    // A stopped queue is disabled; a holding queue accepts jobs but keeps each one held
    // indefinitely.
    if (stopped)
        QCOMPARE(QProcess::execute(QStringLiteral("cupsdisable"), {queue}), 0);
    else
        QCOMPARE(QProcess::execute(QStringLiteral("lpadmin"),
                                   {"-p", queue, "-o", "job-hold-until-default=indefinite"}),
                 0);
    // Cancels every job left on the queue and undoes both settings, whichever was changed, so
    // later tests find the queue printing again.
    const auto restore = qScopeGuard([&] {
        QProcess::execute(QStringLiteral("cancel"), {"-a", queue});
        QProcess::execute(QStringLiteral("lpadmin"),
                          {"-p", queue, "-o", "job-hold-until-default=no-hold"});
        QProcess::execute(QStringLiteral("cupsenable"), {queue});
    });
    CupsFixture f;
    f.print(Answer::Yes);
    f.chooseInPrintDialog(queue);
    // No ends the job after one envelope was added with Yes; the second answer goes to the message
    // about the queue.
    f.dialogs.answer({Answer::No, answer});
    f.button("cmd_nyomtat")->click();

    // Two job questions and the message about the queue.
    QCOMPARE(f.dialogs.asked().size(), 3);
    const QString told = f.dialogs.asked().last().text;
    const QString why =
        stopped ? QStringLiteral("A(z) „tamrelo-whole” nyomtató le van állítva: a feladat a "
                                 "nyomtatási sorban vár, amíg a nyomtatót el nem indítják.")
                : QStringLiteral("A feladatot a(z) „tamrelo-whole” nyomtató sora visszatartja: "
                                 "addig nem nyomtatódik ki, amíg el nem engedik.");
    QVERIFY2(told.startsWith(why), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("\n\rTörli a feladatot a nyomtatási sorból?\n\rHa "
                                          "törli, a borítékok a program nyomtatási feladatában "
                                          "maradnak")),
             qPrintable(told));
    QCOMPARE(f.dialogs.asked().last().buttons, MessageBoxes::Buttons::YesNo);
    // Cancelled, nothing waits in the queue and the envelopes wait in the program instead.
    QCOMPARE(waitingJobs(queue), answer == Answer::Yes ? 0 : 1);
    QCOMPARE(f.window.printJob().envelopeCount(), answer == Answer::Yes ? 2 : 0);
}

QTEST_MAIN_WITH_ENVIRONMENT_SKIPS(TestCupsJobs)
#include "test_cupsjobs.moc"
