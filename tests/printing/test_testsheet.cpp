/*
 * Prints the test sheet to a PDF through the window's menu action and reads the file back.
 * rulersAndCrossHairsStandAtTheirMillimetres checks the page orientation and where the rulers and
 * cross-hairs stand against the window's offsets. It also checks that an already open envelope job
 * and the print button's tooltip stay untouched. theSheetNeedsAChosenType shows that with no
 * envelope type chosen only a warning comes and no print dialog opens.
 */
#include "support/pdfreader.h"
#include "support/testbytes.h"
#include "support/testsheetwords.h"
#include "support/windowfixture.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using Answer = MessageBoxes::Answer;

// The plain-paper test sheet, printed from the "Boríték" menu to a PDF file and read back.
class TestTestSheet : public QObject {
    Q_OBJECT

private slots:
    void rulersAndCrossHairsStandAtTheirMillimetres_data();
    void rulersAndCrossHairsStandAtTheirMillimetres();
    void theSheetNeedsAChosenType();
};

void TestTestSheet::rulersAndCrossHairsStandAtTheirMillimetres_data()
{
    QTest::addColumn<int>("envelopeType");
    QTest::newRow("type 1, upright") << 1;
    QTest::newRow("type 2, landscape") << 2;
    QTest::newRow("type 3, landscape and 15 mm lower") << 3;
}

void TestTestSheet::rulersAndCrossHairsStandAtTheirMillimetres()
{
    QFETCH(int, envelopeType);
    WindowFixture f({{"tamrelo.dat",
                      TestBytes::littleEndian({20, 25, 60, 80, 12, 30, 55, 110, 8, 14, 40, 120})}});
    f.option(envelopeType - 1)->click();
    f.box("Text1")->setText(QStringLiteral("Szabó Anna"));
    f.box("Text6")->setText(QStringLiteral("Kovács János"));
    // An open job with one envelope waiting, which the test sheet must leave alone.
    f.print(Answer::Yes);
    // The tooltip is kept so the check after printing proves the sheet did not change it.
    const QString tooltip = f.button("cmd_nyomtat")->toolTip();
    const QString pdf = f.dir.path() + QStringLiteral("/sheet.pdf");
    f.printDialogWritesPdf(pdf);
    f.window.findChild<QAction *>("testPrintAction")->trigger();

    QCOMPARE(f.dialogs.asked().size(), 1);
    // One print dialog opened, asking for a single copy.
    QCOMPARE(f.dialogs.printDialogCopyCounts(), QList<int>{1});
    QCOMPARE(f.window.printJob().envelopeCount(), 1);
    QCOMPARE(f.button("cmd_nyomtat")->toolTip(), tooltip);

    const QList<PdfPage> pages = PdfReader::pages(pdf);
    QCOMPARE(pages.size(), 1);
    // Type 1 prints portrait; types 2 and 3 print landscape.
    QCOMPARE(pages[0].sizeMm.width() > pages[0].sizeMm.height(), envelopeType != 1);
    const TestSheetWords sheet(PdfReader::words(pdf), 1);
    // For type 3 the expected marks are shifted 15 mm down; the other types get no shift.
    const QStringList misplaced =
        sheet.misplaced(f.window.state().offsets, envelopeType == 3 ? 15 : 0);
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(u'\n')));
    QVERIFY(PdfReader::lines(PdfReader::words(pdf), 1).join(u'\n').contains("Próbanyomat:"));
}

void TestTestSheet::theSheetNeedsAChosenType()
{
    WindowFixture f;
    // An auto-exclusive radio button cannot be unchecked with setChecked(false), so
    // auto-exclusivity is turned off first.
    f.option(0)->setAutoExclusive(false);
    f.option(0)->setChecked(false);
    f.window.findChild<QAction *>("testPrintAction")->trigger();
    QCOMPARE(f.dialogs.asked().size(), 1);
    QCOMPARE(f.dialogs.asked()[0].text, QStringLiteral(" Nincs kijelölve boríték típus!"));
    // No print dialog opened at all.
    QVERIFY(f.dialogs.printDialogCopyCounts().isEmpty());
}

QTEST_MAIN(TestTestSheet)
#include "test_testsheet.moc"
