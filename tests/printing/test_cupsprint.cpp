/*
 * Prints envelopes through private CUPS queues that keep the PDF their printer receives, and
 * checks where the words land on the page, how many jobs and pages reach the queue, and what
 * happens when a job is cancelled or refused. Queue and envelope type are crossed in shared data
 * rows: a bare sheet, queues with margins (one turning landscape pages the other way), and one
 * with margins in fractions of a point. Word boxes read from the kept PDF are turned back into the
 * envelope page's own orientation before their corners are compared. The expected corner is the
 * printable corner plus the window's offsets, plus 15 mm down for type 3.
 */
#include "app/addresslistview.h"
#include "printing/cupsfixture.h"
#include "support/environmentskip.h"
#include "support/pdfreader.h"
#include "support/testbytes.h"
#include "support/testsheetwords.h"
#include "support/windowfixture.h"

#include <QAction>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using Answer = MessageBoxes::Answer;

namespace {

// A point is 1/72 inch, so e.g. a 12 pt margin is 12 × 25.4 / 72 ≈ 4.23 mm.
constexpr double mmPerPoint = 25.4 / 72;

// A word with its box as the page itself lies. The printer receives every page upright on the
// A4 sheet; a landscape page arrives turned the queue's way, so its top-left corner lies at the
// sheet's lower left (turned anticlockwise) or upper right (clockwise).
PdfWord onOwnPage(PdfWord word, const QSizeF &sheetMm, bool landscape, bool clockwise)
{
    const QRectF box = word.box;
    // Clockwise, a word whose sheet box runs from x 100 to 120 and y 30 to 34 on a 210 mm wide
    // sheet lies at x 30 to 34 and y 90 to 110 on its own page.
    if (landscape && clockwise)
        word.box = QRectF(QPointF(box.top(), sheetMm.width() - box.right()),
                          QPointF(box.bottom(), sheetMm.width() - box.left()));
    else if (landscape)
        word.box = QRectF(QPointF(sheetMm.height() - box.bottom(), box.left()),
                          QPointF(sheetMm.height() - box.top(), box.right()));
    // Upright pages already lie as the sheet does and come back unchanged.
    return word;
}

QList<PdfWord> wordsOnOwnPage(const QString &pdf, bool landscape, bool clockwise)
{
    // Every page is assumed to share the first page's sheet size; a file with no pages gives an
    // empty size.
    const QSizeF sheet = PdfReader::pages(pdf).value(0).sizeMm;
    QList<PdfWord> words;
    for (const PdfWord &word : PdfReader::words(pdf))
        words.append(onOwnPage(word, sheet, landscape, clockwise));
    return words;
}

} // namespace

// Print jobs through a private CUPS scheduler whose queues keep the PDF their printer receives,
// read back with poppler.
class TestCupsPrint : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void blocksStartAtTheOffsetsInThePrintableArea_data();
    void blocksStartAtTheOffsetsInThePrintableArea();
    void testSheetRulersStartAtThePrintableCorner_data();
    void testSheetRulersStartAtThePrintableCorner();
    void threeEnvelopesReachTheQueueAsOneJob();
    void aBatchOfFiveIsOneJobOfFivePages();
    void cancelledJobsSendNothing();
    void aRefusingQueueIsReported();
    void aTwoSidedQueuePrintsOneSidedUnlessChosen_data();
    void aTwoSidedQueuePrintsOneSidedUnlessChosen();
};

void TestCupsPrint::initTestCase()
{
    REQUIRE_PRIVATE_QUEUES();
}

// Every queue with every envelope type, and the printable area's corner in points for a page in
// the type's orientation: the margins queues leave 12 pt left, 18 top, 8 right and 20 bottom of
// the upright sheet, the subpoint queue 9.72 left, 17.64 top and 12.48 bottom.
void addQueueAndTypeRows()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<int>("envelopeType");
    QTest::addColumn<QPointF>("corner");
    QTest::addColumn<bool>("clockwise");
    const QList<std::tuple<QString, bool, QPointF, QPointF>> queues{
        {"tamrelo-whole", false, {0, 0}, {0, 0}},
        {"tamrelo-margins", false, {12, 18}, {20, 12}},
        {"tamrelo-turned", true, {12, 18}, {18, 8}},
        {"tamrelo-subpoint", false, {9.72, 17.64}, {12.48, 9.72}},
    };
    // 4 queues × 3 types give 12 rows; type 1 uses the upright corner and types 2 and 3 the
    // landscape one, e.g. the margins queue's landscape page starts 20 pt (the sheet's bottom
    // margin) from its left and 12 pt (the sheet's left margin) from its top.
    for (const auto &[queue, clockwise, upright, landscape] : queues) {
        for (int envelopeType = 1; envelopeType <= 3; ++envelopeType) {
            QTest::addRow("%s, type %d", qPrintable(queue), envelopeType)
                << queue << envelopeType << (envelopeType == 1 ? upright : landscape) << clockwise;
        }
    }
}

// The row of addQueueAndTypeRows the running test is at.
struct QueueAndType {
    QString queue;
    int envelopeType = 1;
    QPointF corner;
    bool clockwise = false;
};

// QFETCH reads the running row, so this only works inside a test function whose data function
// called addQueueAndTypeRows.
QueueAndType currentQueueAndType()
{
    QFETCH(QString, queue);
    QFETCH(int, envelopeType);
    QFETCH(QPointF, corner);
    QFETCH(bool, clockwise);
    return {queue, envelopeType, corner, clockwise};
}

void TestCupsPrint::blocksStartAtTheOffsetsInThePrintableArea_data()
{
    addQueueAndTypeRows();
}

void TestCupsPrint::blocksStartAtTheOffsetsInThePrintableArea()
{
    const auto [queue, envelopeType, corner, clockwise] = currentQueueAndType();
    CupsFixture f;
    // Option buttons are counted from 0, so type 1 is option 0.
    f.option(envelopeType - 1)->click();
    QFile::remove(printedFile(queue));
    f.printTo(queue);
    // A single question: the job question that ends the job.
    QCOMPARE(f.dialogs.asked().size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(printedFile(queue)), 30000);

    QCOMPARE(PdfReader::pages(printedFile(queue)).size(), 1);
    const bool landscape = envelopeType != 1;
    const QList<PdfWord> words = wordsOnOwnPage(printedFile(queue), landscape, clockwise);
    const PdfWord *sender = PdfReader::find(words, "Szabó");
    const PdfWord *recipient = PdfReader::find(words, "Kovács");
    QVERIFY(sender && recipient);
    const EnvelopeOffsets offsets = f.window.state().offsets;
    // Type 3 places both blocks 15 mm below their offsets.
    const double shift = envelopeType == 3 ? 15 : 0;
    const QPointF cornerMm = corner * mmPerPoint;
    const QPointF expectedSender =
        cornerMm + QPointF(offsets.senderLeft, shift + offsets.senderTop);
    const QPointF expectedRecipient =
        cornerMm + QPointF(offsets.recipientLeft, shift + offsets.recipientTop);
    const QPointF senderAt = sender->box.topLeft();
    const QPointF recipientAt = recipient->box.topLeft();
    qInfo("%s type %d: sender at %.2f/%.2f mm (expected %.2f/%.2f), recipient at %.2f/%.2f mm "
          "(expected %.2f/%.2f)",
          qPrintable(queue), envelopeType, senderAt.x(), senderAt.y(), expectedSender.x(),
          expectedSender.y(), recipientAt.x(), recipientAt.y(), expectedRecipient.x(),
          expectedRecipient.y());
    for (const auto &[at, expected] :
         {std::pair{senderAt, expectedSender}, std::pair{recipientAt, expectedRecipient}}) {
        // Margins in fractions of a point are kept, not rounded to whole points.
        QCOMPARE_LE(std::abs(at.x() - expected.x()), 0.05);
        // The 0.05 mm limit is tighter than rounding would stay within: the subpoint queue's 9.72
        // pt rounded to 10 pt moves a word 0.28 pt, about 0.1 mm.
        QCOMPARE_LE(std::abs(at.y() - expected.y()), 0.05);
    }
}

void TestCupsPrint::testSheetRulersStartAtThePrintableCorner_data()
{
    addQueueAndTypeRows();
}

void TestCupsPrint::testSheetRulersStartAtThePrintableCorner()
{
    const auto [queue, envelopeType, corner, clockwise] = currentQueueAndType();
    CupsFixture f;
    f.option(envelopeType - 1)->click();
    QFile::remove(printedFile(queue));
    f.chooseInPrintDialog(queue);
    f.window.findChild<QAction *>("testPrintAction")->trigger();
    // The test sheet prints without asking anything.
    QVERIFY(f.dialogs.asked().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(printedFile(queue)), 30000);

    const TestSheetWords sheet(wordsOnOwnPage(printedFile(queue), envelopeType != 1, clockwise), 1,
                               corner * mmPerPoint);
    // Lists each ruler mark or word not where the offsets and the printable corner put it, so a
    // failure names every misplaced item.
    const QStringList misplaced =
        sheet.misplaced(f.window.state().offsets, envelopeType == 3 ? 15 : 0);
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(u'\n')));
    // Ruler positions are logged to compare queues by hand.
    qInfo("%s type %d: top ruler 10/50/100 at %.2f/%.2f/%.2f mm, left ruler at %.2f/%.2f/%.2f mm",
          qPrintable(queue), envelopeType, sheet.topRulerNumber(10), sheet.topRulerNumber(50),
          sheet.topRulerNumber(100), sheet.leftRulerNumber(10), sheet.leftRulerNumber(50),
          sheet.leftRulerNumber(100));
}

void TestCupsPrint::threeEnvelopesReachTheQueueAsOneJob()
{
    const QString queue = QStringLiteral("tamrelo-whole");
    CupsFixture f;
    // The count before is kept because earlier tests have already sent jobs to the same queue.
    const int jobsBefore = receivedJobs(queue);
    QFile::remove(printedFile(queue));
    f.print(Answer::Yes);
    f.print(Answer::Yes);
    f.printTo(queue);
    // Two Yes answers and one final question; all three envelopes must arrive as one job, not one
    // job each.
    QCOMPARE(f.dialogs.asked().size(), 3);

    QCOMPARE(receivedJobs(queue), jobsBefore + 1);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(printedFile(queue)), 30000);
    QCOMPARE(PdfReader::pages(printedFile(queue)).size(), 3);
}

void TestCupsPrint::aBatchOfFiveIsOneJobOfFivePages()
{
    const QString queue = QStringLiteral("tamrelo-whole");
    CupsFixture f;
    QByteArray book;
    for (int i = 1; i <= 5; ++i)
        book += addressRecordBytes({QStringLiteral("Címzett %1").arg(i), {}, "Győr"});
    // Five address records are written as the address book the search button reads.
    WorkDir::writeFile("cimz.dat", book);
    f.button("cmd_cimzett_keres")->click();
    f.list("List2")->selectAll();
    const int jobsBefore = receivedJobs(queue);
    QFile::remove(printedFile(queue));
    f.chooseInPrintDialog(queue);
    // Yes and No answer the two questions the selection print asks, and all five selected
    // addresses print together.
    f.dialogs.answer({Answer::Yes, Answer::No});
    f.window.findChild<QAction *>("selectionPrintAction")->trigger();
    QCOMPARE(f.dialogs.asked().size(), 2);

    QCOMPARE(receivedJobs(queue), jobsBefore + 1);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(printedFile(queue)), 30000);
    QCOMPARE(PdfReader::pages(printedFile(queue)).size(), 5);
    const QList<PdfWord> words = PdfReader::words(printedFile(queue));
    // Pages keep the list's order: page n shows "Címzett n".
    for (int page = 1; page <= 5; ++page)
        QCOMPARE(PdfReader::lines(words, page).value(1), QStringLiteral("Címzett %1").arg(page));
}

void TestCupsPrint::cancelledJobsSendNothing()
{
    const QString queue = QStringLiteral("tamrelo-whole");
    CupsFixture f;
    const int jobsBefore = receivedJobs(queue);
    f.print(Answer::Yes);
    // Answering Cancel to the job question in the middle still leaves the job open for the third
    // print.
    f.print(Answer::Cancel);
    f.print(Answer::Yes);
    f.dialogs.answerPrintDialog([queue](QPrinter &printer) {
        printer.setPrinterName(queue);
        // The dialog returns false, as a dialog the user cancels.
        return false;
    });
    f.print(Answer::No);
    QCOMPARE(f.dialogs.asked().size(), 4);
    // Four questions were asked but the dialog was shown once, and nothing reached the queue.
    QCOMPARE(f.dialogs.printDialogCopyCounts().size(), 1);
    QCOMPARE(receivedJobs(queue), jobsBefore);
}

void TestCupsPrint::aRefusingQueueIsReported()
{
    const QString queue = QStringLiteral("tamrelo-margins");
    // The queue stops accepting jobs; the guard makes it accept again even if a check fails.
    QCOMPARE(QProcess::execute(QStringLiteral("cupsreject"), {queue}), 0);
    const auto accepting =
        qScopeGuard([&] { QProcess::execute(QStringLiteral("cupsaccept"), {queue}); });
    CupsFixture f;
    const int jobsBefore = receivedJobs(queue);
    f.print(Answer::Yes);
    f.printTo(queue);

    QCOMPARE(f.dialogs.asked().size(), 3);
    const ScriptedDialogs::Message &error = f.dialogs.asked().last();
    QCOMPARE(error.title, QStringLiteral("!  H I B A  ! "));
    QCOMPARE(error.buttons, MessageBoxes::Buttons::Ok);
    // The message ends with the error code after a fixed separator, so splitting on it must give
    // exactly two parts.
    const QStringList parts = error.text.split(QStringLiteral("\r\nHibakód száma : "));
    QCOMPARE(parts.size(), 2);
    // In Hungarian first, then the scheduler's own words; the envelopes are kept to print again.
    QVERIFY2(parts[0].startsWith(QStringLiteral("A nyomtató most nem fogad nyomtatási "
                                                "feladatot. (")),
             qPrintable(error.text));
    QVERIFY2(parts[0].contains(QStringLiteral("A borítékok a nyomtatási feladatban maradtak")),
             qPrintable(error.text));
    QCOMPARE(parts[1], QString::number(0x0506)); // IPP: not accepting jobs
    QCOMPARE(receivedJobs(queue), jobsBefore);
    // Both envelopes stay in the program's job, ready to print again.
    QCOMPARE(f.window.printJob().envelopeCount(), 2);
}

void TestCupsPrint::aTwoSidedQueuePrintsOneSidedUnlessChosen_data()
{
    QTest::addColumn<bool>("pickTwoSided");
    QTest::addColumn<QString>("sides");
    QTest::newRow("the dialog accepted as it opens") << false << "sides=one-sided";
    QTest::newRow("two-sided picked in the dialog") << true << "sides=two-sided-long-edge";
}

// The queue's printer prints both sides unless told otherwise; the real print dialog is used, as
// it is what takes a queue's defaults.
void TestCupsPrint::aTwoSidedQueuePrintsOneSidedUnlessChosen()
{
    QFETCH(bool, pickTwoSided);
    QFETCH(QString, sides);
    const QString queue = QStringLiteral("tamrelo-twosided");
    RealPrintDialogWindow f;
    f.box("Text6")->setText(QStringLiteral("Kovács János"));
    QFile::remove(printedFile(queue));
    // The dialog is left as it opens unless the row picks two-sided long edge.
    inNextPrintDialog(queue, [pickTwoSided](QPrintDialog *dialog) {
        if (pickTwoSided)
            dialog->findChild<QRadioButton *>(QStringLiteral("duplexLong"))->click();
    });
    f.dialogs.answer({Answer::No});
    f.window.findChild<QPushButton *>("cmd_nyomtat")->click();

    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(printedFile(queue)), 30000);
    // The queue keeps the job's options beside the PDF, separated by spaces.
    const QStringList options =
        QString::fromUtf8(WorkDir::readFile(printedFile(queue) + ".options")).split(u' ');
    QVERIFY2(options.contains(sides), qPrintable(options.join(u' ')));
}

QTEST_MAIN_WITH_ENVIRONMENT_SKIPS(TestCupsPrint)
#include "test_cupsprint.moc"
