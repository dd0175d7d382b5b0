/*
 * Tests the preview of the print job. The preview lists the envelopes waiting, plus the envelope
 * the print button would add now. Closing the preview leaves everything as it was. Printing from
 * it goes through the print dialog and ends the job only when the file is written. The tests also
 * check the preview's keyboard shortcut, and the question asked when lines fall outside the
 * printer's printable area. Previews are captured by f.dialogs, and each one is recorded as a list
 * of EnvelopePage.
 */
#include "printing/printjobfixture.h"
#include "support/testbytes.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QWindow>

using Answer = MessageBoxes::Answer;

// The preview of the job waiting to print: what it shows, what closing it and printing from it
// do, and the warning about lines outside the printable area.
class TestPrintPreview : public QObject {
    Q_OBJECT

private slots:
    void previewShowsTheWaitingAndTheCurrentEnvelope_data();
    void previewShowsTheWaitingAndTheCurrentEnvelope();
    void closingThePreviewChangesNothing();
    void printingFromThePreviewEndsTheJob();
    void printingFromThePreviewThatDoesNotPrintKeepsTheJob_data();
    void printingFromThePreviewThatDoesNotPrintKeepsTheJob();
    void thePreviewShortcutWorksInATextBox();
    void linesOutsideThePrintableArea_data();
    void linesOutsideThePrintableArea();
};

// Rows give the number of envelopes waiting, the recipient in the box, how many pages the preview
// should show, and the refusal expected when there is nothing to preview.
void TestPrintPreview::previewShowsTheWaitingAndTheCurrentEnvelope_data()
{
    QTest::addColumn<int>("waiting");
    QTest::addColumn<QString>("recipient");
    QTest::addColumn<int>("previewed");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("no job: the current envelope") << 0 << "Kiss Péter" << 1 << QString();
    QTest::newRow("the waiting envelopes, then the current one")
        << 2 << "Kiss Péter" << 3 << QString();
    // A recipient of only spaces adds no current envelope, but the 2 waiting ones are still
    // previewed.
    QTest::newRow("no recipient: only the waiting envelopes") << 2 << "  " << 2 << QString();
    // With nothing waiting and no recipient, the preview gives the print button's refusal and
    // opens no preview.
    QTest::newRow("no recipient, none waiting: the print button's refusal")
        << 0 << "" << 0 << "Nincs feladó vagy címzett...";
}

// Fills the job, then opens the preview. It checks that the preview starts with exactly the job's
// pages and, when there is one, ends with the envelope the print button would add.
void TestPrintPreview::previewShowsTheWaitingAndTheCurrentEnvelope()
{
    QFETCH(int, waiting);
    QFETCH(QString, recipient);
    QFETCH(int, previewed);
    QFETCH(QString, refusal);
    Fixture f;
    for (int i = 0; i < waiting; ++i) {
        // Each waiting envelope gets its own numbered recipient, so the pages can be told apart
        // and their order checked.
        f.box("Text6")->setText(QStringLiteral("Várakozó %1").arg(i + 1));
        f.print(Answer::Yes);
    }
    // The job's pages are copied before the preview, to compare with the preview's leading pages.
    const QList<EnvelopePage> jobPages = f.window.printJob().pages();
    // Clearing the recorded messages removes the job questions, so only the preview's own messages
    // are counted.
    f.dialogs.clear();
    f.box("Text6")->setText(recipient);
    f.window.findChild<QAction *>("previewAction")->trigger();

    if (!refusal.isEmpty()) {
        QVERIFY(f.dialogs.previews().isEmpty());
        QCOMPARE(f.dialogs.asked().size(), 1);
        QCOMPARE(f.dialogs.asked()[0].text, refusal);
        QCOMPARE(f.dialogs.asked()[0].title, QStringLiteral("! H I B A ! "));
        return;
    }
    QVERIFY(f.dialogs.asked().isEmpty());
    QCOMPARE(f.dialogs.previews().size(), 1);
    const QList<EnvelopePage> pages = f.dialogs.previews()[0];
    QCOMPARE(pages.size(), previewed);
    // The first `waiting` preview pages equal the job's pages, in order. With 2 waiting and
    // previewed 3, pages 1 and 2 are the job and page 3 is the current envelope.
    QCOMPARE(pages.first(waiting), jobPages);
    if (previewed > waiting) {
        // The current envelope is the one the print button would add now.
        f.print(Answer::Yes);
        // pages is the copy taken from the preview, so it is compared with the page that this Yes
        // has just appended to the job.
        QCOMPARE(pages.last(), f.window.printJob().pages().last());
    }
}

void TestPrintPreview::closingThePreviewChangesNothing()
{
    Fixture f;
    f.print(Answer::Yes);
    f.print(Answer::Yes);
    const QString tooltip = f.printButton()->toolTip();
    f.box("Text6")->setText(QStringLiteral("Nagy Éva"));
    // The preview is scripted to close without printing.
    f.dialogs.answerPreview(false);
    f.window.findChild<QAction *>("previewAction")->trigger();
    QCOMPARE(f.dialogs.previews().size(), 1);
    // Both waiting envelopes stay, no print dialog opens, and the tooltip and the box text are
    // left as they were.
    QCOMPARE(f.envelopesInJob(), 2);
    QVERIFY(f.dialogs.printDialogCopyCounts().isEmpty());
    QCOMPARE(f.printButton()->toolTip(), tooltip);
    QCOMPARE(f.box("Text6")->text(), QStringLiteral("Nagy Éva"));
}

// Two envelopes wait, and the preview is scripted to print. The print dialog then writes all three
// pages: the waiting ones and the current one.
void TestPrintPreview::printingFromThePreviewEndsTheJob()
{
    Fixture f;
    f.keepTwoEnvelopesWaiting();
    f.dialogs.answerPreview(true);
    f.printDialogWritesPdf(f.pdfPath);
    f.window.findChild<QAction *>("previewAction")->trigger();

    QCOMPARE(f.dialogs.printDialogCopyCounts(), QList<int>{1});
    QCOMPARE(f.envelopesInJob(), 0);
    // The tooltip names the recipient of the current envelope, which was printed last.
    QCOMPARE(f.printButton()->toolTip(), QStringLiteral("Nagy Éva"));
    verifyThreeEnvelopePages(f.pdfPath);

    // The count starts again from 1.
    f.print(Answer::Cancel);
    QCOMPARE(f.dialogs.asked().last().text, question(1));
}

void TestPrintPreview::printingFromThePreviewThatDoesNotPrintKeepsTheJob_data()
{
    QTest::addColumn<PrintDialog>("printDialog");
    QTest::newRow("the print dialog cancelled") << PrintDialog::Cancelled;
    QTest::newRow("a file that cannot be written") << PrintDialog::PrintsIntoMissingFolder;
}

// The preview is told to print, but the dialog is either cancelled or given a file it cannot
// write. Either way, the job keeps its one envelope and no file appears.
void TestPrintPreview::printingFromThePreviewThatDoesNotPrintKeepsTheJob()
{
    QFETCH(PrintDialog, printDialog);
    Fixture f;
    f.print(Answer::Yes);
    // The tooltip is emptied first, so any recipient it shows afterwards must have been set by
    // this attempt.
    f.printButton()->setToolTip({});
    f.dialogs.clear();
    f.dialogs.answerPreview(true);
    const QString missing = f.dir.path() + QStringLiteral("/missing/job.pdf");
    if (printDialog == PrintDialog::Cancelled)
        f.dialogs.answerPrintDialog([](QPrinter &) { return false; });
    else
        f.printDialogWritesPdf(missing);
    f.window.findChild<QAction *>("previewAction")->trigger();

    QCOMPARE(f.dialogs.printDialogCopyCounts().size(), 1);
    QCOMPARE(f.envelopesInJob(), 1);
    // Neither path exists afterwards: the cancelled dialog writes nothing, and the missing folder
    // stops the write.
    QVERIFY(!QFile::exists(f.pdfPath) && !QFile::exists(missing));
    // Nothing printed: no recipient is named as the last one printed.
    QCOMPARE(f.printButton()->toolTip(), QString());
    const bool failed = printDialog == PrintDialog::PrintsIntoMissingFolder;
    // Cancelling is silent. Only the failed write shows a message, which names the path and says
    // the envelopes stayed in the job.
    QCOMPARE(f.dialogs.asked().size(), failed ? 1 : 0);
    if (failed) {
        QVERIFY(f.dialogs.asked()[0].text.contains(missing));
        QVERIFY(f.dialogs.asked()[0].text.contains(QStringLiteral("maradtak")));
    }
}

// Ctrl+Shift+E is pressed while the recipient box has focus. It must open the preview, and the box
// keeps its text, so the key was not typed into it.
void TestPrintPreview::thePreviewShortcutWorksInATextBox()
{
    Fixture f;
    f.show();
    // The preview's shortcut works while a text box has the focus.
    f.box("Text6")->setFocus();
    QTest::keyClick(f.box("Text6"), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.dialogs.previews().size(), 1);
    QCOMPARE(f.box("Text6")->text(), QStringLiteral("Kovács János"));
}

// Rows give the envelope type (counted from 1), the offsets file written as tamrelo.dat, the
// street line, and the warning expected. An empty warning means no warning.
void TestPrintPreview::linesOutsideThePrintableArea_data()
{
    QTest::addColumn<int>("envelopeType");
    QTest::addColumn<QByteArray>("offsets");
    QTest::addColumn<QString>("street");
    QTest::addColumn<QString>("warning");
    // An A4 printer that leaves 12 pt on every side: 199.5 x 288.6 mm upright.
    const QByteArray inside = TestBytes::littleEndian({10, 10, 60, 100});
    // With these offsets every line fits, so only the job question is asked.
    QTest::newRow("inside: no question") << 1 << inside << "Fő utca 1." << QString();
    QTest::newRow("recipient block below the bottom edge")
        << 1 << TestBytes::littleEndian({10, 10, 270, 100}) << "Fő utca 1."
        << "Ezek a sorok kilógnak a nyomtatható területről: „GYŐR”, „Fő utca 1.”, „9021”.";
    // The long street is the only line named. A single line gets a one-line wording, while several
    // lines are listed together in the other wording.
    QTest::newRow("long street past the cheque envelope's right edge")
        << 3 << TestBytes::littleEndian({0, 0, 0, 0, 0, 0, 0, 0, 10, 10, 60, 210})
        << "Hosszú Hajnalka utca 112/B, III. emelet 14."
        << "A(z) „Hosszú Hajnalka utca 112/B, III. emelet 14.” sor kilóg a nyomtatható területről.";
    // The negative value puts the sender's line outside, so the sender's name is the one named.
    QTest::newRow("negative offset")
        << 1 << TestBytes::littleEndian({-5, 10, 60, 100}) << "Fő utca 1."
        << "A(z) „Szabó Anna” sor kilóg a nyomtatható területről.";
}

// Runs each row twice, answering Yes and then No to the warning, and checks the warning and what
// each answer adds to the job.
void TestPrintPreview::linesOutsideThePrintableArea()
{
    QFETCH(int, envelopeType);
    QFETCH(QByteArray, offsets);
    QFETCH(QString, street);
    QFETCH(QString, warning);
    // Yes and No each get a fresh fixture, so the second pass starts with an empty job.
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        WindowFixture f({{"tamrelo.dat", offsets}});
        // The printable area is an A4 page with 12 on every side. Where the lines fall against it
        // decides which ones are outside.
        f.dialogs.setDefaultPrintableArea(
            PrintableArea{QPageSize(QPageSize::A4), QMarginsF(12, 12, 12, 12), {}});
        f.option(envelopeType - 1)->click();
        f.box("Text1")->setText(QStringLiteral("Szabó Anna"));
        f.setTexts(recipientBoxNames, {"Kovács János", "", "Győr", street, "9021"});
        // The first answer goes to the warning, or to the job question when there is no warning.
        // The second Yes goes to the job question that follows a Yes.
        f.dialogs.answer({answer, Answer::Yes});
        f.button("cmd_nyomtat")->click();

        // Without a warning the answer makes no difference, so the No pass is skipped.
        if (warning.isEmpty()) {
            QCOMPARE(f.dialogs.asked().size(), 1);
            QCOMPARE(f.dialogs.asked()[0].text, question(1));
            break;
        }
        const ScriptedDialogs::Message &asked = f.dialogs.asked().first();
        // The warning and the closing question are joined by the "\n\r" pair, in that order.
        QCOMPARE(asked.text, warning + "\n\rMégis nyomtatja a borítékot?");
        QCOMPARE(asked.title, QStringLiteral(" Boríték nyomtatás "));
        // The warning offers only Yes and No. There is no Cancel at this point.
        QCOMPARE(asked.buttons, MessageBoxes::Buttons::YesNo);
        QCOMPARE(asked.icon, MessageBoxes::Icon::Question);
        // Yes prints anyway: the job question follows; No adds nothing.
        QCOMPARE(f.dialogs.asked().size(), answer == Answer::Yes ? 2 : 1);
        QCOMPARE(f.window.printJob().envelopeCount(), answer == Answer::Yes ? 1 : 0);
    }
}

QTEST_MAIN(TestPrintPreview)
#include "test_printpreview.moc"
