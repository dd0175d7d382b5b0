/*
 * Draws envelope pages into real PDF files or preview images and reads them back to check text
 * placement, page orientation, underlining and failure reports. The shared envelope carries untidy
 * text so the checks also see the names trimmed and the town in capitals. printToPdf sends pages
 * through the same PDF writer a finished job uses, optionally with a printer's printable area
 * whose corner becomes the origin of the offsets. Failure tests use a directory the process cannot
 * write and a writer whose newPage always fails, and check the number and Hungarian text of the
 * failure returned.
 */
#include "printing/enveloperenderer.h"
#include "printing/pagepreview.h"
#include "printing/pageprinter.h"
#include "support/pdfreader.h"
#include "support/unprivileged.h"
#include "support/workdir.h"

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

namespace {

// The sender has four lines and the recipient five; the extra spaces and the lower-case town are
// there so the output shows them trimmed and "GYŐR" in capitals.
EnvelopePage envelope(int envelopeType, EnvelopeOffsets offsets)
{
    return {envelopeType,
            offsets,
            {"  Szabó Anna ", "Kiss utca 2.", "1011 Budapest", "Magyarország"},
            {" Kovács  János ", "Kovácsné Éva", "győr ", "Fő utca 1.", "9021"}};
}

// Prints the pages to an A4 PDF file the way a job ends; an empty path when it fails.
QString printToPdf(const QTemporaryDir &dir, const QList<EnvelopePage> &pages,
                   const PrintableArea &area = {})
{
    const QString path = dir.filePath(QStringLiteral("job.pdf"));
    // writePdf returns a failure when it fails, so no failure gives the path and a failure gives
    // an empty string.
    return PagePrinter::writePdf(path, EnvelopeRenderer::pages(pages), area) ? QString() : path;
}

// Allowed difference, in millimetres, between a word's position and where it should be.
constexpr double tolerance = 0.2;
constexpr double mmPerPoint = 25.4 / 72;

} // namespace

// One envelope drawn onto a real PDF page and read back with poppler.
class TestEnvelopeRendering : public QObject {
    Q_OBJECT

private slots:
    void onlyTheTownLineIsUnderlined();
    void linesSitAtTheirOffsets_data();
    void linesSitAtTheirOffsets();
    void eachPageKeepsItsOrientation();
    void originIsThePrintableAreaCorner_data();
    void originIsThePrintableAreaCorner();
    void aFailedJobLeavesAnEarlierFileAlone();
    void aPageThatCannotStartFailsTheJob();
    void previewFramesOnlyTheLinesOutside_data();
    void previewFramesOnlyTheLinesOutside();
};

void TestEnvelopeRendering::onlyTheTownLineIsUnderlined()
{
    QTemporaryDir dir;
    // No printable area is given, so the offsets count from the sheet's corner.
    const QString pdf = printToPdf(dir, {envelope(1, {12, 8, 45, 60})});
    QVERIFY(!pdf.isEmpty());
    const QList<PdfWord> words = PdfReader::words(pdf);
    constexpr int dotsPerInch = 300;
    const QImage page = PdfReader::renderPage(pdf, 1, dotsPerInch);
    QVERIFY(!page.isNull());

    // An underline is a row of ink under the whole word; no row through letters is that full.
    const auto underlined = [&](const QString &text) {
        const PdfWord *word = PdfReader::find(words, text);
        if (!word)
            return false;
        const auto dots = [](double mm) {
            // At 300 dots per inch, e.g. 10 mm is 10 / 25.4 × 300 ≈ 118 dots.
            return qRound(mm / 25.4 * dotsPerInch);
        };
        const int left = dots(word->box.left());
        const int right = dots(word->box.right());
        // Rows from the word's top to 1 mm below its bottom are scanned, so an underline just
        // under the letters is still found.
        for (int y = dots(word->box.top()); y <= dots(word->box.bottom() + 1.0); ++y) {
            int ink = 0;
            for (int x = left; x < right; ++x)
                ink += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
            // A row counts as an underline when at least 95% of the word's width is dark.
            if (ink >= (right - left) * 95 / 100)
                return true;
        }
        return false;
    };
    QVERIFY(underlined("GYŐR"));
    for (const char *text : {"Kovácsné", "Fő", "9021", "Szabó"})
        QVERIFY2(!underlined(QString::fromUtf8(text)), text);
}

void TestEnvelopeRendering::linesSitAtTheirOffsets_data()
{
    QTest::addColumn<int>("envelopeType");
    QTest::addColumn<EnvelopeOffsets>("offsets");
    QTest::addColumn<double>("shift");
    QTest::newRow("type 1, portrait") << 1 << EnvelopeOffsets{12, 8, 45, 90} << 0.0;
    QTest::newRow("type 2, landscape") << 2 << EnvelopeOffsets{20, 15, 60, 120} << 0.0;
    QTest::newRow("type 3, shifted by 15") << 3 << EnvelopeOffsets{5, 10, 50, 100} << 15.0;
}

void TestEnvelopeRendering::linesSitAtTheirOffsets()
{
    QFETCH(int, envelopeType);
    QFETCH(EnvelopeOffsets, offsets);
    QFETCH(double, shift);
    QTemporaryDir dir;
    const QString pdf = printToPdf(dir, {envelope(envelopeType, offsets)});
    QVERIFY(!pdf.isEmpty());
    const QList<PdfWord> words = PdfReader::words(pdf);

    QCOMPARE(PdfReader::lines(words, 1),
             (QStringList{"Szabó Anna", "Kiss utca 2.", "1011 Budapest", "Magyarország",
                          "Kovács János", "Kovácsné Éva", "GYŐR", "Fő utca 1.", "9021"}));

    // The sender block: four lines from the sender offsets, one 10-point line apart.
    const PdfWord *sender = PdfReader::find(words, "Szabó");
    QVERIFY(sender);
    QCOMPARE_LE(std::abs(sender->box.left() - offsets.senderLeft), tolerance);
    QCOMPARE_LE(std::abs(sender->box.top() - (shift + offsets.senderTop)), tolerance);
    const double senderLine = PdfReader::find(words, "Kiss")->box.top() - sender->box.top();
    QCOMPARE_LE(std::abs(PdfReader::find(words, "Magyarország")->box.top() - sender->box.top() -
                         3 * senderLine),
                tolerance);

    // The recipient block: name, second name, two empty lines, town, street, an empty line,
    // then the postcode, every line starting at the recipient's left offset.
    const PdfWord *name = PdfReader::find(words, "Kovács");
    QVERIFY(name);
    QCOMPARE_LE(std::abs(name->box.left() - offsets.recipientLeft), tolerance);
    QCOMPARE_LE(std::abs(name->box.top() - (shift + offsets.recipientTop)), tolerance);
    const double line = PdfReader::find(words, "Kovácsné")->box.top() - name->box.top();
    // Recipient lines are 14/10 of the sender's line spacing, e.g. 1.4 times whatever the sender's
    // spacing is.
    QCOMPARE_LE(std::abs(line / senderLine - 14.0 / 10.0), 0.05);
    const QList<std::pair<QString, int>> recipientLines{{"GYŐR", 4}, {"Fő", 5}, {"9021", 7}};
    for (const auto &[text, index] : recipientLines) {
        const PdfWord *word = PdfReader::find(words, text);
        QVERIFY2(word, qPrintable(text));
        QCOMPARE_LE(std::abs(word->box.left() - offsets.recipientLeft), tolerance);
        // Empty lines take space: the town lies 4 line steps below the name and the postcode 7.
        QCOMPARE_LE(std::abs(word->box.top() - name->box.top() - index * line), tolerance);
    }
    // The postcode is in larger type than the street.
    QCOMPARE_GT(PdfReader::find(words, "9021")->box.height(),
                PdfReader::find(words, "Fő")->box.height() * 1.2);
}

void TestEnvelopeRendering::eachPageKeepsItsOrientation()
{
    QTemporaryDir dir;
    // Pages in the order landscape, upright, landscape, so each page's orientation is checked
    // against its neighbours.
    const QString pdf =
        printToPdf(dir, {envelope(2, {10, 10, 60, 100}), envelope(1, {10, 10, 60, 100}),
                         envelope(3, {10, 10, 60, 100})});
    QVERIFY(!pdf.isEmpty());
    const QList<PdfPage> pages = PdfReader::pages(pdf);
    QCOMPARE(pages.size(), 3);
    QCOMPARE_GT(pages[0].sizeMm.width(), pages[0].sizeMm.height());
    QCOMPARE_LT(pages[1].sizeMm.width(), pages[1].sizeMm.height());
    QCOMPARE_GT(pages[2].sizeMm.width(), pages[2].sizeMm.height());
    const QList<PdfWord> words = PdfReader::words(pdf);
    for (int page = 1; page <= 3; ++page)
        QCOMPARE(PdfReader::lines(words, page).value(6), QStringLiteral("GYŐR"));
}

void TestEnvelopeRendering::originIsThePrintableAreaCorner_data()
{
    // A printer that leaves 12 pt on the left of the upright sheet, 18 at the top, 8 on the
    // right and 20 at the bottom; a landscape page lies on the sheet turned one way or the other.
    QTest::addColumn<int>("envelopeType");
    // Which way the sheet is turned for landscape pages decides which margins become the page's
    // left and top.
    QTest::addColumn<PrintableArea::LandscapeTurn>("turn");
    QTest::addColumn<QPointF>("corner");
    const auto anticlockwise = PrintableArea::LandscapeTurn::Anticlockwise;
    const auto clockwise = PrintableArea::LandscapeTurn::Clockwise;
    QTest::newRow("type 1, upright") << 1 << anticlockwise << QPointF(12, 18);
    QTest::newRow("type 2, turned anticlockwise") << 2 << anticlockwise << QPointF(20, 12);
    QTest::newRow("type 3, turned anticlockwise") << 3 << anticlockwise << QPointF(20, 12);
    QTest::newRow("type 2, turned clockwise") << 2 << clockwise << QPointF(18, 8);
    QTest::newRow("type 3, turned clockwise") << 3 << clockwise << QPointF(18, 8);
}

void TestEnvelopeRendering::originIsThePrintableAreaCorner()
{
    QFETCH(int, envelopeType);
    QFETCH(PrintableArea::LandscapeTurn, turn);
    QFETCH(QPointF, corner);
    QTemporaryDir dir;
    const EnvelopeOffsets offsets{7, 9, 40, 80};
    const QString pdf =
        printToPdf(dir, {envelope(envelopeType, offsets)},
                   PrintableArea{QPageSize(QPageSize::A4), QMarginsF(12, 18, 8, 20), turn});
    QVERIFY(!pdf.isEmpty());
    const QList<PdfWord> words = PdfReader::words(pdf);
    const double shift = envelopeType == 3 ? 15 : 0;
    // e.g. a 20 pt corner is 20 × 25.4 / 72 ≈ 7.06 mm.
    const QPointF cornerMm = corner * mmPerPoint;
    const PdfWord *sender = PdfReader::find(words, "Szabó");
    const PdfWord *recipient = PdfReader::find(words, "Kovács");
    QVERIFY(sender && recipient);
    QCOMPARE_LE(std::abs(sender->box.left() - cornerMm.x() - offsets.senderLeft), tolerance);
    QCOMPARE_LE(std::abs(sender->box.top() - cornerMm.y() - shift - offsets.senderTop), tolerance);
    QCOMPARE_LE(std::abs(recipient->box.left() - cornerMm.x() - offsets.recipientLeft), tolerance);
    QCOMPARE_LE(std::abs(recipient->box.top() - cornerMm.y() - shift - offsets.recipientTop),
                tolerance);
}

void TestEnvelopeRendering::aFailedJobLeavesAnEarlierFileAlone()
{
    WorkDir dir(WorkDir::Files{{"job.pdf", "an earlier file"}});
    // The directory is left readable but not writable, so the job cannot replace or create files
    // in it.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                          QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    // Gives the owner write access back even if a check fails.
    const auto writable = qScopeGuard([&] {
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    Unprivileged nobody;
    const auto failure = PagePrinter::writePdf(QStringLiteral("job.pdf"),
                                               {EnvelopeRenderer::page(envelope(1, {}))}, {});
    QVERIFY(failure.has_value());
    // The failure names the file that could not be written, not a printer that did not start.
    QCOMPARE(failure->number, PrintFailure::fileNotWritten);
    // The file and the system's reason, not a printer that could not start.
    QVERIFY2(failure->description.startsWith(QStringLiteral("A(z) „job.pdf” fájlba nem sikerült "
                                                            "írni, a fájl nem változott.\nA "
                                                            "rendszer válasza: ")),
             qPrintable(failure->description));
    // The system's reason follows "válasza: " and must not be empty.
    QVERIFY(!failure->description.section(QStringLiteral("válasza: "), 1).isEmpty());
    // The earlier file's bytes are untouched by the failed job.
    QCOMPARE(WorkDir::readFile(QStringLiteral("job.pdf")), QByteArray("an earlier file"));
}

void TestEnvelopeRendering::aPageThatCannotStartFailsTheJob()
{
    // A device that cannot start its second page, as a printer that stops part way.
    class StoppingWriter : public QPdfWriter {
    public:
        using QPdfWriter::QPdfWriter;
        // Every new page fails, so a three-envelope job stops as its second page begins.
        bool newPage() override { return false; }
    };
    QTemporaryDir dir;
    StoppingWriter writer(dir.filePath(QStringLiteral("job.pdf")));
    const auto failure = PagePrinter::print(
        writer, EnvelopeRenderer::pages({envelope(1, {}), envelope(2, {}), envelope(3, {})}), {});
    QVERIFY(failure.has_value());
    QCOMPARE(failure->description, QStringLiteral("A nyomtató nem indítható el."));
    QCOMPARE(failure->number, PrintFailure::printerNotReady);
}

void TestEnvelopeRendering::previewFramesOnlyTheLinesOutside_data()
{
    QTest::addColumn<int>("envelopeType");
    QTest::addColumn<EnvelopeOffsets>("offsets");
    QTest::addColumn<bool>("framed");
    QTest::newRow("inside, upright") << 1 << EnvelopeOffsets{10, 10, 60, 100} << false;
    QTest::newRow("inside, landscape") << 2 << EnvelopeOffsets{10, 10, 60, 100} << false;
    QTest::newRow("recipient off the right edge") << 1 << EnvelopeOffsets{10, 10, 60, 180} << true;
    QTest::newRow("sender above the top") << 3 << EnvelopeOffsets{10, -20, 60, 100} << true;
}

void TestEnvelopeRendering::previewFramesOnlyTheLinesOutside()
{
    QFETCH(int, envelopeType);
    QFETCH(EnvelopeOffsets, offsets);
    QFETCH(bool, framed);
    const PrintableArea area{QPageSize(QPageSize::A4), QMarginsF(12, 18, 8, 20), {}};
    // Rendered at 3 pixels per millimetre, so an upright A4 preview is 630 pixels wide and a
    // landscape one 891.
    const QImage image = PagePreview::render(envelope(envelopeType, offsets), area, 3);
    QCOMPARE(image.width() > image.height(), envelopeType != 1);
    QCOMPARE(image.width(), qCeil((envelopeType == 1 ? 210 : 297) * 3.0));
    // The sheet's unprintable edge is shaded, the printable area white.
    QVERIFY(image.pixelColor(2, 2) != Qt::white);
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() - 100), QColor(Qt::white));
    bool red = false;
    // The scan stops at the first pixel in the outside mark's colour; finding none means no line
    // was framed.
    for (int y = 0; y < image.height() && !red; ++y) {
        for (int x = 0; x < image.width() && !red; ++x)
            red = image.pixelColor(x, y) == PagePreview::outsideMark;
    }
    QCOMPARE(red, framed);
}

QTEST_MAIN(TestEnvelopeRendering)
#include "test_enveloperendering.moc"
