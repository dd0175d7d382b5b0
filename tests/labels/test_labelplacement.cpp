#include "labels/labelplacement.h"

#include <QTest>

namespace {

// 70 × 36 mm labels, 3 across and 8 down, no margin: 24 to an A4 sheet.
LabelTemplate twentyFourToASheet()
{
    LabelTemplate product;
    product.brand = QStringLiteral("Zweckform");
    product.part = QStringLiteral("3475");
    product.paper = QStringLiteral("A4");
    product.labelSize = QSizeF(70, 36);
    product.layouts = {{3, 8, QPointF(0, 4.5), QSizeF(70, 36)}};
    return product;
}

} // namespace

// Where a job's labels go on the sheets, from the label the user starts at.
class TestLabelPlacement : public QObject {
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void labelsFollowTheSheetRowByRow();
};

void TestLabelPlacement::placement_data()
{
    QTest::addColumn<int>("firstLabel");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<int>("firstPlaced");
    QTest::addColumn<int>("nextFirstLabel");
    QTest::newRow("a full sheet from the first label") << 0 << 24 << 1 << 0 << 0;
    QTest::newRow("30 recipients make two sheets") << 0 << 30 << 2 << 0 << 6;
    QTest::newRow("starting at label 5 leaves four empty") << 4 << 3 << 1 << 4 << 7;
    QTest::newRow("a used sheet's rest, then a new one") << 20 << 10 << 2 << 20 << 6;
    QTest::newRow("ending a sheet starts the next job on a new one") << 20 << 4 << 1 << 20 << 0;
    QTest::newRow("a start beyond the sheet counts round it") << 25 << 1 << 1 << 1 << 2;
    QTest::newRow("nothing to print") << 5 << 0 << 0 << -1 << 5;
}

void TestLabelPlacement::placement()
{
    QFETCH(int, firstLabel);
    QFETCH(int, count);
    QFETCH(int, sheets);
    QFETCH(int, firstPlaced);
    QFETCH(int, nextFirstLabel);
    const LabelPlacement placement(twentyFourToASheet(), firstLabel, count);
    QCOMPARE(placement.placed().size(), count);
    QCOMPARE(placement.sheets(), sheets);
    if (count > 0)
        QCOMPARE(placement.placed().first().label, firstPlaced);
    QCOMPARE(placement.nextFirstLabel(), nextFirstLabel);
}

void TestLabelPlacement::labelsFollowTheSheetRowByRow()
{
    const LabelPlacement placement(twentyFourToASheet(), 4, 30);
    const QList<LabelPlacement::Placed> &placed = placement.placed();
    // Label 5 is the middle one of the second row.
    QCOMPARE(placed[0].rect, QRectF(70, 40.5, 70, 36));
    QCOMPARE(placed[0].sheet, 0);
    // The 21st label of the job is the first of the second sheet.
    QCOMPARE(placed[20].sheet, 1);
    QCOMPARE(placed[20].rect, QRectF(0, 4.5, 70, 36));
    QCOMPARE(placed[29].rect, QRectF(0, 4.5 + 3 * 36, 70, 36));
}

QTEST_APPLESS_MAIN(TestLabelPlacement)
#include "test_labelplacement.moc"
