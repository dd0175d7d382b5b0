/*
 * Tests the printer setups. FeedGeometry takes a feed, the envelope size and the sheet size,
 * places the envelope on the sheet and maps envelope points onto it. FeedInstructions words that
 * feed as an instruction to the user. PrinterSetups maps a queue and envelope type to a feed and
 * has a text form that bounds hand-edited values. PrinterSetupsFile loads and changes that file,
 * logging each change in ChangeHistory so it can be undone. Sizes and offsets are in millimetres,
 * width before height.
 */
#include "history/changehistory.h"
#include "printersetup/feedgeometry.h"
#include "printersetup/feedinstructions.h"
#include "printersetup/printersetups.h"
#include "printersetup/printersetupsfile.h"
#include "support/workdir.h"

#include <QFile>
#include <QTest>

using Alignment = EnvelopeFeed::Alignment;
using Edge = EnvelopeFeed::LeadingEdge;

namespace {

// Upright A4 and two envelope sizes, width by height in mm; both envelopes lie landscape.
const QSizeF a4(210, 297);
const QSizeF c6(162, 114);
const QSizeF c5(229, 162);

// A feed with the given alignment, leading edge, turn and correction; every other field keeps
// EnvelopeFeed's default.
EnvelopeFeed feed(Alignment alignment, Edge edge, bool turned, QPointF correction = {})
{
    EnvelopeFeed fed;
    fed.alignment = alignment;
    fed.leadingEdge = edge;
    fed.turned = turned;
    fed.correctionMm = correction;
    return fed;
}

// A feed with every field set: its own paper, paper size, tray and media type, printed face down.
EnvelopeFeed manualEnvelopeFeed()
{
    EnvelopeFeed fed = feed(Alignment::Centre, Edge::Long, true, {1.5, -0.75});
    fed.paper = QStringLiteral("EnvDL");
    fed.paperSizeMm = QSizeF(110, 220);
    fed.tray = QStringLiteral("Tray1_Man");
    fed.mediaType = QStringLiteral("Envelope");
    fed.faceDown = true;
    return fed;
}

} // namespace

// The printer setups: their file, where a setup puts the envelope on the sheet, and their history.
class TestPrinterSetups : public QObject {
    Q_OBJECT

private slots:
    void envelopeLiesWhereTheFeedPutsIt_data();
    void envelopeLiesWhereTheFeedPutsIt();
    void anEnvelopeLongerThanTheSheetDoesNotFit();
    void instructionsSayHowToPutTheEnvelopeIn_data();
    void instructionsSayHowToPutTheEnvelopeIn();
    void textKeepsEverySetting();
    void handEditedValuesAreBounded_data();
    void handEditedValuesAreBounded();
    void instancesShareTheQueuesSetup();
    void removingTheLastSetupForgetsTheQueue();
    void aMissingFileIsNoSetupAndStaysMissing();
    void changesAreKeptAndUndone();
};

// A point on the envelope (mm from its top-left corner as the address is read) and where it
// lands on the upright A4 sheet, whose top edge enters the printer first.
void TestPrinterSetups::envelopeLiesWhereTheFeedPutsIt_data()
{
    QTest::addColumn<EnvelopeFeed>("fed");
    QTest::addColumn<QSizeF>("envelope");
    QTest::addColumn<QSizeF>("sheet");
    QTest::addColumn<QRectF>("outline");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPointF>("onSheet");
    // Every row maps (10, 20). For short edge, left, the 114 mm side lies across the sheet and the
    // 162 mm side along the feed. So sheet x is the envelope's y, 20, and sheet y is 162 - 10 =
    // 152. Alignment only shifts x: by 48 when centred and by 96 on the right.
    const QPointF point(10, 20);
    QTest::newRow("short edge, left: the stamp end leads, the flap edge along the left")
        << feed(Alignment::Left, Edge::Short, false) << c6 << a4 << QRectF(0, 0, 114, 162) << point
        << QPointF(20, 152);
    QTest::newRow("short edge, centred: (210 - 114) / 2 from the left")
        << feed(Alignment::Centre, Edge::Short, false) << c6 << a4 << QRectF(48, 0, 114, 162)
        << point << QPointF(68, 152);
    QTest::newRow("short edge, right") << feed(Alignment::Right, Edge::Short, false) << c6 << a4
                                       << QRectF(96, 0, 114, 162) << point << QPointF(116, 152);
    // Turned, the same outline holds the envelope the other way round: x = 114 - 20 = 94 and y =
    // 10.
    QTest::newRow("short edge, turned: the other end leads, the flap edge along the right")
        << feed(Alignment::Left, Edge::Short, true) << c6 << a4 << QRectF(0, 0, 114, 162) << point
        << QPointF(94, 10);
    QTest::newRow("long edge: the flap edge leads, upright")
        << feed(Alignment::Left, Edge::Long, false) << c6 << a4 << QRectF(0, 0, 162, 114) << point
        << QPointF(10, 20);
    // Centred long edge first, the outline starts at (210 - 162) / 2 = 24. Turning flips both axes
    // inside the outline: x = 24 + 162 - 10 and y = 114 - 20.
    QTest::newRow("long edge, centred and turned: upside down")
        << feed(Alignment::Centre, Edge::Long, true) << c6 << a4 << QRectF(24, 0, 162, 114) << point
        << QPointF(24 + 152, 94);
    // The correction is added on the envelope before mapping. (10, 20) becomes (11.5, 20.8), which
    // lands at x = 20.8 and y = 162 - 11.5 = 150.5.
    QTest::newRow("the corrections move the point on the envelope, right and down")
        << feed(Alignment::Left, Edge::Short, false, {1.5, 0.8}) << c6 << a4
        << QRectF(0, 0, 114, 162) << point << QPointF(20.8, 150.5);
    // When the sheet is the envelope's own size, the sheet's orientation decides, not the feed's
    // leading edge or alignment. The upright DL sheet turns the envelope as a short-edge feed
    // would: x = 20, y = 220 - 10 = 210. The landscape C5 sheet leaves every point where it is.
    QTest::newRow("an envelope paper (DL, upright) is the sheet: its short edge leads")
        << feed(Alignment::Right, Edge::Long, false) << QSizeF(220, 110) << QSizeF(110, 220)
        << QRectF(0, 0, 110, 220) << point << QPointF(20, 210);
    QTest::newRow("an envelope paper lying across is the sheet: its long edge leads")
        << feed(Alignment::Centre, Edge::Short, false) << c5 << QSizeF(229, 162)
        << QRectF(0, 0, 229, 162) << point << point;
}

void TestPrinterSetups::envelopeLiesWhereTheFeedPutsIt()
{
    QFETCH(EnvelopeFeed, fed);
    QFETCH(QSizeF, envelope);
    QFETCH(QSizeF, sheet);
    QFETCH(QRectF, outline);
    QFETCH(QPointF, point);
    QFETCH(QPointF, onSheet);
    const FeedGeometry geometry(fed, envelope, sheet);
    QCOMPARE(geometry.envelopeOnSheet(), outline);
    const QPointF mapped = geometry.envelopeToSheet().map(point);
    // The mapping is floating point, so points are compared by distance. A failure prints the
    // mapped coordinates.
    QVERIFY2(QLineF(mapped, onSheet).length() < 1e-9,
             qPrintable(QStringLiteral("%1, %2").arg(mapped.x()).arg(mapped.y())));
    QVERIFY(geometry.fits());
    // The envelope's own corners land on the outline's, whatever the correction.
    const QRectF corners = geometry.edgesToSheet().mapRect(QRectF(
        QPointF(0, 0), envelope.width() >= envelope.height() ? envelope : envelope.transposed()));
    // edgesToSheet leaves the correction out, so the envelope rectangle, laid landscape, lands
    // exactly on envelopeOnSheet. envelopeToSheet is the mapping that includes the correction.
    QCOMPARE(corners, outline);
}

void TestPrinterSetups::anEnvelopeLongerThanTheSheetDoesNotFit()
{
    // A C5 envelope long edge first is 229 mm across an A4 path 210 mm wide.
    QVERIFY(!FeedGeometry(feed(Alignment::Left, Edge::Long, false), c5, a4).fits());
    // Short edge first, the same envelope is 162 mm across the 210 mm path and 229 mm along the
    // 297 mm sheet, so it fits.
    QVERIFY(FeedGeometry(feed(Alignment::Left, Edge::Short, false), c5, a4).fits());
}

// As the user sees the tray from above: a printer that prints the side facing down shows the
// envelope's back, with left and right the other way round.
void TestPrinterSetups::instructionsSayHowToPutTheEnvelopeIn_data()
{
    QTest::addColumn<EnvelopeFeed>("fed");
    QTest::addColumn<QString>("text");
    QTest::newRow("the usual manual slot")
        << feed(Alignment::Left, Edge::Short, false)
        << QStringLiteral("A borítékot címoldalával felfelé, a bélyeg felőli végével előre tegye "
                          "a nyomtatóba, a füle bal kéz felől, a papírút bal széléhez.");
    // Face down, the user sees the envelope's back from above. The flap and the edge it is pushed
    // against therefore swap from left to right.
    EnvelopeFeed faceDown = feed(Alignment::Left, Edge::Short, false);
    faceDown.faceDown = true;
    QTest::newRow("face down: the flap and the side seen the other way round")
        << faceDown
        << QStringLiteral("A borítékot címoldalával lefelé, a bélyeg felőli végével előre tegye "
                          "a nyomtatóba, a füle jobb kéz felől, a papírút jobb széléhez.");
    QTest::newRow("long edge first, turned, centred")
        << feed(Alignment::Centre, Edge::Long, true)
        << QStringLiteral("A borítékot címoldalával felfelé, az alsó szélével előre tegye a "
                          "nyomtatóba, a füle hátul, a papírút közepére.");
    // Because manualEnvelopeFeed names its own paper, the sentence tells the user to push the
    // paper guides to the envelope instead of naming its centre alignment.
    QTest::newRow("its own paper: the guides decide where it lies")
        << manualEnvelopeFeed()
        << QStringLiteral("A borítékot címoldalával lefelé, az alsó szélével előre tegye a "
                          "nyomtatóba, a füle hátul, a papírvezetőket a borítékhoz tolva.");
}

void TestPrinterSetups::instructionsSayHowToPutTheEnvelopeIn()
{
    QFETCH(EnvelopeFeed, fed);
    QFETCH(QString, text);
    QCOMPARE(FeedInstructions::text(fed), text);
}

void TestPrinterSetups::textKeepsEverySetting()
{
    PrinterSetups setups;
    // Two types on one queue and one on another; type 1 keeps every default.
    setups.setFeed(QStringLiteral("HP_LaserJet_4250"), 3, manualEnvelopeFeed());
    setups.setFeed(QStringLiteral("HP_LaserJet_4250"), 1, EnvelopeFeed{});
    setups.setFeed(QStringLiteral("Epson-C88"), 2, feed(Alignment::Right, Edge::Short, false));
    const QByteArray text = setups.toText();
    // Reading the text back gives equal setups, so no setting is lost in the round trip.
    QCOMPARE(PrinterSetups::fromText(text), setups);
    // Each section is headed by queue and type. Alignment, leading edge, turn and printed side are
    // written as words, and the correction is written as a rightward and a downward offset.
    QVERIFY(text.contains("[HP_LaserJet_4250 3]\npapir=EnvDL\npapirmeret=110x220\n"
                          "talca=Tray1_Man\nanyag=Envelope\nigazitas=kozep\nelol=hosszu\n"
                          "forditva=igen\nnyomtatott_oldal=lent\njobbra=1.5\nlefele=-0.75\n"));
    // Type 2 was never set for this queue, so it has no feed.
    QCOMPARE(setups.feed(QStringLiteral("HP_LaserJet_4250"), 2), std::nullopt);
    // Epson-C88 comes first even though it was set last, so the list does not follow the order of
    // setting.
    QCOMPARE(setups.queues(), (QStringList{"Epson-C88", "HP_LaserJet_4250"}));
}

void TestPrinterSetups::handEditedValuesAreBounded_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<std::optional<EnvelopeFeed>>("expected");
    EnvelopeFeed corrected;
    // -50 is kept because the bound is inclusive, while 51 is dropped and left at 0.
    corrected.correctionMm = {-50, 0};
    QTest::newRow("a correction beyond 50 mm is none")
        << QByteArray("[q 1]\njobbra=-50\nlefele=51\n") << std::optional(corrected);
    // A value that is neither a number nor a known word leaves its default, and an unknown key is
    // ignored. The section still yields a default feed.
    QTest::newRow("not a number, unknown words and keys")
        << QByteArray("[q 1]\njobbra=sok\nigazitas=fent\nelol=oldalt\nszin=piros\n")
        << std::optional(EnvelopeFeed{});
    QTest::newRow("a paper size without its paper is left out")
        << QByteArray("[q 1]\npapirmeret=110x220\n") << std::optional(EnvelopeFeed{});
    // Tray 1 contains a space, which a PPD choice name can't hold, so the tray is dropped.
    QTest::newRow("a choice with a space is no PPD choice")
        << QByteArray("[q 1]\ntalca=Tray 1\n") << std::optional(EnvelopeFeed{});
    // Type 4 is not one of the program's envelope types, so the section yields no feed at all.
    QTest::newRow("a type the program does not have")
        << QByteArray("[q 4]\nigazitas=jobb\n") << std::optional<EnvelopeFeed>();
    // Lines before the first section belong to none and are ignored; the empty section that
    // follows still yields a feed.
    QTest::newRow("lines before any section")
        << QByteArray("igazitas=jobb\n[q 1]\n") << std::optional(EnvelopeFeed{});
}

void TestPrinterSetups::handEditedValuesAreBounded()
{
    QFETCH(QByteArray, text);
    QFETCH(std::optional<EnvelopeFeed>, expected);
    const PrinterSetups setups = PrinterSetups::fromText(text);
    // Presence is compared first, so a missing feed fails here rather than at the dereference
    // below.
    QCOMPARE(setups.feed(QStringLiteral("q"), 1).has_value(), expected.has_value());
    if (expected)
        QCOMPARE(*setups.feed(QStringLiteral("q"), 1), *expected);
}

void TestPrinterSetups::instancesShareTheQueuesSetup()
{
    PrinterSetups setups;
    // CUPS writes an instance as queue/instance. The setup is stored under the queue part, so the
    // instance and the bare queue share it.
    setups.setFeed(QStringLiteral("Office/envelopes"), 2, manualEnvelopeFeed());
    QCOMPARE(setups.feed(QStringLiteral("Office"), 2), manualEnvelopeFeed());
    QCOMPARE(setups.queues(), QStringList{"Office"});
}

void TestPrinterSetups::removingTheLastSetupForgetsTheQueue()
{
    PrinterSetups setups;
    setups.setFeed(QStringLiteral("q"), 1, EnvelopeFeed{});
    setups.setFeed(QStringLiteral("q"), 3, EnvelopeFeed{});
    // Removing one of two types leaves the queue listed. Removing the last one drops the queue,
    // and the text shrinks to its header comment.
    setups.removeFeed(QStringLiteral("q"), 1);
    QCOMPARE(setups.queues(), QStringList{"q"});
    setups.removeFeed(QStringLiteral("q"), 3);
    QVERIFY(setups.isEmpty());
    QCOMPARE(setups.toText(), QByteArray("# Tamrelo: nyomtatók és borítékok\n"));
}

void TestPrinterSetups::aMissingFileIsNoSetupAndStaysMissing()
{
    // With no file, loading still succeeds and gives empty setups, and the file is not created.
    const WorkDir dir;
    const FileResult<PrinterSetups> setups = PrinterSetupsFile::load();
    QVERIFY(setups);
    QVERIFY(setups->isEmpty());
    QVERIFY(!QFile::exists(PrinterSetupsFile::fileName));
}

void TestPrinterSetups::changesAreKeptAndUndone()
{
    const WorkDir dir;
    // Sets type 1 of queue q. It is applied twice, and the second time it changes nothing.
    const auto setFirst = [](PrinterSetups &setups) {
        setups.setFeed(QStringLiteral("q"), 1, manualEnvelopeFeed());
    };
    // change gives no error on success and writes the file; those bytes are kept so the undo can
    // be checked against them.
    QCOMPARE(PrinterSetupsFile::change(QStringLiteral("q, 1. boríték"), setFirst), std::nullopt);
    const QByteArray first = WorkDir::readFile(PrinterSetupsFile::fileName);
    QCOMPARE(PrinterSetupsFile::load()->feed(QStringLiteral("q"), 1), manualEnvelopeFeed());
    QCOMPARE(PrinterSetupsFile::change(QStringLiteral("q, 2. boríték"),
                                       [](PrinterSetups &setups) {
                                           setups.setFeed(QStringLiteral("q"), 2, EnvelopeFeed{});
                                       }),
             std::nullopt);
    // A change that changes nothing is no change.
    QCOMPARE(PrinterSetupsFile::change(QStringLiteral("q, 1. boríték"), setFirst), std::nullopt);

    // Because the repeated change was not logged, the last change is the second one, labelled with
    // the text it was given. Undoing it restores the file exactly as the first change wrote it.
    const std::optional<LoggedChange> last = ChangeHistory::lastChange();
    QVERIFY(last);
    QCOMPARE(last->label, QStringLiteral("nyomtatóbeállítás (q, 2. boríték)"));
    QVERIFY(ChangeHistory::undo(*last).changed);
    QCOMPARE(WorkDir::readFile(PrinterSetupsFile::fileName), first);
}

QTEST_GUILESS_MAIN(TestPrinterSetups)
#include "test_printersetups.moc"
