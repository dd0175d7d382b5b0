/*
 * Checks how FeedPlan turns a job's envelope pages, the print dialog's choice and the per-queue
 * PrinterSetups into print parts, misfit and difference messages and lines off the envelope, and
 * how the preview draws those parts. Every test works against one QueuePaper parsed from the
 * embedded PPD in initTestCase, so each FeedPlan gets the same paper names, trays, media types and
 * margins. Setups are keyed by queue name and envelope type, and a plan uses a setup only when it
 * was made for the dialog's queue.
 */
#include "app/previewcontent.h"
#include "envelope/envelopetype.h"
#include "printing/enveloperenderer.h"
#include "printing/feedplan.h"
#include "printing/pagepreview.h"
#include "printing/typesetter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

// A printer that takes A4 (its default, 12 pt margins all round), Letter and two envelopes
// upright, any size, from an automatic or a manual tray, and whose driver shrinks pages unless
// told otherwise.
const QByteArray printerDescription = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "FEED.PPD"
*Manufacturer: "Tamrelo"
*Product: "(Feed test)"
*ModelName: "Feed test"
*NickName: "Feed test"
*ShortNickName: "Feed test"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*OpenUI *PageSize/Media Size: PickOne
*DefaultPageSize: A4
*PageSize A4/A4: ""
*PageSize Letter/US Letter: ""
*PageSize EnvDL/Env DL: ""
*PageSize EnvC5/Env C5: ""
*CloseUI: *PageSize
*OpenUI *PageRegion/Media Size: PickOne
*DefaultPageRegion: A4
*PageRegion A4/A4: ""
*PageRegion Letter/US Letter: ""
*PageRegion EnvDL/Env DL: ""
*PageRegion EnvC5/Env C5: ""
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "12 12 583 830"
*ImageableArea Letter/US Letter: "12 12 600 780"
*ImageableArea EnvDL/Env DL: "12 12 299.8 611.6"
*ImageableArea EnvC5/Env C5: "12 12 447.2 637"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension EnvDL/Env DL: "311.8 623.6"
*PaperDimension EnvC5/Env C5: "459.2 649"
*VariablePaperSize: True
*HWMargins: 12 12 12 12
*MaxMediaWidth: "864"
*MaxMediaHeight: "1296"
*CustomPageSize True: "pop pop pop <</PageSize[5 -2 roll]>>setpagedevice"
*ParamCustomPageSize Width: 1 points 72 864
*ParamCustomPageSize Height: 2 points 72 1296
*ParamCustomPageSize WidthOffset: 3 points 0 0
*ParamCustomPageSize HeightOffset: 4 points 0 0
*ParamCustomPageSize Orientation: 5 int 0 0
*OpenUI *InputSlot/Paper Source: PickOne
*DefaultInputSlot: Auto
*InputSlot Auto/Automatic: ""
*InputSlot Manual/Manual Feed: ""
*CloseUI: *InputSlot
*OpenUI *MediaType/Media Type: PickOne
*DefaultMediaType: Plain
*MediaType Plain/Plain: ""
*MediaType Envelope/Envelope: ""
*CloseUI: *MediaType
*OpenUI *StpiShrinkOutput/Shrink Page If Necessary to Fit Borders: PickOne
*DefaultStpiShrinkOutput: Shrink
*StpiShrinkOutput Shrink/Shrink (print the whole page): ""
*StpiShrinkOutput Crop/Crop (preserve dimensions): ""
*CloseUI: *StpiShrinkOutput
)ppd";

// The dialog's queue name: setups are stored under it, and misfit messages quote it.
const QString queue = QStringLiteral("feeder");

EnvelopePage envelope(int type)
{
    // The offsets and both address blocks are the same for every type, so tests differ only in the
    // type number and in what they override.
    return {type,
            {20, 10, 50, 90},
            {"Szabó Anna", "Fő utca 1.", "1011 Budapest", ""},
            {"Kovács János", "", "Győr", "Baross út 2.", "9021"}};
}

EnvelopeFeed manualDl()
{
    // The paper key and tray must match the PPD's EnvDL and Manual entries, or the plan reports
    // the setup as a misfit instead of using it.
    EnvelopeFeed feed;
    feed.paper = QStringLiteral("EnvDL");
    feed.paperSizeMm = QSizeF(110, 220);
    feed.tray = QStringLiteral("Manual");
    feed.mediaType = QStringLiteral("Envelope");
    return feed;
}

FeedPlan::Dialog a4Dialog(const CupsQueue::Options &options = {})
{
    // The 12 pt margins equal the PPD's A4 imageable area: 595 − 583 = 12 and 842 − 830 = 12.
    return {queue, PrintableArea{QPageSize(QPageSize::A4), QMarginsF(12, 12, 12, 12)}, options};
}

using Options = CupsQueue::Options;

} // namespace

// How a job's envelopes go to a printer under its setups, from a PPD that offers envelopes,
// trays and media types.
class TestFeedPlan : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void withoutSetupsEveryEnvelopeGoesAsEver();
    void aSetupAsksForItsPaperTrayAndMediaType();
    void theSetupsBlocksLandOnTheEnvelope();
    void aSetupThatNoLongerFitsIsNamed_data();
    void aSetupThatNoLongerFitsIsNamed();
    void whatTheDialogChoseOtherwiseWinsAndIsNamed();
    void envelopesOnDifferentPapersGoInParts();
    void linesOffTheEnvelopeAreNamed();
    void theQueueIsToldWhatKeepsThePageItsSize();
    void thePreviewShowsTheSheetAsTheSetupFeedsIt();

private:
    // The print dialog with the Env DL paper chosen.
    FeedPlan::Dialog dlDialog() const
    {
        // Starts from the A4 dialog and swaps in the queue's own Env DL area, so the dialog agrees
        // with the setup and no difference is reported.
        FeedPlan::Dialog dialog = a4Dialog();
        dialog.area = *m_queuePaper->areaOf(QStringLiteral("EnvDL"));
        return dialog;
    }
    // The cheque type on Env DL from the manual tray.
    static PrinterSetups chequeOnManualDl()
    {
        PrinterSetups setups;
        setups.setFeed(queue, 3, manualDl());
        return setups;
    }
    // A cheque envelope whose recipient block starts 80 mm down its 110 mm.
    static EnvelopePage lowCheque()
    {
        EnvelopePage low = envelope(3);
        low.offsets.recipientTop = 80;
        return low;
    }

    // Empty until initTestCase parses the PPD; the tests dereference it because that parse is
    // checked first.
    std::optional<QueuePaper> m_queuePaper;
    // Holds the written PPD file for the lifetime of the test object.
    QTemporaryDir m_dir;
};

void TestFeedPlan::initTestCase()
{
    const QString path = m_dir.filePath(QStringLiteral("feed.ppd"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(printerDescription);
    file.close();
    // Parses the file; a PPD that failed to load would fail here rather than in every later test.
    m_queuePaper = QueuePaper::fromPpdFile(path);
    QVERIFY(m_queuePaper);
}

void TestFeedPlan::withoutSetupsEveryEnvelopeGoesAsEver()
{
    PrinterSetups setups;
    // A setup for another queue must be ignored, so this plan behaves as if there were none.
    setups.setFeed(QStringLiteral("another"), 1, manualDl());
    const FeedPlan plan({envelope(1), envelope(2)}, a4Dialog(), setups, m_queuePaper);
    QVERIFY(!plan.usesSetups());
    QVERIFY(plan.misfits().isEmpty());
    QVERIFY(plan.differences().isEmpty());
    const QList<FeedPlan::Part> parts = plan.parts();
    QCOMPARE(parts.size(), 1);
    // Empty options mean the job asks the queue for nothing beyond the dialog's own settings.
    QCOMPARE(parts[0].options, Options{});
    QCOMPARE(parts[0].area.paper.key(), QStringLiteral("A4"));
    QCOMPARE(parts[0].pages.size(), 2);
    // Envelope type 2 goes landscape on A4 in this plan, while the first page is placed without
    // the paper-corner rule that setups bring.
    QCOMPARE(parts[0].pages[1].orientation, QPageLayout::Landscape);
    QVERIFY(!parts[0].pages[0].fromPaperCorner);
}

void TestFeedPlan::aSetupAsksForItsPaperTrayAndMediaType()
{
    // The dialog opened with the setup's paper, as the program sets it.
    const FeedPlan plan({envelope(3)}, dlDialog(), chequeOnManualDl(), m_queuePaper);
    QVERIFY(plan.misfits().isEmpty());
    QVERIFY(plan.differences().isEmpty());
    const QList<FeedPlan::Part> parts = plan.parts();
    QCOMPARE(parts.size(), 1);
    // orientation-requested 3 is IPP's portrait, which matches the Portrait page checked below.
    QCOMPARE(parts[0].options, (Options{{"media", "EnvDL"},
                                        {"InputSlot", "Manual"},
                                        {"MediaType", "Envelope"},
                                        {"orientation-requested", "3"}}));
    QCOMPARE(parts[0].area.paper.key(), QStringLiteral("EnvDL"));
    QCOMPARE(parts[0].pages[0].orientation, QPageLayout::Portrait);
    // With a setup, the envelope sits in a corner of its paper instead of being laid out the way
    // unset envelopes are.
    QVERIFY(parts[0].pages[0].fromPaperCorner);
}

void TestFeedPlan::theSetupsBlocksLandOnTheEnvelope()
{
    // A C6 envelope centred on A4, stamp end first, with a correction: the name's box starts at
    // the recipient offsets plus the correction from the envelope's own corner, with no shift.
    EnvelopeFeed feed;
    feed.alignment = EnvelopeFeed::Alignment::Centre;
    feed.correctionMm = QPointF(1.5, -0.5);
    PrinterSetups setups;
    setups.setFeed(queue, 1, feed);
    const FeedPlan plan({envelope(1)}, a4Dialog(), setups, m_queuePaper);
    // Builds the same geometry the plan uses: the feed, the type's own size and the A4 sheet in
    // millimetres.
    const FeedGeometry geometry(feed, EnvelopeType::byNumber(1).sizeMm, QSizeF(210, 297));
    const QList<PrintedLine> lines =
        EnvelopeRenderer::fedLines(envelope(1), geometry, Typesetter::printerResolution());
    const auto name = *std::find_if(lines.cbegin(), lines.cend(), [](const PrintedLine &line) {
        return line.text == QStringLiteral("Kovács János");
    });
    // On the sheet the envelope is turned anticlockwise: its top edge along the sheet's left,
    // 48 mm in; its left edge at the sheet's y = 162.
    QCOMPARE(name.box.left(), 48 + 50 - 0.5);
    QCOMPARE(name.box.bottom(), 162 - 90 - 1.5);
    // The centred envelope's lines all stay on both the envelope and the sheet's printable area.
    QVERIFY(plan.linesOutside(0).isEmpty());
}

void TestFeedPlan::aSetupThatNoLongerFitsIsNamed_data()
{
    QTest::addColumn<EnvelopeFeed>("feed");
    QTest::addColumn<bool>("described");
    QTest::addColumn<QString>("why");
    // Each row breaks one part of a setup that otherwise fits, so only that part's reason appears.
    EnvelopeFeed paper = manualDl();
    paper.paper = QStringLiteral("EnvC6");
    EnvelopeFeed tray = manualDl();
    tray.tray = QStringLiteral("Envelope_Feeder");
    EnvelopeFeed media = manualDl();
    media.mediaType = QStringLiteral("Heavy");
    // A default feed sent long edge first: the dialog's A4 paper is used, and 229 mm is wider than
    // A4's 210 mm.
    EnvelopeFeed across;
    across.leadingEdge = EnvelopeFeed::LeadingEdge::Long;
    QTest::newRow("paper gone") << paper << true
                                << QStringLiteral("a nyomtató már nem ismeri a(z) „EnvC6” papírt.");
    QTest::newRow("tray gone") << tray << true
                               << QStringLiteral("a nyomtatónak már nincs „Envelope_Feeder” "
                                                 "tálcája.");
    QTest::newRow("media type gone")
        << media << true << QStringLiteral("a nyomtató már nem ismeri a(z) „Heavy” anyagtípust.");
    // The setup is valid, but with no queue description there is nothing to check it against.
    QTest::newRow("no description")
        << manualDl() << false
        << QStringLiteral("a nyomtató leírása nem olvasható a nyomtatási rendszerből.");
    QTest::newRow("a C5 long edge first across A4")
        << across << true
        << QStringLiteral("a 229 × 162 mm-es boríték így nem fér el a(z) „A4” papíron.");
}

void TestFeedPlan::aSetupThatNoLongerFitsIsNamed()
{
    QFETCH(EnvelopeFeed, feed);
    QFETCH(bool, described);
    QFETCH(QString, why);
    PrinterSetups setups;
    setups.setFeed(queue, 2, feed);
    // Both pages have the type with the setup, yet one misfit message is expected, not one per
    // page.
    const FeedPlan plan({envelope(2), envelope(2)}, a4Dialog(), setups,
                        described ? m_queuePaper : std::nullopt);
    QCOMPARE(plan.misfits(),
             QStringList{QStringLiteral("A(z) „feeder” nyomtató „C5 méretű boríték” beállítása "
                                        "már nem illik a nyomtatóhoz: ") +
                         why});
    // Its envelopes go as without a setup.
    QVERIFY(!plan.usesSetups());
    QCOMPARE(plan.parts().size(), 1);
    QCOMPARE(plan.parts()[0].options, Options{});
}

void TestFeedPlan::whatTheDialogChoseOtherwiseWinsAndIsNamed()
{
    // The dialog chose A4 and the Automatic tray while the setup asks for Env DL and Manual, so
    // both are named as differences.
    const FeedPlan plan({envelope(3)}, a4Dialog({{"InputSlot", "Auto"}}), chequeOnManualDl(),
                        m_queuePaper);
    QCOMPARE(plan.differences(),
             (QStringList{QStringLiteral("A(z) „C5/6 Csekk méretű boríték” beállítása „Env DL” "
                                         "papírt ír elő, a nyomtatási ablakban „A4” van "
                                         "kiválasztva."),
                          QStringLiteral("A(z) „C5/6 Csekk méretű boríték” beállítása a(z) "
                                         "„Manual Feed” tálcát írja elő, a nyomtatási ablakban "
                                         "„Automatic” van kiválasztva.")}));
    const FeedPlan::Part part = plan.parts().first();
    QCOMPARE(part.area.paper.key(), QStringLiteral("A4"));
    // The dialog's paper wins, and the part asks for no InputSlot, but the setup's media type
    // stays because the dialog chose none.
    QCOMPARE(part.options,
             (Options{{"media", "A4"}, {"MediaType", "Envelope"}, {"orientation-requested", "3"}}));
}

void TestFeedPlan::envelopesOnDifferentPapersGoInParts()
{
    // Types 3, 3, 1 and 3: the runs are grouped in order and not merged by paper, so there are
    // three parts.
    const FeedPlan plan({envelope(3), envelope(3), envelope(1), envelope(3)}, dlDialog(),
                        chequeOnManualDl(), m_queuePaper);
    const QList<FeedPlan::Part> parts = plan.parts();
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts[0].pages.size(), 2);
    // Type 1 has no setup, so its part asks for nothing.
    QCOMPARE(parts[1].options, Options{});
    // The last cheque rejoins the first part's options, though it is printed as a separate part.
    QCOMPARE(parts[2].options, parts[0].options);
}

void TestFeedPlan::linesOffTheEnvelopeAreNamed()
{
    // A cheque envelope (114 mm high) on its own DL paper (110 mm): the postcode 90 + about
    // 40 mm down falls off the envelope, though the sheet's printable area would hold it turned.
    const PrinterSetups setups = chequeOnManualDl();
    const FeedPlan::Dialog dialog = dlDialog();
    const EnvelopePage low = lowCheque();
    const FeedPlan plan({low}, dialog, setups, m_queuePaper);
    QStringList outside;
    for (const PrintedLine &line : plan.linesOutside(0))
        outside.append(line.text);
    // The joined list is printed if the check fails, so a failure shows which lines were reported.
    QVERIFY2(outside.contains(QStringLiteral("9021")), qPrintable(outside.join(u'|')));
    // Only lines that fall off are listed; the recipient's name, higher up, stays on the envelope.
    QVERIFY(!outside.contains(QStringLiteral("Kovács János")));
}

void TestFeedPlan::theQueueIsToldWhatKeepsThePageItsSize()
{
    // The PPD's StpiShrinkOutput option offers Crop, which is the choice that keeps the page its
    // size.
    QCOMPARE(m_queuePaper->keepSizeChoice(),
             (std::pair<QByteArray, QByteArray>("StpiShrinkOutput", "Crop")));
    QVERIFY(m_queuePaper->acceptsCustomSize());
    // A custom size is accepted because the PPD allows variable paper sizes; 114 × 229 mm lies
    // inside its 72–864 by 72–1296 pt limits.
    const auto custom = m_queuePaper->areaOf(QueuePaper::customPaperKey(QSizeF(114, 229)));
    QVERIFY(custom);
    QCOMPARE(custom->paper.size(QPageSize::Millimeter), QSizeF(114, 229));
    // A custom paper takes the PPD's hardware margins, 12 pt on each side.
    QCOMPARE(custom->uprightMargins, QMarginsF(12, 12, 12, 12));
    QStringList envelopes;
    for (const QueuePaper::NamedPaper &paper : m_queuePaper->envelopePapers())
        envelopes.append(paper.key);
    // Only the envelope papers are listed, in the PPD's order; A4 and Letter are left out.
    QCOMPARE(envelopes, (QStringList{"EnvDL", "EnvC5"}));
}

void TestFeedPlan::thePreviewShowsTheSheetAsTheSetupFeedsIt()
{
    const PrinterSetups setups = chequeOnManualDl();
    const FeedPlan::Dialog dialog = dlDialog();
    const EnvelopePage low = lowCheque();
    // The low cheque sits between a normal cheque and an envelope without a setup, so the middle
    // sheet is the only one marked.
    const FeedPlan plan({envelope(3), low, envelope(1)}, dialog, setups, m_queuePaper);
    const PreviewContent content = PreviewContent::envelopes(plan);
    QCOMPARE(content.sheets.size(), 3);
    // The fed envelopes upright on their own paper; the unfed one as ever.
    const QSizeF dl = m_queuePaper->areaOf("EnvDL")->paper.size(QPageSize::Millimeter);
    QCOMPARE(content.sheets[0].sizeMm, dl);
    // The third sheet is the type 1 envelope, yet it also has the Env DL size.
    QCOMPARE(content.sheets[2].sizeMm, dl);
    QVERIFY(!content.sheets[0].marked);
    QVERIFY(content.sheets[1].marked);
    QCOMPARE(content.sheets[1].accessibleDescription,
             QStringLiteral("Van sora, amely kilóg a nyomtatható területről vagy a borítékról."));
    // Renders at 8 pixels per millimetre; qCeil rounds the fractional DL size up to whole pixels.
    const QImage picture = content.sheets[1].render(8);
    QCOMPARE(picture.size(), QSize(qCeil(dl.width() * 8), qCeil(dl.height() * 8)));
    bool red = false;
    // Both loops stop at the first pixel in the outside mark colour, which proves the lines off
    // the envelope were painted as marked.
    for (int y = 0; y < picture.height() && !red; ++y) {
        for (int x = 0; x < picture.width() && !red; ++x)
            red = picture.pixelColor(x, y) == PagePreview::outsideMark;
    }
    QVERIFY(red);
}

QTEST_MAIN(TestFeedPlan)
#include "test_feedplan.moc"
