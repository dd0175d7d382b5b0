/*
 * Prints envelopes through private CUPS queues built from printer PPDs and checks what each
 * queue's backend writes: the PDF and a ".options" file beside it. Each test writes a printer
 * setup file first and scripts the print dialog with chooseWithPaper or inNextPrintDialog. It
 * removes the old printed file, prints, then waits up to 30 s for the file to appear again. Word
 * boxes read from the PDF are carried back onto the envelope through the inverse of FeedGeometry's
 * edgesToSheet and compared with the window's offsets. Modal windows are reached by zero-delay
 * timers queued before the call that opens them.
 */
#include "envelope/envelopetype.h"
#include "printersetup/feedgeometry.h"
#include "printersetup/printersetups.h"
#include "printersetup/printersetupsfile.h"
#include "printing/cupsfixture.h"
#include "support/pdfreader.h"
#include "support/testbytes.h"

#include "history/changehistory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using Answer = MessageBoxes::Answer;
using Alignment = EnvelopeFeed::Alignment;
using Edge = EnvelopeFeed::LeadingEdge;

namespace {

// The options a queue's backend was given for a job, kept in the file, by name.
QMap<QString, QString> optionsIn(const QString &fileName)
{
    // The file's whole text is whitespace-simplified and split on single spaces, so each option
    // must be one space-free "name=value" token. For example, "media=EnvDL sides=one-sided" gives
    // media → EnvDL and sides → one-sided. If a name repeats, QMap::insert keeps the last value.
    QFile file(fileName);
    QMap<QString, QString> options;
    // A missing or unreadable file yields an empty map, which then reads as "no options at all".
    if (!file.open(QIODevice::ReadOnly))
        return options;
    for (const QString &option : QString::fromUtf8(file.readAll()).simplified().split(u' ')) {
        const qsizetype equals = option.indexOf(u'=');
        // The test equals > 0 skips tokens without '=' (index -1) and tokens starting with '='
        // (index 0), so no key is ever empty. Only the first '=' splits, so "a=b=c" gives key "a"
        // with value "b=c".
        if (equals > 0)
            options.insert(option.left(equals), option.mid(equals + 1));
    }
    return options;
}

// The options the queue's backend was given for the last job.
QMap<QString, QString> printedOptions(const QString &queue)
{
    // The options file sits beside the printed file, named by appending ".options" to its path.
    return optionsIn(printedFile(queue) + QStringLiteral(".options"));
}

// Tray and media type stay at their defaults here; blocksLandOnTheEnvelope sets them from its row
// afterwards. The correction defaults to a null point, in millimetres like the paper size.
EnvelopeFeed feed(const QString &paper, QSizeF paperSize, Alignment alignment, Edge edge,
                  bool turned, QPointF correction = {})
{
    EnvelopeFeed fed;
    fed.paper = paper;
    fed.paperSizeMm = paperSize;
    fed.alignment = alignment;
    fed.leadingEdge = edge;
    fed.turned = turned;
    fed.correctionMm = correction;
    return fed;
}

// The setups object starts empty, so the file written holds this single feed for this queue and
// envelope type.
void writeSetup(const QString &queue, int envelopeType, const EnvelopeFeed &fed)
{
    PrinterSetups setups;
    setups.setFeed(queue, envelopeType, fed);
    WorkDir::writeFile(PrinterSetupsFile::fileName, setups.toText());
}

// The next print dialog chooses the queue with the paper it opens with for the setup (the
// queue's default where the setup keeps it), and answers OK.
void chooseWithPaper(CupsFixture &f, const QString &queue, const QString &paper)
{
    // The lambda captures queue and paper by value because it runs later, when the print dialog
    // opens. An empty paper picks the queue's default paper key; a named paper must be a key the
    // queue's PPD lists, since both described and areaOf's result are dereferenced unchecked.
    f.dialogs.answerPrintDialog([queue, paper](QPrinter &printer) {
        printer.setPrinterName(queue);
        const std::optional<QueuePaper> described = QueuePaper::read(queue);
        const QString key = paper.isEmpty() ? described->defaultPaperKey() : paper;
        printer.setPageSize(QueuePaper::asListed(described->areaOf(key)->paper));
        return printer.isValid();
    });
}

} // namespace

// Envelopes printed under printer setups through the private scheduler's queues made from real
// printers' PPDs, read back from the PDF each printer receives and measured on the envelope.
class TestSetupPrint : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void blocksLandOnTheEnvelope_data();
    void blocksLandOnTheEnvelope();
    void aSetupThePrinterNoLongerFitsWaitsForTheUser_data();
    void aSetupThePrinterNoLongerFitsWaitsForTheUser();
    void anotherPaperChosenInTheDialogIsAskedAbout();
    void everyJobKeepsItsSizeOnAShrinkingDriver();
    void withoutASetupThePrinterReceivesWhatItDidBefore_data();
    void withoutASetupThePrinterReceivesWhatItDidBefore();
    void theCorrectionMeasuredOnAnEnvelopeMovesTheBlocks();
    void cancellingTheSetupWindowChangesNothing();
    void qtsPrintDialogKeepsTheSetupsPaper_data();
    void qtsPrintDialogKeepsTheSetupsPaper();
};

void TestSetupPrint::initTestCase()
{
    REQUIRE_PRIVATE_QUEUES();
    // A missing PPD fails the whole test case at once, so no row runs against an absent queue.
    if (!QFile::exists(cupsDir() + QStringLiteral("/ppd/tamrelo-ppd-hp4250.ppd")))
        QFAIL("the queues of real printers are missing: install the printer drivers");
    if (!QFile::exists(cupsDir() + QStringLiteral("/ppd/tamrelo-ppd-driverless.ppd")))
        QFAIL("the driverless queue is missing: see the scheduler's log");
}

void TestSetupPrint::blocksLandOnTheEnvelope_data()
{
    // Each row gives a queue, an envelope type numbered from 1, a feed, and the tray and media
    // type expected to reach the backend as InputSlot and MediaType. Empty strings there mean the
    // option must be absent, because QMap::value returns an empty string for a missing key.
    QTest::addColumn<QString>("queue");
    QTest::addColumn<int>("envelopeType");
    QTest::addColumn<EnvelopeFeed>("fed");
    QTest::addColumn<QString>("tray");
    QTest::addColumn<QString>("mediaType");
    // Width by height in millimetres; an own-paper envelope is later laid across the sheet, so it
    // is measured transposed.
    const QSizeF dl(110, 220);
    const QSizeF c5(162, 229);
    const QString hp = QStringLiteral("tamrelo-ppd-hp4250");
    const QString t2500 = QStringLiteral("tamrelo-ppd-t2500");
    const QString c88 = QStringLiteral("tamrelo-ppd-c88");
    const QString driverless = QStringLiteral("tamrelo-ppd-driverless");
    const auto add = [](const char *name, const QString &queue, int type, const EnvelopeFeed &fed,
                        const QString &tray = {}, const QString &mediaType = {}) {
        QTest::newRow(name) << queue << type << fed << tray << mediaType;
    };
    add("HP 4250, cheque type on its own DL paper from the manual tray", hp, 3,
        feed("EnvDL", dl, Alignment::Left, Edge::Short, false), "Tray1_Man", "Envelope");
    add("HP 4250, C5 on its own paper", hp, 2,
        feed("EnvC5", c5, Alignment::Left, Edge::Short, false));
    add("HP 4250, C6 centred on the default Letter", hp, 1,
        feed({}, {}, Alignment::Centre, Edge::Short, false));
    add("HP 4250, C6 centred on Letter, turned", hp, 1,
        feed({}, {}, Alignment::Centre, Edge::Short, true));
    // In the correction rows the correction is added to both blocks' expected positions. For
    // example, a sender offset of 20 mm left and 10 mm top is expected at 21.5/10.8 with {1.5,
    // 0.8}.
    add("HP 4250, C5 on its own paper with a correction", hp, 2,
        feed("EnvC5", c5, Alignment::Left, Edge::Short, false, {1.5, 0.8}));
    add("Designjet T2500 (Minus90), C6 centred on A4, long edge first", t2500, 1,
        feed({}, {}, Alignment::Centre, Edge::Long, false), "ManualFeed");
    add("Designjet T2500, C5 against the right of A4, turned", t2500, 2,
        feed({}, {}, Alignment::Right, Edge::Short, true));
    add("Gutenprint C88, cheque type on DL", c88, 3,
        feed("DL", dl, Alignment::Left, Edge::Short, false));
    add("Gutenprint C88, C6 centred on Letter with a correction", c88, 1,
        feed({}, {}, Alignment::Centre, Edge::Short, false, {-1.2, 2.5}));
    add("Driverless, cheque type on DL from the first tray", driverless, 3,
        feed("EnvDL", dl, Alignment::Left, Edge::Short, false), "Tray1", "Envelope");
    add("Driverless, C6 centred on Letter, turned", driverless, 1,
        feed({}, {}, Alignment::Centre, Edge::Short, true));
    add("Driverless, C5 on its own paper with a correction", driverless, 2,
        feed("EnvC5", c5, Alignment::Left, Edge::Short, false, {1.5, 0.8}));
}

void TestSetupPrint::blocksLandOnTheEnvelope()
{
    QFETCH(QString, queue);
    QFETCH(int, envelopeType);
    QFETCH(EnvelopeFeed, fed);
    QFETCH(QString, tray);
    QFETCH(QString, mediaType);
    // These two fields are assigned here because feed() takes no tray or media type.
    fed.tray = tray;
    fed.mediaType = mediaType;
    CupsFixture f;
    writeSetup(queue, envelopeType, fed);
    // Option buttons are indexed from 0 while envelope types count from 1, so type 3 is option(2).
    f.option(envelopeType - 1)->click();
    // Removing last run's output lets the wait below succeed only on this job's file.
    QFile::remove(printedFile(queue));
    chooseWithPaper(f, queue, fed.paper);
    f.print(Answer::No);
    // A single question means no second one came, such as the paper and fit questions the later
    // tests provoke.
    QCOMPARE(f.dialogs.asked().size(), 1);
    // The scheduler and its filters run on their own, so the file is polled for up to 30 s.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(printedFile(queue)), 30000);

    // The envelope as the setup lies it on the sheet the printer receives, upright, at the size
    // the printer's PPD gives the job's paper (the PDF's own sizes are read in whole points).
    QCOMPARE(PdfReader::pages(printedFile(queue)).size(), 1);
    const QMap<QString, QString> options = printedOptions(queue);
    // The paper is the one the backend actually received, looked up by its media key in the
    // queue's PPD rather than taken from the feed.
    const QSizeF paper =
        QueuePaper::read(queue)->areaOf(options.value("media"))->paper.size(QPageSize::Millimeter);
    // The sheet is made portrait: a 220 × 110 paper becomes 110 × 220, while 110 × 220 stays as it
    // is.
    const QSizeF sheet = paper.width() < paper.height() ? paper : paper.transposed();
    // An envelope paper is the envelope.
    const QSizeF envelope =
        fed.hasOwnPaper() ? sheet.transposed() : EnvelopeType::byNumber(envelopeType).sizeMm;
    const FeedGeometry geometry(fed, envelope, sheet);
    // edgesToSheet places the envelope on the sheet; its inverse carries the PDF word boxes back
    // into envelope millimetres, where the offsets are measured.
    const QTransform toEnvelope = geometry.edgesToSheet().inverted();

    const QList<PdfWord> words = PdfReader::words(printedFile(queue));
    const PdfWord *sender = PdfReader::find(words, "Szabó");
    const PdfWord *recipient = PdfReader::find(words, "Kovács");
    QVERIFY(sender && recipient);
    // The offsets are the window's own block positions, so the expected places follow whatever the
    // window holds.
    const EnvelopeOffsets offsets = f.window.state().offsets;
    const QPointF correction = fed.correctionMm;
    const QPointF senderAt = toEnvelope.mapRect(sender->box).topLeft();
    const QPointF recipientAt = toEnvelope.mapRect(recipient->box).topLeft();
    const QPointF expectedSender = QPointF(offsets.senderLeft, offsets.senderTop) + correction;
    const QPointF expectedRecipient =
        QPointF(offsets.recipientLeft, offsets.recipientTop) + correction;
    qInfo("%s, type %d on %.1f x %.1f mm: sender at %.2f/%.2f mm on the envelope (expected "
          "%.2f/%.2f), recipient at %.2f/%.2f (expected %.2f/%.2f)",
          qPrintable(queue), envelopeType, sheet.width(), sheet.height(), senderAt.x(),
          senderAt.y(), expectedSender.x(), expectedSender.y(), recipientAt.x(), recipientAt.y(),
          expectedRecipient.x(), expectedRecipient.y());
    // Both blocks must land within 0.1 mm on each axis, which leaves room for the PDF's
    // whole-point sizes.
    for (const auto &[at, expected] :
         {std::pair{senderAt, expectedSender}, std::pair{recipientAt, expectedRecipient}}) {
        QCOMPARE_LE(std::abs(at.x() - expected.x()), 0.1);
        QCOMPARE_LE(std::abs(at.y() - expected.y()), 0.1);
    }

    // Only a feed with its own paper dictates the media; the others print on whatever the dialog
    // chose.
    if (fed.hasOwnPaper())
        QCOMPARE(options.value("media"), fed.paper);
    QCOMPARE(options.value("InputSlot"), tray);
    QCOMPARE(options.value("MediaType"), mediaType);
    QCOMPARE(options.value("sides"), QStringLiteral("one-sided"));
    // The IPP value 3 for orientation-requested is portrait, so the page reaches the printer
    // upright and the setup alone decides the turn. print-scaling none keeps the driver from
    // fitting the page to the paper.
    QCOMPARE(options.value("orientation-requested"), QStringLiteral("3"));
    QCOMPARE(options.value("print-scaling"), QStringLiteral("none"));
}

void TestSetupPrint::aSetupThePrinterNoLongerFitsWaitsForTheUser_data()
{
    // The answer given to the question that the setup no longer fits the printer.
    QTest::addColumn<Answer>("answer");
    QTest::newRow("back to the dialog, cancelled there") << Answer::No;
    QTest::newRow("printed without the setup") << Answer::Yes;
}

void TestSetupPrint::aSetupThePrinterNoLongerFitsWaitsForTheUser()
{
    QFETCH(Answer, answer);
    const QString queue = QStringLiteral("tamrelo-ppd-hp4250");
    CupsFixture f;
    // The HP PPD lists no C6 envelope paper.
    writeSetup(queue, 1, feed("EnvC6", QSizeF(114, 162), Alignment::Left, Edge::Short, false));
    QFile::remove(printedFile(queue));
    // The job count, not the printed file, proves nothing printed in the No branch, because the
    // file would be absent either way.
    const int jobsBefore = receivedJobs(queue);
    chooseWithPaper(f, queue, {});
    // Answers are used in order, so the second one reaches the setup question recorded as
    // asked()[1].
    f.dialogs.answer({Answer::No, answer});
    f.print(Answer::No);
    QCOMPARE(f.dialogs.asked().size(), 2);
    // The text names the queue, the envelope type and the paper key the PPD no longer lists.
    QCOMPARE(f.dialogs.asked()[1].text,
             QStringLiteral("A(z) „tamrelo-ppd-hp4250” nyomtató „C6 Normál boríték” beállítása "
                            "már nem illik a nyomtatóhoz: a nyomtató már nem ismeri a(z) „EnvC6” "
                            "papírt.\n\rEzeket a borítékokat beállítás nélkül, a nyomtatási "
                            "ablakban választott papírra nyomtatja? (Nem: vissza a nyomtatási "
                            "ablakhoz.)"));
    if (answer == Answer::No) {
        // The dialog opened again and, with no answer left, was cancelled: nothing printed.
        QCOMPARE(f.dialogs.printDialogPageCounts().size(), 2);
        // An absence cannot be polled for, so the test waits a second to give any stray job time
        // to arrive.
        QTest::qWait(1000);
        QCOMPARE(receivedJobs(queue), jobsBefore);
        QVERIFY(!f.window.printJob().isOpen());
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(printedFile(queue)), 30000);
    const QMap<QString, QString> options = printedOptions(queue);
    // Printing without the setup sends neither the setup's tray nor its orientation.
    QVERIFY(!options.contains("InputSlot"));
    QVERIFY(!options.contains("orientation-requested"));
}

void TestSetupPrint::anotherPaperChosenInTheDialogIsAskedAbout()
{
    const QString queue = QStringLiteral("tamrelo-ppd-hp4250");
    CupsFixture f;
    // Type 3, whose setup below requires EnvDL, while the dialog is made to choose Letter.
    f.option(2)->click();
    writeSetup(queue, 3, feed("EnvDL", QSizeF(110, 220), Alignment::Left, Edge::Short, false));
    QFile::remove(printedFile(queue));
    chooseWithPaper(f, queue, QStringLiteral("Letter"));
    // The second answer, Yes, accepts printing on the dialog's paper, as the media check at the
    // end confirms.
    f.dialogs.answer({Answer::No, Answer::Yes});
    f.print(Answer::No);
    QCOMPARE(f.dialogs.asked().size(), 2);
    // Only the fixed opening of the text is compared, up to the quote before the dialog's paper;
    // on failure the whole text is printed.
    QVERIFY2(f.dialogs.asked()[1].text.startsWith(
                 QStringLiteral("A(z) „C5/6 Csekk méretű boríték” beállítása „Env DL” papírt ír "
                                "elő, a nyomtatási ablakban „")),
             qPrintable(f.dialogs.asked()[1].text));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(printedFile(queue)), 30000);
    QCOMPARE(printedOptions(queue).value("media"), QStringLiteral("Letter"));
}

void TestSetupPrint::everyJobKeepsItsSizeOnAShrinkingDriver()
{
    // No setup at all: the Gutenprint driver is still told not to shrink the page.
    const QString queue = QStringLiteral("tamrelo-ppd-c88");
    CupsFixture f;
    QFile::remove(printedFile(queue));
    f.printTo(queue);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(printedFile(queue)), 30000);
    const QMap<QString, QString> options = printedOptions(queue);
    // StpiShrinkOutput=Crop and print-scaling none are sent even with no setup, and still no
    // orientation is requested.
    QCOMPARE(options.value("StpiShrinkOutput"), QStringLiteral("Crop"));
    QCOMPARE(options.value("print-scaling"), QStringLiteral("none"));
    QVERIFY(!options.contains("orientation-requested"));
}

namespace {

// A PDF with the moment it was made and its identifier, which the print system's own filter
// writes anew for every job, blanked out at the same length.
QByteArray withoutDateAndId(const QByteArray &pdf)
{
    // Group 1 matches the opening "/CreationDate (D:" or "/ID [<", and the rest of the match runs
    // up to the next ')' or ']'. That rest is overwritten with as many '0' characters, so a
    // 15-character stamp becomes 15 zeros. Since no length changes, later matches' offsets still
    // fit text, and the Latin-1 round trip turns each byte into one character and back.
    static const QRegularExpression stamps(
        QStringLiteral(R"((/CreationDate \(D:|/ID \[<)[^)\]]*)"));
    QString text = QString::fromLatin1(pdf);
    for (const QRegularExpressionMatch &match : stamps.globalMatch(text)) {
        const qsizetype start = match.capturedEnd(1);
        text.replace(start, match.capturedEnd() - start,
                     QString(match.capturedEnd() - start, u'0'));
    }
    return text.toLatin1();
}

} // namespace

void TestSetupPrint::withoutASetupThePrinterReceivesWhatItDidBefore_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<int>("envelopeType");
    // Four queues times three envelope types gives twelve rows, named e.g. "tamrelo-ppd-c88, type
    // 2".
    for (const char *queue :
         {"tamrelo-ppd-hp4250", "tamrelo-ppd-t2500", "tamrelo-ppd-c88", "tamrelo-ppd-driverless"}) {
        for (int envelopeType = 1; envelopeType <= 3; ++envelopeType)
            QTest::addRow("%s, type %d", queue, envelopeType)
                << QString::fromLatin1(queue) << envelopeType;
    }
}

void TestSetupPrint::withoutASetupThePrinterReceivesWhatItDidBefore()
{
    // The PDF and the job's options each printer received from the program as it was before
    // printer setups existed, for this window's envelope.
    QFETCH(QString, queue);
    QFETCH(int, envelopeType);
    // The reference files are "<queue>-<type>.pdf" and "<queue>-<type>.options" under the
    // TAMRELO_PRINT_DATA directory.
    const QString beforeName =
        QStringLiteral(TAMRELO_PRINT_DATA "/without-setup/%1-%2.").arg(queue).arg(envelopeType);
    QFile before(beforeName + QStringLiteral("pdf"));
    QVERIFY(before.open(QIODevice::ReadOnly));
    CupsFixture f;
    f.option(envelopeType - 1)->click();
    QFile::remove(printedFile(queue));
    f.printTo(queue);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(printedFile(queue)), 30000);
    QFile printed(printedFile(queue));
    QVERIFY(printed.open(QIODevice::ReadOnly));
    // Apart from the blanked stamps, the two PDFs must match byte for byte.
    QCOMPARE(withoutDateAndId(printed.readAll()), withoutDateAndId(before.readAll()));

    // The same options, but for who sent the job and when, and the two that keep any driver
    // from scaling the page.
    QMap<QString, QString> options = printedOptions(queue);
    QMap<QString, QString> optionsBefore = optionsIn(beforeName + QStringLiteral("options"));
    // Both maps drop the same keys: job-originating-*, job-uuid, and any name containing "-at-",
    // such as the IPP time-at-* attributes.
    for (auto *jobOptions : {&options, &optionsBefore}) {
        jobOptions->removeIf([](const auto &option) {
            return option.key().startsWith(QStringLiteral("job-originating-")) ||
                   option.key() == QStringLiteral("job-uuid") ||
                   option.key().contains(QStringLiteral("-at-"));
        });
    }
    // The expected map gains print-scaling=none for every queue, and StpiShrinkOutput=Crop only
    // for the c88 queue, matching everyJobKeepsItsSizeOnAShrinkingDriver.
    optionsBefore.insert(QStringLiteral("print-scaling"), QStringLiteral("none"));
    if (queue == QStringLiteral("tamrelo-ppd-c88"))
        optionsBefore.insert(QStringLiteral("StpiShrinkOutput"), QStringLiteral("Crop"));
    QCOMPARE(options, optionsBefore);
}

namespace {

// Where the recipient's name lands on the envelope when the window prints a cheque envelope on
// the HP queue under the stored setup.
QPointF recipientOnEnvelope(CupsFixture &f, const QString &queue)
{
    // Returns a null point if no file appears within 30 s or the recipient's word is missing;
    // callers test for it with isNull.
    QFile::remove(printedFile(queue));
    chooseWithPaper(f, queue, QStringLiteral("EnvDL"));
    f.print(Answer::No);
    if (!QTest::qWaitFor([&] { return QFile::exists(printedFile(queue)); }, 30000))
        return {};
    // The setup is read back from the file, so after a save in the setup window it includes the
    // new correction. The dereferences assume a file holding a type-3 feed for this queue.
    const PrinterSetups setups = *PrinterSetupsFile::load();
    const EnvelopeFeed fed = *setups.feed(queue, 3);
    const QSizeF dl = QueuePaper::read(queue)->areaOf("EnvDL")->paper.size(QPageSize::Millimeter);
    // The geometry lays a DL envelope (the sheet transposed) on the queue's DL paper, as
    // blocksLandOnTheEnvelope does for own-paper feeds.
    const FeedGeometry geometry(fed, dl.transposed(), dl);
    const PdfWord *name = PdfReader::find(PdfReader::words(printedFile(queue)), "Kovács");
    return name ? geometry.edgesToSheet().inverted().mapRect(name->box).topLeft() : QPointF();
}

// Runs act on the setup window once the "Nyomtatók és borítékok..." command has opened it,
// showing the queue and envelope type, and returns when it has closed.
void inSetupWindow(CupsFixture &f, const QString &queue, int envelopeType,
                   const std::function<void(QDialog *)> &act)
{
    // The timer is queued before trigger() so that it fires inside the setup window's modal loop,
    // when that window is the active modal widget.
    QTimer::singleShot(0, qApp, [=] {
        auto *window = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(window);
        // The print system answers off the window's thread.
        auto *queues = window->findChild<QListWidget *>("printerList");
        QTRY_VERIFY(queues->count() > 1);
        // The queue is matched by its UserRole data; if no row matches, the current row stays
        // where it was.
        for (int row = 0; row < queues->count(); ++row) {
            if (queues->item(row)->data(Qt::UserRole).toString() == queue)
                queues->setCurrentRow(row);
        }
        auto *types = window->findChild<QComboBox *>("envelopeTypeBox");
        types->setCurrentIndex(envelopeType - 1);
        // Waiting for ownSetupBox to be enabled lets the queue and type choice take effect before
        // act runs.
        QTRY_VERIFY(window->findChild<QCheckBox *>("ownSetupBox")->isEnabled());
        act(window);
        // Rejecting a window act left open makes trigger() below return.
        if (window->isVisible())
            window->reject();
    });
    // trigger() returns only once the setup window has closed, by which time act has run.
    f.window.findChild<QAction *>("printerSetupAction")->trigger();
}

} // namespace

void TestSetupPrint::theCorrectionMeasuredOnAnEnvelopeMovesTheBlocks()
{
    const QString queue = QStringLiteral("tamrelo-ppd-hp4250");
    CupsFixture f;
    // Type 3, which matches the setup written next.
    f.option(2)->click();
    writeSetup(queue, 3, feed("EnvDL", QSizeF(110, 220), Alignment::Left, Edge::Short, false));
    const QPointF before = recipientOnEnvelope(f, queue);
    // This first print carries no correction, so it is the reference for the shift measured below.
    QVERIFY(!before.isNull());

    // The calibration cross, meant 30 mm from the left and 20 mm from the top, is measured
    // 1.5 mm further right and 0.8 mm lower.
    f.dialogs.clear();
    QFile::remove(printedFile(queue));
    // The calibration cross prints through a print dialog, so the dialog is scripted before the
    // setup window opens; the Ok answers the notice about the new correction.
    chooseWithPaper(f, queue, QStringLiteral("EnvDL"));
    f.dialogs.answer({Answer::Ok});
    inSetupWindow(f, queue, 3, [&](QDialog *window) {
        // This nested timer reaches the measurement dialog, which is modal inside the setup window
        // and opened by the calibrate click.
        QTimer::singleShot(0, qApp, [] {
            auto *measurement = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(measurement);
            measurement->findChild<QDoubleSpinBox *>("crossFromLeft")->setValue(31.5);
            measurement->findChild<QDoubleSpinBox *>("crossFromTop")->setValue(20.8);
            measurement->accept();
        });
        window->findChild<QPushButton *>("calibrateButton")->click();
        // The measured cross at 31.5/20.8 against the intended 30/20 is 1.5/0.8 off, and the
        // correction is its negation, -1.5/-0.8.
        QCOMPARE(window->findChild<QDoubleSpinBox *>("correctionRightBox")->value(), -1.5);
        QCOMPARE(window->findChild<QDoubleSpinBox *>("correctionDownBox")->value(), -0.8);
        window->findChild<QPushButton *>("saveButton")->click();
    });
    // The cross went to the envelope's own paper, and the user was told the new correction.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(printedFile(queue)), 30000);
    QVERIFY(PdfReader::find(PdfReader::words(printedFile(queue)), "Mérje"));
    QCOMPARE(f.dialogs.asked().size(), 1);
    // Both numbers are formatted with the default locale to one decimal, as the window writes
    // them.
    QCOMPARE(f.dialogs.asked()[0].text,
             QStringLiteral("Az új igazítás: %1 mm jobbra, %2 mm lefelé. A „Mentés” gombbal "
                            "őrizhető meg.")
                 .arg(QLocale().toString(-1.5, 'f', 1), QLocale().toString(-0.8, 'f', 1)));

    f.dialogs.clear();
    const QPointF after = recipientOnEnvelope(f, queue);
    // The recipient moves by exactly the correction, to within 0.01 mm: 1.5 mm left and 0.8 mm up.
    QCOMPARE_LE(std::abs(after.x() - (before.x() - 1.5)), 0.01);
    QCOMPARE_LE(std::abs(after.y() - (before.y() - 0.8)), 0.01);
}

void TestSetupPrint::cancellingTheSetupWindowChangesNothing()
{
    const QString queue = QStringLiteral("tamrelo-ppd-c88");
    CupsFixture f;
    // The first window is changed and then cancelled; no setups file may appear as a result.
    inSetupWindow(f, queue, 1, [](QDialog *window) {
        window->findChild<QCheckBox *>("ownSetupBox")->setChecked(true);
        auto *paper = window->findChild<QComboBox *>("paperBox");
        // findData chooses the item whose data is the paper key "C6".
        paper->setCurrentIndex(paper->findData(QStringLiteral("C6")));
        window->reject();
    });
    QVERIFY(!QFile::exists(PrinterSetupsFile::fileName));

    inSetupWindow(f, queue, 1, [](QDialog *window) {
        window->findChild<QCheckBox *>("ownSetupBox")->setChecked(true);
        auto *paper = window->findChild<QComboBox *>("paperBox");
        paper->setCurrentIndex(paper->findData(QStringLiteral("C6")));
        auto *feedInstructions = window->findChild<QLabel *>("feedInstructions");
        QCOMPARE(feedInstructions->text(),
                 QStringLiteral("A borítékot címoldalával felfelé, a bélyeg felőli végével előre "
                                "tegye a nyomtatóba, a füle bal kéz felől, a papírvezetőket a "
                                "borítékhoz tolva."));
        window->findChild<QPushButton *>("saveButton")->click();
    });
    // The second window's save writes the file, with C6 as type 1's paper, and records a change
    // labelled with the queue and the envelope type's name.
    const std::optional<EnvelopeFeed> stored = PrinterSetupsFile::load()->feed(queue, 1);
    QVERIFY(stored);
    QCOMPARE(stored->paper, QStringLiteral("C6"));
    QCOMPARE(ChangeHistory::lastChange()->label,
             QStringLiteral("nyomtatóbeállítás (tamrelo-ppd-c88, C6 Normál boríték)"));
}

void TestSetupPrint::qtsPrintDialogKeepsTheSetupsPaper_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QSizeF>("paperSize");
    QTest::addColumn<bool>("pageSettingsOpened");
    // shownPaper is the page size the page settings must display when opened; the rows that never
    // open them leave it empty.
    QTest::addColumn<QString>("shownPaper");
    // The queue the print dialog offers first: A4 unless told otherwise.
    const QString offered = QStringLiteral("tamrelo-margins");
    const QString other = QStringLiteral("tamrelo-ppd-hp4250");
    const QSizeF letter(215.9, 279.4);
    const QSizeF c5(162, 229);
    // Letter is set as the setup's paper, because the offered queue defaults to A4.
    QTest::newRow("the printer offered, OK at once")
        << offered << "Letter" << letter << false << QString();
    QTest::newRow("the printer offered, its page settings looked at, then OK")
        << offered << "Letter" << letter << true << "US Letter";
    QTest::newRow("another printer chosen, OK at once")
        << other << "EnvC5" << c5 << false << QString();
    QTest::newRow("another printer chosen, its page settings looked at, then OK")
        << other << "EnvC5" << c5 << true << "Env C5";
}

// Qt's own print dialog builds its page settings from the chosen printer's default paper and
// writes it back on OK: the setup's paper must survive it, for the printer offered first as for
// another chosen in the dialog, with no question about another paper.
void TestSetupPrint::qtsPrintDialogKeepsTheSetupsPaper()
{
    QFETCH(QString, queue);
    QFETCH(QString, paper);
    QFETCH(QSizeF, paperSize);
    QFETCH(bool, pageSettingsOpened);
    QFETCH(QString, shownPaper);
    RealPrintDialogWindow f({{"tamrelo.dat", TestBytes::littleEndian({10, 20, 30, 40})}});
    // The queue's type-1 setup is given a paper that differs from the default the dialog's page
    // settings would start from.
    writeSetup(queue, 1, feed(paper, paperSize, Alignment::Left, Edge::Short, false));
    f.box("Text6")->setText(QStringLiteral("Kovács János"));
    QFile::remove(printedFile(queue));
    QString shown;
    // With page settings opened, a zero-delay timer reads the page size combo inside that modal
    // window and accepts it. shown is captured by reference and stays empty in rows that skip
    // this.
    inNextPrintDialog(queue, [&](QPrintDialog *dialog) {
        if (!pageSettingsOpened)
            return;
        QTimer::singleShot(0, qApp, [&] {
            auto *settings = QApplication::activeModalWidget();
            shown = settings->findChild<QComboBox *>("pageSizeCombo")->currentText();
            qobject_cast<QDialog *>(settings)->accept();
        });
        dialog->findChild<QPushButton *>("properties")->click();
    });
    // A question about another paper, which must not come, would print on it rather than open
    // the dialog again.
    f.dialogs.answer({Answer::No, Answer::Yes});
    f.window.findChild<QPushButton *>("cmd_nyomtat")->click();
    // Exactly one question means the paper question never came.
    QCOMPARE(f.dialogs.asked().size(), 1);
    if (pageSettingsOpened)
        QCOMPARE(shown, shownPaper);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(printedFile(queue)), 30000);
    // The setup's paper survived the dialog and reached the backend as the media.
    QCOMPARE(printedOptions(queue).value("media"), paper);
}

QTEST_MAIN(TestSetupPrint)
#include "test_setupprint.moc"
