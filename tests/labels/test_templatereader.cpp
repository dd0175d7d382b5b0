/*
 * Feeds template database text to TemplateReader and checks what comes out. Each usable rectangle
 * template becomes a LabelTemplate with sizes in millimetres, an equivalent takes the sheet of the
 * part it names, and each other template is left out and counted in skipped(). The reader is also
 * given files that are empty, cut short, not XML or built to expand without bound, and must return
 * only whole templates. The installed-database test calls read() once per file, and the totals
 * there add up across the calls.
 */
#include "labels/templatereader.h"
#include "support/environmentskip.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

QByteArray templates(const QByteArray &body)
{
    // Wraps template elements in the declaration and root element the reader expects, so a test
    // supplies only the templates.
    return "<?xml version=\"1.0\"?>\n<Glabels-templates>\n" + body + "</Glabels-templates>\n";
}

// Zweckform 3475 as the database gives it: 70 × 36 mm, 3 × 8, no margin, in points.
const QByteArray zweckform3475 = R"(
  <Template brand="Zweckform" part="3475" size="A4" _description="Address Labels">
    <Meta category="label"/>
    <Label-rectangle id="0" width="198.570" height="102.121" round="0">
      <Markup-margin size="0"/>
      <Layout nx="3" ny="8" x0="0" y0="12.566" dx="198.570" dy="102.121"/>
    </Label-rectangle>
  </Template>
)";

// A Letter product in inches, with gaps, a margin and rounded corners.
const QByteArray letterInches = R"(
  <Template brand="Avery" part="5160" size="US-Letter" _description="Address Labels">
    <Label-rectangle id="0" width="2.625in" height="1in" round="0.0625in">
      <Markup-margin size="0.0625in"/>
      <Layout nx="3" ny="10" x0="0.1875in" y0="0.5in" dx="2.75in" dy="1in"/>
    </Label-rectangle>
  </Template>
  <Template brand="Avery" part="8160" equiv="5160"/>
)";

// Millimetres in one point: the database's plain numbers are points and are converted by this
// factor.
const double point = 25.4 / 72;

} // namespace

// The label template database read into sheets of labels in millimetres, and every template the
// program cannot use skipped and counted.
class TestTemplateReader : public QObject {
    Q_OBJECT

private slots:
    void productsInMillimetres();
    void unusableTemplatesAreSkippedAndCounted_data();
    void unusableTemplatesAreSkippedAndCounted();
    void brokenOrHostileFilesAreSkipped_data();
    void brokenOrHostileFilesAreSkipped();
    void descriptionsWrittenEitherWay_data();
    void descriptionsWrittenEitherWay();
    void theInstalledDatabase();
};

void TestTemplateReader::productsInMillimetres()
{
    TemplateReader reader;
    reader.read(templates(zweckform3475 + letterInches));
    // The two bodies hold three templates, one of them an equivalent, and none is skipped.
    QCOMPARE(reader.skipped(), 0);
    const QList<LabelTemplate> found = reader.templates();
    QCOMPARE(found.size(), 3);

    const LabelTemplate &zweckform = found[0];
    QCOMPARE(zweckform.brand, "Zweckform");
    QCOMPARE(zweckform.labelsPerSheet(), 24);
    QCOMPARE(zweckform.paperSize(), QSizeF(210, 297));
    const QList<QRectF> labels = zweckform.labels();
    QCOMPARE(labels.size(), 24);
    // 198.570 pt × 25.4 / 72 ≈ 70.05 mm, the label width.
    QVERIFY(qAbs(labels[0].width() - 70.05) < 0.01);
    QVERIFY(qAbs(labels[0].top() - 12.566 * point) < 1e-9);
    // Row by row: the fourth label starts the second row.
    QVERIFY(qAbs(labels[3].top() - (12.566 + 102.121) * point) < 1e-9);
    // The second row starts again at the left edge, x0 = 0.
    QCOMPARE(labels[3].left(), 0.0);
    // Label index 2 ends the first row, two steps of dx to the right of x0 = 0.
    QVERIFY(qAbs(labels[2].left() - 2 * 198.570 * point) < 1e-9);

    const LabelTemplate &avery = found[1];
    // US-Letter is 8.5 × 11 in, which is 215.9 × 279.4 mm.
    QCOMPARE(avery.paperSize(), QSizeF(215.9, 279.4));
    // 0.0625 in × 25.4 = 1.5875 mm, for both the markup margin and the corner radius.
    QVERIFY(qAbs(avery.markupMargin - 1.5875) < 1e-9);
    QVERIFY(qAbs(avery.cornerRadius - 1.5875) < 1e-9);
    // The second label starts at x0 + dx = 0.1875 + 2.75 = 2.9375 in, which is 74.6125 mm.
    QVERIFY(qAbs(avery.labels()[1].left() - (0.1875 + 2.75) * 25.4) < 1e-9);
    // The equivalent takes its sheet, under its own part number.
    QCOMPARE(found[2].part, "8160");
    QCOMPARE(found[2].labels(), avery.labels());
}

void TestTemplateReader::unusableTemplatesAreSkippedAndCounted_data()
{
    QTest::addColumn<QByteArray>("body");
    const auto rectangle = [](const QByteArray &attributes, const QByteArray &layout,
                              const QByteArray &size = "A4") {
        // Builds one rectangle template with the given label attributes and layout elements, on A4
        // unless another size is given.
        return "<Template brand=\"B\" part=\"P\" size=\"" + size + "\"><Label-rectangle id=\"0\" " +
               attributes + ">" + layout + "</Label-rectangle></Template>";
    };
    // Two by two labels of 40 × 20 mm at 50 × 30 mm steps from 10 mm: the last one ends 10 + 50 +
    // 40 = 100 mm across, inside A4. Each row is therefore bad only because of what it changes.
    const QByteArray goodLayout = "<Layout nx=\"2\" ny=\"2\" x0=\"10mm\" y0=\"10mm\" dx=\"50mm\" "
                                  "dy=\"30mm\"/>";
    const QByteArray goodSize = "width=\"40mm\" height=\"20mm\"";
    // A5 and an unknown size name are both refused, so the template is skipped.
    QTest::newRow("A5 paper") << rectangle(goodSize, goodLayout, "A5");
    QTest::newRow("other paper") << rectangle(goodSize, goodLayout, "Other");
    // Round and CD shapes are skipped; only Label-rectangle gives a sheet.
    QTest::newRow("round label") << QByteArray(
        "<Template brand=\"B\" part=\"P\" size=\"A4\"><Label-round id=\"0\" "
        "radius=\"20mm\"><Layout nx=\"1\" ny=\"1\" x0=\"0\" y0=\"0\" dx=\"0\" "
        "dy=\"0\"/></Label-round></Template>");
    QTest::newRow("CD label") << QByteArray(
        "<Template brand=\"B\" part=\"P\" size=\"A4\"><Label-cd id=\"0\" "
        "radius=\"58mm\" hole=\"20mm\"/></Template>");
    QTest::newRow("no layout") << rectangle(goodSize, {});
    QTest::newRow("no width") << rectangle("height=\"20mm\"", goodLayout);
    QTest::newRow("a width that is no number")
        << rectangle("width=\"wide\" height=\"20mm\"", goodLayout);
    QTest::newRow("a negative height") << rectangle("width=\"40mm\" height=\"-20mm\"", goodLayout);
    // Zero columns and a million rows both fall outside the counts the reader accepts.
    QTest::newRow("zero columns") << rectangle(
        goodSize, "<Layout nx=\"0\" ny=\"2\" x0=\"0\" y0=\"0\" dx=\"5\" dy=\"5\"/>");
    QTest::newRow("a million rows") << rectangle(
        goodSize, "<Layout nx=\"1\" ny=\"1000000\" x0=\"0\" y0=\"0\" dx=\"5\" dy=\"5\"/>");
    // Two columns, or two rows, with a step of 0 would lie on top of each other.
    QTest::newRow("two columns with no step between them")
        << rectangle(goodSize, "<Layout nx=\"2\" ny=\"1\" x0=\"0\" y0=\"0\" dx=\"0\" dy=\"0\"/>");
    QTest::newRow("two rows with no step between them")
        << rectangle(goodSize, "<Layout nx=\"1\" ny=\"2\" x0=\"0\" y0=\"0\" dx=\"0\" dy=\"0\"/>");
    // Each layout alone holds 10 × 10 = 100 labels, but eleven of them make 1,100 on one sheet,
    // too many to accept.
    QTest::newRow("more labels than any sheet holds, over many layouts")
        << rectangle("width=\"1mm\" height=\"1mm\"",
                     QByteArray("<Layout nx=\"10\" ny=\"10\" x0=\"0\" y0=\"0\" dx=\"1mm\" "
                                "dy=\"1mm\"/>")
                         .repeated(11));
    // Five columns from 10 mm at 50 mm steps end at 10 + 4 × 50 + 40 = 250 mm, past A4's 210 mm
    // width.
    QTest::newRow("labels past the paper") << rectangle(
        goodSize, "<Layout nx=\"5\" ny=\"1\" x0=\"10mm\" y0=\"0\" dx=\"50mm\" dy=\"0\"/>");
    QTest::newRow("no brand") << QByteArray(
        "<Template part=\"P\" size=\"A4\"><Label-rectangle id=\"0\" " + goodSize + ">" +
        goodLayout + "</Label-rectangle></Template>");
    // It names a part the file never defines, so there is no sheet to take.
    QTest::newRow("an equivalent of nothing")
        << QByteArray("<Template brand=\"B\" part=\"Q\" equiv=\"nothing\"/>");
}

void TestTemplateReader::unusableTemplatesAreSkippedAndCounted()
{
    QFETCH(QByteArray, body);
    TemplateReader reader;
    // The bad template sits between good ones: three are still read and exactly one is skipped, so
    // a bad template costs only itself.
    reader.read(templates(zweckform3475 + body + letterInches));
    QCOMPARE(reader.templates().size(), 3);
    QCOMPARE(reader.skipped(), 1);
}

void TestTemplateReader::brokenOrHostileFilesAreSkipped_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("usable");
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("not XML") << QByteArray("\x89PNG\r\n\x1a\n garbage") << 0;
    QTest::newRow("another root element") << QByteArray("<Glabels-paper-sizes/>") << 0;
    // The closing root tag plus its newline is 21 bytes, so size() − 20 keeps the Zweckform
    // template and one more byte. Adding half of letterInches cuts the Letter templates partway,
    // and only the complete Zweckform template is kept.
    QTest::newRow("cut short after one template")
        << templates(zweckform3475 + letterInches)
               .left(templates(zweckform3475).size() - 20 + letterInches.size() / 2)
        << 1;
    // Each entity level repeats the one below ten times; the reader must yield no template rather
    // than expand them.
    QTest::newRow("entities that would expand a billion times")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY a \"aaaaaaaaaa\">"
                      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                      "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                      "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
                      "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
                      "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">]>"
                      "<Glabels-templates><Template brand=\"&f;\" part=\"1\"/></Glabels-templates>")
        << 0;
    // Its full size (100,000 such layouts in 5 MB) once took gigabytes before a dialog appeared.
    QTest::newRow("a thousand layouts of 100 x 100 labels on one spot")
        << templates("<Template brand=\"B\" part=\"P\" size=\"A4\"><Label-rectangle id=\"0\" "
                     "width=\"1mm\" height=\"1mm\">" +
                     QByteArray("<Layout nx=\"100\" ny=\"100\" x0=\"0\" y0=\"0\" dx=\"0\" "
                                "dy=\"0\"/>")
                         .repeated(1000) +
                     "</Label-rectangle></Template>")
        << 0;
    // The brand refers to an external system file; the loop in the test checks that no brand
    // carries text from it.
    QTest::newRow("an external entity")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY x SYSTEM "
                      "\"file:///etc/passwd\">]><Glabels-templates><Template brand=\"&x;\" "
                      "part=\"1\" size=\"A4\"/></Glabels-templates>")
        << 0;
}

void TestTemplateReader::descriptionsWrittenEitherWay_data()
{
    QTest::addColumn<QByteArray>("attributes");
    QTest::addColumn<QString>("description");
    QTest::newRow("marked for translation, as the database writes it")
        << QByteArray("_description=\"Address Labels\"") << "Address Labels";
    QTest::newRow("plain, as users' own templates write it")
        << QByteArray("description=\"Saját címke\"") << "Saját címke";
    // With neither attribute, the description is an empty QString.
    QTest::newRow("none") << QByteArray() << QString();
}

void TestTemplateReader::descriptionsWrittenEitherWay()
{
    QFETCH(QByteArray, attributes);
    QFETCH(QString, description);
    TemplateReader reader;
    reader.read(templates("<Template brand=\"B\" part=\"P\" size=\"A4\" " + attributes +
                          "><Label-rectangle id=\"0\" width=\"40mm\" height=\"20mm\"><Layout "
                          "nx=\"1\" ny=\"1\" x0=\"0\" y0=\"0\" dx=\"0\" dy=\"0\"/>"
                          "</Label-rectangle></Template>"));
    QCOMPARE(reader.templates().size(), 1);
    // Both spellings, with or without the leading underscore, fill the same description field.
    QCOMPARE(reader.templates()[0].description, description);
}

void TestTemplateReader::brokenOrHostileFilesAreSkipped()
{
    QFETCH(QByteArray, content);
    QFETCH(int, usable);
    TemplateReader reader;
    reader.read(content);
    QCOMPARE(reader.templates().size(), usable);
    for (const LabelTemplate &label : reader.templates())
        QVERIFY(!label.brand.contains(QStringLiteral("root:")));
}

void TestTemplateReader::theInstalledDatabase()
{
    // If this folder is missing the test is skipped, not failed.
    const QDir folder(QStringLiteral("/usr/share/libglabels-3.0/templates"));
    if (!folder.exists())
        SKIP_FOR_ENVIRONMENT("the glabels-data package is not installed");
    TemplateReader reader;
    int files = 0;
    for (const QString &name : folder.entryList({QStringLiteral("*-templates.xml")})) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Every file goes into one reader, so templates and skips accumulate across the read
        // calls.
        reader.read(file.readAll());
        ++files;
    }
    QVERIFY(files >= 30);
    const QList<LabelTemplate> found = reader.templates();
    // 1,756 products in all: those of usable sheets and those skipped.
    QCOMPARE(found.size() + reader.skipped(), 1756);
    QVERIFY2(found.size() > 1000, qPrintable(QString::number(found.size())));
    const auto zweckform = std::find_if(found.begin(), found.end(), [](const LabelTemplate &label) {
        return label.brand == QStringLiteral("Zweckform") && label.part == QStringLiteral("3475");
    });
    QVERIFY(zweckform != found.end());
    QCOMPARE(zweckform->labelsPerSheet(), 24);
    // The same product as in productsInMillimetres, now read from the installed file.
    QVERIFY(qAbs(zweckform->labelSize.width() - 70.05) < 0.01);
}

QTEST_MAIN_WITH_ENVIRONMENT_SKIPS(TestTemplateReader)
#include "test_templatereader.moc"
