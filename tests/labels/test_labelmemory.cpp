/*
 * Checks that LabelMemory writes its values to the file it is given and that a new object reads
 * them back, one group per product. It also checks that values edited by hand into that file come
 * back clamped or zeroed. Each test uses a fresh temporary folder, so no run sees another's file.
 */
#include "labelproducts.h"
#include "labels/labelmemory.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// What the label dialog remembers, read back from a file anyone can edit.
class TestLabelMemory : public QObject {
    Q_OBJECT

private slots:
    void eachProductKeepsItsOwn();
    void editedValuesAreBounded_data();
    void editedValuesAreBounded();
};

void TestLabelMemory::eachProductKeepsItsOwn()
{
    const QTemporaryDir dir;
    LabelMemory memory(dir.filePath(QStringLiteral("cimkek.ini")));
    LabelTemplate avery = LabelProducts::byPart(QStringLiteral("7160"));
    LabelTemplate slashed = avery;
    // A part with the settings file's own separators keeps a group of its own.
    slashed.part = QStringLiteral("L7160/J8160 [A4]");
    memory.setLastProduct(slashed);
    memory.setFirstLabel(avery, 5);
    memory.setFirstLabel(slashed, 9);
    memory.setCorrection(slashed, {-1.5, 0.5});

    // A second object on the same file: every value checked below must have reached the file, not
    // only the first object.
    const LabelMemory again(dir.filePath(QStringLiteral("cimkek.ini")));
    // The last product is stored as brand, a space and the part, with its slash and brackets
    // intact.
    QCOMPARE(again.lastProduct(), QStringLiteral("Avery L7160/J8160 [A4]"));
    QCOMPARE(again.firstLabel(avery), 5);
    QCOMPARE(again.firstLabel(slashed), 9);
    // Only the slashed part was given a correction, so the plain 7160 reads the zero point and the
    // two groups don't mix.
    QCOMPARE(again.correction(avery), QPointF());
    QCOMPARE(again.correction(slashed), QPointF(-1.5, 0.5));
    // A product that was never written reads label 0.
    QCOMPARE(again.firstLabel(LabelProducts::byPart(QStringLiteral("3475"))), 0);
}

void TestLabelMemory::editedValuesAreBounded_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("right");
    QTest::addColumn<int>("firstLabel");
    QTest::addColumn<qreal>("correction");
    QTest::newRow("as written") << QByteArray("20") << QByteArray("-2.5") << 20 << -2.5;
    // Out-of-range values are handled differently: a first label past 20 falls back to 0, while a
    // correction of 1e9 is held at 20 and -1e9 at -20.
    QTest::newRow("beyond the sheet") << QByteArray("21") << QByteArray("1e9") << 0 << 20.0;
    QTest::newRow("negative") << QByteArray("-1") << QByteArray("-1e9") << 0 << -20.0;
    QTest::newRow("not numbers") << QByteArray("öt") << QByteArray("nan") << 0 << 0.0;
    QTest::newRow("infinite") << QByteArray("") << QByteArray("inf") << 0 << 0.0;
}

void TestLabelMemory::editedValuesAreBounded()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, right);
    QFETCH(int, firstLabel);
    QFETCH(qreal, correction);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cimkek.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is written by hand under the [termek] group, so the reader meets the text exactly
    // as an edited file would give it.
    file.write("[termek]\nAvery%25207160\\kezdo_cimke=" + start +
               "\nAvery%25207160\\jobbra_mm=" + right + "\n");
    file.close();
    // Avery 7160 has 21 labels: 0 to 20.
    const LabelTemplate avery = LabelProducts::byPart(QStringLiteral("7160"));
    const LabelMemory memory(path);
    QCOMPARE(memory.firstLabel(avery), firstLabel);
    QCOMPARE(memory.correction(avery).x(), correction);
}

QTEST_MAIN(TestLabelMemory)
#include "test_labelmemory.moc"
