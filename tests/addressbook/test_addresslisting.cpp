#include "addresslisting.h"
#include "cim_rekord.h"
#include "listline.h"
#include "listorder.h"
#include "workdir.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

QByteArray recordBytes(const QString &nev1, const QString &helyseg = QStringLiteral("Pécs"))
{
    return cim_rekord::fromTexts(nev1, QString(), helyseg, QStringLiteral("Fő utca 1."),
                                 QStringLiteral("7621"))
        .toBytes();
}

QString line(const QString &name, qint64 n)
{
    return ListLine::of(cim_rekord::field(name, cim_rekord::nev1Width), n);
}

} // namespace

// Listing and searching "cimz.dat", the list line form and the list order.
class TestAddressListing : public QObject {
    Q_OBJECT

private slots:
    void listLineForm();
    void recordNumberOfLine_data();
    void recordNumberOfLine();
    void hungarianOrderWithoutRegardToCase_data();
    void hungarianOrderWithoutRegardToCase();
    void searchKovacsKiss_data();
    void searchKovacsKiss();
    void missingOrEmptyFileListsNothing();
    void trailingFragmentIsNotARecord();
    void refusedOpenIsReported();
};

void TestAddressListing::listLineForm()
{
    const QString seven = line(QStringLiteral("Kiss Péter"), 7);
    QCOMPARE(seven.size(), 35 + 5 + 1);
    QVERIFY(seven.endsWith(QStringLiteral("     7")));
    QVERIFY(seven.startsWith(QStringLiteral("Kiss Péter ")));
    QCOMPARE(seven.right(4).trimmed().toInt(), 7);
}

void TestAddressListing::recordNumberOfLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<qint64>("number");
    QTest::newRow("one digit") << line("Kiss", 7) << qint64(7);
    QTest::newRow("four digits") << line("Kiss", 9999) << qint64(9999);
    QTest::newRow("five digits") << line("Kiss", 12345) << qint64(12345);
    QTest::newRow("beyond 16 bits") << line("Kiss", 40000) << qint64(40000);
    QTest::newRow("name of 35 letters") << line(QString(35, u'x'), 3) << qint64(3);
    QTest::newRow("no number") << QStringLiteral("Kiss") << qint64(0);
    QTest::newRow("empty") << QString() << qint64(0);
}

void TestAddressListing::recordNumberOfLine()
{
    QFETCH(QString, line);
    QFETCH(qint64, number);
    QCOMPARE(ListLine::recordNumber(line), number);
}

void TestAddressListing::hungarianOrderWithoutRegardToCase_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QStringList>("expectedOrder");
    QTest::newRow("cs after c, zs after z, ö after o")
        << QStringList{"Zsolt", "Csaba", "Cukor", "Ödön", "Olga", "Zoltán", "Pál"}
        << QList<int>{1, 2, 3, 4, 5, 6, 7}
        << QStringList{"Cukor", "Csaba", "Olga", "Ödön", "Pál", "Zoltán", "Zsolt"};
    QTest::newRow("case is ignored")
        << QStringList{"kiss", "KOVÁCS", "Kis", "kovács anna"} << QList<int>{1, 2, 3, 4}
        << QStringList{"Kis", "kiss", "KOVÁCS", "kovács anna"};
    QTest::newRow("equal names by the text of their numbers")
        << QStringList{"Kiss", "KISS", "Kiss"} << QList<int>{9, 10, 100}
        << QStringList{"KISS", "Kiss", "Kiss"};
}

void TestAddressListing::hungarianOrderWithoutRegardToCase()
{
    QFETCH(QStringList, names);
    QFETCH(QList<int>, numbers);
    QFETCH(QStringList, expectedOrder);
    QStringList lines;
    for (qsizetype i = 0; i < names.size(); ++i)
        lines.append(line(names[i], numbers[i]));
    ListOrder::sort(lines);
    QStringList order;
    for (const QString &sorted : lines)
        order.append(sorted.left(35).trimmed());
    QCOMPARE(order, expectedOrder);
    if (QTest::currentDataTag() == QLatin1String("equal names by the text of their numbers")) {
        QCOMPARE(ListLine::recordNumber(lines[0]), 10);
        QCOMPARE(ListLine::recordNumber(lines[1]), 100);
        QCOMPARE(ListLine::recordNumber(lines[2]), 9);
    }
}

void TestAddressListing::searchKovacsKiss_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<qint64>("lastMatch");
    const QString kovacs1 = line("Kovács", 1);
    const QString kiss2 = line("Kiss", 2);
    const QString kovacs3 = line("kovács", 3);
    QTest::newRow("ko") << "ko" << QStringList{kovacs1, kovacs3} << qint64(3);
    QTest::newRow("k") << "k" << QStringList{kiss2, kovacs1, kovacs3} << qint64(3);
    QTest::newRow("capitals find small letters")
        << "KOVÁCS" << QStringList{kovacs1, kovacs3} << qint64(3);
    QTest::newRow("spaces around the key") << "  ki " << QStringList{kiss2} << qint64(2);
    QTest::newRow("an accent matches only itself") << "kovacs" << QStringList{} << qint64(0);
    QTest::newRow("the padding spaces are part of the name")
        << "kiss  " << QStringList{kiss2} << qint64(2);
    QTest::newRow("inner space must match") << "kiss a" << QStringList{} << qint64(0);
    QTest::newRow("key longer than 35") << QString(36, u'k') << QStringList{} << qint64(0);
    QTest::newRow("letter outside the code page") << "Кo" << QStringList{} << qint64(0);
    QTest::newRow("empty key lists all") << "" << QStringList{kiss2, kovacs1, kovacs3} << qint64(3);
}

void TestAddressListing::searchKovacsKiss()
{
    QFETCH(QString, key);
    QFETCH(QStringList, lines);
    QFETCH(qint64, lastMatch);
    WorkDir dir;
    WorkDir::writeFile(QStringLiteral("cimz.dat"), recordBytes("Kovács", "Győr") +
                                                       recordBytes("Kiss", "Pécs") +
                                                       recordBytes("kovács", "Szeged"));
    AddressListing listing;
    QVERIFY(!AddressListing::find(key, listing));
    QCOMPARE(listing.lines, lines);
    QCOMPARE(listing.lastMatch, lastMatch);
    if (lastMatch == 3)
        QCOMPARE(listing.lastRecord.helyseg.trimmed(), QStringLiteral("Szeged"));
}

void TestAddressListing::missingOrEmptyFileListsNothing()
{
    WorkDir dir;
    AddressListing listing;
    QVERIFY(!AddressListing::find(QString(), listing));
    QVERIFY(listing.lines.isEmpty());
    QCOMPARE(listing.lastMatch, 0);
    QVERIFY(QFile::exists(QStringLiteral("cimz.dat")));
    QCOMPARE(QFileInfo(QStringLiteral("cimz.dat")).size(), 0);
}

void TestAddressListing::trailingFragmentIsNotARecord()
{
    WorkDir dir;
    WorkDir::writeFile(QStringLiteral("cimz.dat"),
                       recordBytes("Kiss") + recordBytes("Kovács").left(100));
    AddressListing listing;
    QVERIFY(!AddressListing::find(QStringLiteral("k"), listing));
    QCOMPARE(listing.lines, QStringList{line("Kiss", 1)});
    QCOMPARE(listing.lastMatch, 1);
}

void TestAddressListing::refusedOpenIsReported()
{
    WorkDir dir;
    QVERIFY(QDir().mkdir(QStringLiteral("cimz.dat")));
    AddressListing listing;
    const auto error = AddressListing::find(QString(), listing);
    QVERIFY(error.has_value());
    QCOMPARE(error->fileName(), QStringLiteral("cimz.dat"));
    QVERIFY(listing.lines.isEmpty());
}

QTEST_GUILESS_MAIN(TestAddressListing)
#include "test_addresslisting.moc"
