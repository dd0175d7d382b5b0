#include "support/environmentskip.h"
#include "support/pdfreader.h"
#include "support/testbytes.h"
#include "support/windowfixture.h"

#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QTest>

using Answer = UserDialogs::Answer;

namespace {

constexpr double mmPerPoint = 25.4 / 72;

QString cupsDir()
{
    return qEnvironmentVariable("TAMRELO_CUPS_DIR");
}

// The PDF the queue's printer received last (see tests/printing/cups-queue.sh).
QString printedFile(const QString &queue)
{
    return cupsDir() + QStringLiteral("/out/") + queue + QStringLiteral(".pdf");
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The jobs the queue has received, finished or not.
int receivedJobs(const QString &queue)
{
    return static_cast<int>(run(QStringLiteral("lpstat"), {"-W", "all", "-o", queue}).count('\n'));
}

// Where a word's box starts on the page as the page itself lies. The printer receives every page
// upright on the A4 sheet; a landscape page arrives turned the queue's way, so its top-left
// corner lies at the sheet's lower left (anticlockwise) or upper right (clockwise).
QPointF startOnOwnPage(const PdfWord &word, const QSizeF &sheetMm, bool landscape, bool clockwise)
{
    const QRectF &box = word.box;
    if (!landscape)
        return box.topLeft();
    if (clockwise)
        return {box.top(), sheetMm.width() - box.right()};
    return {sheetMm.height() - box.bottom(), box.left()};
}

const PdfWord *find(const QList<PdfWord> &words, const QString &text)
{
    const auto word =
        std::find_if(words.begin(), words.end(), [&](const PdfWord &w) { return w.text == text; });
    return word == words.end() ? nullptr : &*word;
}

// A window whose three envelope types have their own offsets, showing a sender and a recipient.
struct Fixture : WindowFixture {
    Fixture()
        : WindowFixture({{"tamrelo.dat", TestBytes::littleEndian(
                                             {10, 20, 30, 40, 12, 25, 45, 90, 8, 15, 40, 100})}})
    {
        box("Text1")->setText(QStringLiteral("Szabó Anna"));
        box("Text6")->setText(QStringLiteral("Kovács János"));
    }
    // Ends the job with "Nem" and OK in the print dialog on the queue.
    void printTo(const QString &queue)
    {
        dialogs.answerPrintDialog([queue](QPrinter &printer) {
            printer.setPrinterName(queue);
            return printer.isValid();
        });
        print(Answer::No);
    }
};

} // namespace

// Print jobs through a private CUPS scheduler whose queues keep the PDF their printer receives,
// read back with poppler.
class TestCupsPrint : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void blocksStartAtTheOffsetsInThePrintableArea_data();
    void blocksStartAtTheOffsetsInThePrintableArea();
    void threeEnvelopesReachTheQueueAsOneJob();
    void cancelledJobsSendNothing();
    void aRefusingQueueIsReported();
};

void TestCupsPrint::initTestCase()
{
    if (!QFile::exists(cupsDir() + QStringLiteral("/cupsd.pid"))) {
        if (qEnvironmentVariableIsSet("TAMRELO_REQUIRE_CUPS"))
            QFAIL("the private CUPS queue is not running");
        SKIP_FOR_ENVIRONMENT("no private CUPS queue: start it with tests/printing/cups-queue.sh");
    }
}

void TestCupsPrint::blocksStartAtTheOffsetsInThePrintableArea_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<int>("tipus");
    QTest::addColumn<QPointF>("corner");
    QTest::addColumn<bool>("clockwise");
    // The printable area's corner in points, for a page in the type's orientation: the margins
    // queues leave 12 pt left, 18 top, 8 right and 20 bottom of the upright sheet.
    const QList<std::tuple<QString, bool, QPointF, QPointF>> queues{
        {"tamrelo-whole", false, {0, 0}, {0, 0}},
        {"tamrelo-margins", false, {12, 18}, {20, 12}},
        {"tamrelo-turned", true, {12, 18}, {18, 8}},
    };
    for (const auto &[queue, clockwise, upright, landscape] : queues) {
        for (int tipus = 1; tipus <= 3; ++tipus) {
            QTest::addRow("%s, type %d", qPrintable(queue), tipus)
                << queue << tipus << (tipus == 1 ? upright : landscape) << clockwise;
        }
    }
}

void TestCupsPrint::blocksStartAtTheOffsetsInThePrintableArea()
{
    QFETCH(QString, queue);
    QFETCH(int, tipus);
    QFETCH(QPointF, corner);
    QFETCH(bool, clockwise);
    Fixture f;
    f.option(tipus - 1)->click();
    QFile::remove(printedFile(queue));
    f.printTo(queue);
    QCOMPARE(f.dialogs.asked().size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(printedFile(queue)), 30000);

    const QList<PdfPage> pages = PdfReader::pages(printedFile(queue));
    QCOMPARE(pages.size(), 1);
    const QList<PdfWord> words = PdfReader::words(printedFile(queue));
    const PdfWord *sender = find(words, "Szabó");
    const PdfWord *recipient = find(words, "Kovács");
    QVERIFY(sender && recipient);
    const EnvelopeOffsets offsets = f.window.state().offsets;
    const double shift = tipus == 3 ? 15 : 0;
    const QPointF cornerMm = corner * mmPerPoint;
    const QPointF expectedSender =
        cornerMm + QPointF(offsets.felado_bal, shift + offsets.felado_fent);
    const QPointF expectedRecipient =
        cornerMm + QPointF(offsets.cimzett_bal, shift + offsets.cimzett_fent);
    const bool landscape = tipus != 1;
    const QPointF senderAt = startOnOwnPage(*sender, pages[0].sizeMm, landscape, clockwise);
    const QPointF recipientAt = startOnOwnPage(*recipient, pages[0].sizeMm, landscape, clockwise);
    qInfo("%s type %d: sender at %.2f/%.2f mm (expected %.2f/%.2f), recipient at %.2f/%.2f mm "
          "(expected %.2f/%.2f)",
          qPrintable(queue), tipus, senderAt.x(), senderAt.y(), expectedSender.x(),
          expectedSender.y(), recipientAt.x(), recipientAt.y(), expectedRecipient.x(),
          expectedRecipient.y());
    for (const auto &[at, expected] :
         {std::pair{senderAt, expectedSender}, std::pair{recipientAt, expectedRecipient}}) {
        QCOMPARE_LE(std::abs(at.x() - expected.x()), 0.2);
        QCOMPARE_LE(std::abs(at.y() - expected.y()), 0.2);
    }
}

void TestCupsPrint::threeEnvelopesReachTheQueueAsOneJob()
{
    const QString queue = QStringLiteral("tamrelo-whole");
    Fixture f;
    const int jobsBefore = receivedJobs(queue);
    QFile::remove(printedFile(queue));
    f.print(Answer::Yes);
    f.print(Answer::Yes);
    f.printTo(queue);
    QCOMPARE(f.dialogs.asked().size(), 3);

    QCOMPARE(receivedJobs(queue), jobsBefore + 1);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(printedFile(queue)), 30000);
    QCOMPARE(PdfReader::pages(printedFile(queue)).size(), 3);
}

void TestCupsPrint::cancelledJobsSendNothing()
{
    const QString queue = QStringLiteral("tamrelo-whole");
    Fixture f;
    const int jobsBefore = receivedJobs(queue);
    f.print(Answer::Yes);
    f.print(Answer::Cancel);
    f.print(Answer::Yes);
    f.dialogs.answerPrintDialog([queue](QPrinter &printer) {
        printer.setPrinterName(queue);
        return false;
    });
    f.print(Answer::No);
    QCOMPARE(f.dialogs.asked().size(), 4);
    QCOMPARE(f.dialogs.printDialogCopyCounts().size(), 1);
    QCOMPARE(receivedJobs(queue), jobsBefore);
}

void TestCupsPrint::aRefusingQueueIsReported()
{
    const QString queue = QStringLiteral("tamrelo-margins");
    QCOMPARE(QProcess::execute(QStringLiteral("cupsreject"), {queue}), 0);
    const auto accepting =
        qScopeGuard([&] { QProcess::execute(QStringLiteral("cupsaccept"), {queue}); });
    Fixture f;
    const int jobsBefore = receivedJobs(queue);
    f.print(Answer::Yes);
    f.printTo(queue);

    QCOMPARE(f.dialogs.asked().size(), 3);
    const ScriptedDialogs::Message &error = f.dialogs.asked().last();
    QCOMPARE(error.title, QStringLiteral("!  H I B A  ! "));
    QCOMPARE(error.buttons, UserDialogs::Buttons::Ok);
    const QStringList parts = error.text.split(QStringLiteral("\r\nHibakód száma : "));
    QCOMPARE(parts.size(), 2);
    QVERIFY2(!parts[0].isEmpty(), qPrintable(error.text));
    QCOMPARE(parts[1], QString::number(0x0506)); // IPP: not accepting jobs
    QCOMPARE(receivedJobs(queue), jobsBefore);
    QCOMPARE(f.window.printJob().envelopeCount(), 0);
}

QTEST_MAIN_WITH_ENVIRONMENT_SKIPS(TestCupsPrint)
#include "test_cupsprint.moc"
