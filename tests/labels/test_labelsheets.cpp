/*
 * Lays label jobs out on the three products from LabelProducts, prints the pages through
 * PagePrinter into a PDF in a temporary folder and reads the words back, so positions are checked
 * on paper and not only in the layout. Each test builds a LabelSheets from a product, the
 * zero-based first label, a feed correction and the texts. It then asks for the placement, type
 * sizes, overflowing or outside labels, or the pages for a PrintableArea. Word boxes are compared
 * with the product's label rectangles, within a fixed tolerance.
 */
#include "labelproducts.h"
#include "labels/labelsheets.h"
#include "labels/labeltestsheet.h"
#include "printing/pageprinter.h"
#include "support/pdfreader.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// The largest allowed distance, in the units of the label rectangles, between a printed word's box
// and the place the layout gives it.
constexpr double tolerance = 0.2;

// Recipients named N01, N02 and so on, one word each so that the PDF gives their boxes alone.
QList<LabelText> recipients(int count)
{
    QList<LabelText> texts;
    for (int i = 1; i <= count; ++i) {
        // Numbers are padded to two digits with zeros, so i = 7 gives N07. The other four lines
        // are the same on every label, so only the name tells the labels apart.
        texts.append(LabelText::recipient({QStringLiteral("N%1").arg(i, 2, 10, QChar(u'0')),
                                           QStringLiteral("második sor"), QStringLiteral("Győr"),
                                           QStringLiteral("Fő utca 1."), QStringLiteral("9021")}));
    }
    return texts;
}

PrintableArea areaFor(const LabelTemplate &product, const QMarginsF &margins = {})
{
    // The paper size comes from the product in millimetres. Margins default to none, so the whole
    // sheet is printable, and a landscape page is turned anticlockwise.
    return {QPageSize(product.paperSize(), QPageSize::Millimeter), margins,
            PrintableArea::LandscapeTurn::Anticlockwise};
}

// The job printed into a PDF file in the folder and read back.
QList<PdfWord> printed(const QTemporaryDir &dir, const QList<PrintPage> &pages,
                       const PrintableArea &area)
{
    const QString path = dir.filePath(QStringLiteral("labels.pdf"));
    // When writePdf's result tests true, no words are returned and every lookup below finds
    // nothing.
    if (PagePrinter::writePdf(path, pages, area))
        return {};
    return PdfReader::words(path);
}

} // namespace

// Label jobs laid out on real products' sheets, printed into PDF files and read back with poppler.
class TestLabelSheets : public QObject {
    Q_OBJECT

private slots:
    void firstLinesSitAtTheLabelCorners_data();
    void firstLinesSitAtTheLabelCorners();
    void aStartAtLabelFiveLeavesFourEmpty();
    void thirtyRecipientsMakeTwoSheets();
    void typeShrinksToFitAndNoFurther();
    void returnLabelsRepeatTheSender();
    void labelsInTheUnprintableEdgeAreNamed();
    void theTestSheetMarksEveryLabelCorner();
};

void TestLabelSheets::firstLinesSitAtTheLabelCorners_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<QMarginsF>("margins");
    QTest::addColumn<QPointF>("correction");
    const QMarginsF printerMargins(12, 18, 8, 20);
    // Every product runs once on a whole sheet and once within uneven printer margins; only 7160
    // also gets a correction, which makes seven rows.
    for (const QString part : {"3475", "7160", "5160"}) {
        QTest::addRow("%s on a whole sheet", qPrintable(part)) << part << QMarginsF() << QPointF();
        QTest::addRow("%s within printer margins", qPrintable(part))
            << part << printerMargins << QPointF();
    }
    QTest::addRow("7160 with a feed correction")
        << QStringLiteral("7160") << printerMargins << QPointF(1.5, -1);
}

void TestLabelSheets::firstLinesSitAtTheLabelCorners()
{
    QFETCH(QString, part);
    QFETCH(QMarginsF, margins);
    QFETCH(QPointF, correction);
    const LabelTemplate label = LabelProducts::byPart(part);
    QVERIFY(label.labelsPerSheet() > 0);
    const PrintableArea area = areaFor(label, margins);
    // One recipient for each label fills exactly one sheet from label 0, and none of them may
    // overflow.
    const LabelSheets sheets({label, 0, correction, recipients(label.labelsPerSheet())});
    QVERIFY(sheets.overflowing().isEmpty());
    const QTemporaryDir dir;
    const QList<PdfWord> words = printed(dir, sheets.pages(area), area);
    const QList<QRectF> labels = label.labels();
    for (int i = 0; i < labels.size(); ++i) {
        const PdfWord *name =
            PdfReader::find(words, QStringLiteral("N%1").arg(i + 1, 2, 10, QChar(u'0')));
        QVERIFY2(name, qPrintable(QString::number(i)));
        QCOMPARE(name->page, 1);
        // The name is expected at the label's top left, shifted by the correction and moved in by
        // the text margin on both axes. The expected point doesn't depend on the margins: the text
        // keeps its place on the paper whatever the printable area.
        const QPointF corner =
            labels[i].topLeft() + correction + QPointF(label.textMargin(), label.textMargin());
        QCOMPARE_LE(std::abs(name->box.left() - corner.x()), tolerance);
        QCOMPARE_LE(std::abs(name->box.top() - corner.y()), tolerance);
    }
}

void TestLabelSheets::aStartAtLabelFiveLeavesFourEmpty()
{
    const LabelTemplate label = LabelProducts::byPart(QStringLiteral("7160"));
    const LabelSheets sheets({label, 4, {}, recipients(3)});
    // Three labels from index 4 use indices 4 to 6, so the next job starts at 7.
    QCOMPARE(sheets.placement().nextFirstLabel(), 7);
    const QTemporaryDir dir;
    const QList<PdfWord> words = printed(dir, sheets.pages(areaFor(label)), areaFor(label));
    const QList<QRectF> labels = label.labels();
    for (const PdfWord &word : words) {
        for (int used = 0; used < 4; ++used)
            QVERIFY2(!labels[used].intersects(word.box), qPrintable(word.text));
    }
    // With four labels passed over, the first recipient lands on label index 4 and the third on
    // index 6.
    QVERIFY(labels[4].contains(PdfReader::find(words, QStringLiteral("N01"))->box));
    QVERIFY(labels[6].contains(PdfReader::find(words, QStringLiteral("N03"))->box));
}

void TestLabelSheets::thirtyRecipientsMakeTwoSheets()
{
    const LabelTemplate label = LabelProducts::byPart(QStringLiteral("3475"));
    const LabelSheets sheets({label, 0, {}, recipients(30)});
    QCOMPARE(sheets.placement().sheets(), 2);
    // 30 − 24 = 6 labels go on the second sheet, so the next job starts at label 6.
    QCOMPARE(sheets.placement().nextFirstLabel(), 6);
    const QTemporaryDir dir;
    const QList<PdfWord> words = printed(dir, sheets.pages(areaFor(label)), areaFor(label));
    QCOMPARE(PdfReader::pages(dir.filePath(QStringLiteral("labels.pdf"))).size(), 2);
    QCOMPARE(PdfReader::find(words, QStringLiteral("N24"))->page, 1);
    const PdfWord *first = PdfReader::find(words, QStringLiteral("N25"));
    QCOMPARE(first->page, 2);
    // N25 starts the second page at the first label's top, one text margin below it.
    QCOMPARE_LE(std::abs(first->box.top() - label.labels().first().top() - label.textMargin()),
                tolerance);
    QCOMPARE(PdfReader::find(words, QStringLiteral("N30"))->page, 2);
}

void TestLabelSheets::typeShrinksToFitAndNoFurther()
{
    const LabelTemplate label = LabelProducts::byPart(QStringLiteral("7160"));
    const QString longer = QStringLiteral("Hosszúnevű-Szentgyörgyi Aranka");
    const QString tooLong = QString(35, u'W');
    QList<LabelText> texts = recipients(1);
    texts.append(LabelText::recipient({longer,
                                       {},
                                       QStringLiteral("Hódmezővásárhely"),
                                       QStringLiteral("Andrássy út 123."),
                                       QStringLiteral("6800")}));
    texts.append(LabelText::recipient({tooLong, {}, QStringLiteral("Győr"), {}, {}}));
    const LabelSheets sheets({label, 0, {}, texts});

    // The first recipient's lines fit at 14 points and aren't shrunk.
    QCOMPARE(sheets.setTexts()[0].points, 14.0);
    QVERIFY(sheets.setTexts()[1].fits);
    QCOMPARE_LT(sheets.setTexts()[1].points, 14.0);
    QCOMPARE_GE(sheets.setTexts()[1].points, LabelTypesetter::smallestPoints);
    // Thirty-five W's don't fit even at the smallest size. That text alone is overflowing, and it
    // stops at smallestPoints instead of shrinking further.
    QCOMPARE(sheets.overflowing(), QList<qsizetype>{2});
    QCOMPARE(sheets.setTexts()[2].points, LabelTypesetter::smallestPoints);

    // What fits stays within the label's markup margin on paper too.
    const QTemporaryDir dir;
    const QList<PdfWord> words = printed(dir, sheets.pages(areaFor(label)), areaFor(label));
    // room(1) is the area the second text was set into; the city is looked up in capitals, as it
    // is printed.
    const QRectF room = sheets.room(1);
    for (const QString &word :
         {QStringLiteral("Aranka"), QStringLiteral("HÓDMEZŐVÁSÁRHELY"), QStringLiteral("6800")}) {
        const PdfWord *printedWord = PdfReader::find(words, word);
        QVERIFY2(printedWord, qPrintable(word));
        QCOMPARE_LE(printedWord->box.right(), room.right() + tolerance);
        QCOMPARE_LE(printedWord->box.bottom(), room.bottom() + tolerance);
    }
}

void TestLabelSheets::returnLabelsRepeatTheSender()
{
    const LabelTemplate label = LabelProducts::byPart(QStringLiteral("7160"));
    const LabelText sender = LabelText::sender({QStringLiteral("Szabó Anna"),
                                                {},
                                                QStringLiteral("1011 Budapest"),
                                                QStringLiteral("Kiss utca 2.")});
    // The empty second line is dropped, leaving three of the four.
    QCOMPARE(sender.lines.size(), 3);
    const LabelSheets sheets({label, 0, {}, QList<LabelText>(label.labelsPerSheet(), sender)});
    const QTemporaryDir dir;
    const QList<PdfWord> words = printed(dir, sheets.pages(areaFor(label)), areaFor(label));
    const QList<QRectF> labels = label.labels();
    // Each label must carry each word exactly once: a sender missing from a label, or printed
    // twice on it, fails.
    for (const QRectF &each : labels) {
        const auto onLabel = [&](const QString &text) {
            return std::count_if(words.begin(), words.end(), [&](const PdfWord &word) {
                return word.text == text && each.contains(word.box);
            });
        };
        QCOMPARE(onLabel(QStringLiteral("Szabó")), 1);
        QCOMPARE(onLabel(QStringLiteral("Budapest")), 1);
        QCOMPARE(onLabel(QStringLiteral("Kiss")), 1);
    }
    // Sender labels are set at 10 points.
    QCOMPARE(sheets.setTexts().first().points, 10.0);
}

void TestLabelSheets::labelsInTheUnprintableEdgeAreNamed()
{
    // Zweckform 3475's labels are flush with the paper's sides and give no markup margin: the
    // left column's text, 2 mm in, falls into a printer's 12 pt left margin; the first row's,
    // 6.4 mm from the top, clears an 18 pt top margin but not a 20 pt one.
    const LabelTemplate label = LabelProducts::byPart(QStringLiteral("3475"));
    // With no markup margin, the text margin falls back to its smallest value.
    QCOMPARE(label.textMargin(), LabelTemplate::smallestTextMargin);
    const PrintableArea area = areaFor(label, QMarginsF(12, 18, 8, 20));
    const LabelSheets sheets({label, 0, {}, recipients(7)});
    // With three columns, indices 0, 3 and 6 of the seven form the left column, the one the 12 pt
    // left margin cuts; the 18 pt top margin cuts none.
    QCOMPARE(sheets.outside(area), (QList<qsizetype>{0, 3, 6}));
    // A 20 pt top margin catches the first row instead, indices 0 to 2; with no margins nothing is
    // outside.
    QCOMPARE(sheets.outside(areaFor(label, QMarginsF(0, 20, 0, 0))), (QList<qsizetype>{0, 1, 2}));
    QVERIFY(sheets.outside(areaFor(label)).isEmpty());
    // Moved right and down by the correction, the text clears the margins.
    const LabelSheets moved({label, 0, {5, 2}, recipients(7)});
    // A correction of 5 right and 2 down clears both the 12 pt left and the 18 pt top margin.
    QVERIFY(moved.outside(area).isEmpty());

    // A strip 8 mm high has room for one line of the five: the others are cut away whole, print
    // nowhere, and so fall off no paper.
    LabelTemplate strip{"B", "P", {}, "A4", {60, 8}, 0, 0, {{1, 1, {20, 20}, {}}}};
    const LabelSheets cut({strip, 0, {}, recipients(1)});
    QCOMPARE(cut.overflowing(), QList<qsizetype>{0});
    QVERIFY(cut.outside(areaFor(strip)).isEmpty());
}

void TestLabelSheets::theTestSheetMarksEveryLabelCorner()
{
    const LabelTemplate label = LabelProducts::byPart(QStringLiteral("7160"));
    const PrintableArea area = areaFor(label, QMarginsF(12, 18, 8, 20));
    const QPointF correction(-0.5, 2);
    const QTemporaryDir dir;
    const QList<PdfWord> words =
        printed(dir, {LabelTestSheet::page(label, correction, area)}, area);
    const QList<QRectF> labels = label.labels();
    for (int i = 0; i < labels.size(); ++i) {
        // Each label's number sits just inside its corner.
        const QPointF corner = labels[i].topLeft() + correction;
        const auto number = std::find_if(words.begin(), words.end(), [&](const PdfWord &word) {
            return word.text == QString::number(i + 1) &&
                   QRectF(corner, QSizeF(4, 4)).contains(word.box);
        });
        QVERIFY2(number != words.end(), qPrintable(QString::number(i + 1)));
    }
    // The sheet also carries its heading, found as one word.
    QVERIFY(PdfReader::find(words, QStringLiteral("Próbanyomat:")));
}

QTEST_MAIN(TestLabelSheets)
#include "test_labelsheets.moc"
