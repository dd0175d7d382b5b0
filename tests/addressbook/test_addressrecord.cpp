/*
 * Checks that an address record turns five texts into one 134-byte block of space-padded fields.
 * The fields start at offsets 0, 35, 70, 90 and 130. Over-long texts are cut to their field's
 * width, and a block of mixed byte values reads back and writes out unchanged.
 */
#include "addressbook/addressrecord.h"

#include <QTest>

// The address record's layout, checked byte by byte.
class TestAddressRecord : public QObject {
    Q_OBJECT

private slots:
    void recordLayout();
    void textsAreStoredIntoTheirFields();
    void everyByteSurvivesReadAndWrite();
};

void TestAddressRecord::recordLayout()
{
    const AddressRecord record =
        AddressRecord::fromTexts({QStringLiteral("Kovács János"), QString(), QStringLiteral("Győr"),
                                  QStringLiteral("Fő utca 1."), QStringLiteral("9021")});
    const QByteArray bytes = record.toBytes();
    // The five widths 35, 35, 20, 40 and 4 add up to the 134 bytes checked here.
    QCOMPARE(bytes.size(), 134);
    QCOMPARE(bytes.mid(0, 35), QByteArray("Kov\xe1\x63s J\xe1nos").leftJustified(35));
    QCOMPARE(bytes.mid(35, 35), QByteArray(35, ' '));
    QCOMPARE(bytes.mid(70, 20), QByteArray("Gy\xf5r").leftJustified(20));
    QCOMPARE(bytes.mid(90, 40), QByteArray("F\xf5 utca 1.").leftJustified(40));
    // The postcode field is exactly four bytes, so a four-digit code leaves no padding.
    QCOMPARE(bytes.mid(130, 4), QByteArray("9021"));

    const AddressRecord read = AddressRecord::fromBytes(bytes);
    QCOMPARE(read, record);
    // Reading keeps the padding: a four-letter town comes back with 16 spaces, filling its
    // 20-character field.
    QCOMPARE(read.town, QStringLiteral("Győr") + QString(16, u' '));
    QCOMPARE(AddressRecord().toBytes(), QByteArray(134, ' '));
}

void TestAddressRecord::textsAreStoredIntoTheirFields()
{
    // Each text is cut to its own field's width, and the texts come back in the same order.
    const AddressRecord record = AddressRecord::fromTexts(
        {QString(40, u'a'), QString(40, u'b'), QString(40, u'c'), QString(50, u'd'), "12345"});
    // Each text is cut at its own width, down to the postcode, where "12345" keeps only "1234".
    QCOMPARE(record.texts(), (AddressRecord::Texts{QString(35, u'a'), QString(35, u'b'),
                                                   QString(20, u'c'), QString(40, u'd'), "1234"}));
    QCOMPARE(record.toBytes(), QByteArray(35, 'a') + QByteArray(35, 'b') + QByteArray(20, 'c') +
                                   QByteArray(40, 'd') + "1234");
}

void TestAddressRecord::everyByteSurvivesReadAndWrite()
{
    QByteArray record(134, '\0');
    // Since 7 shares no factor with 256, i * 7 % 256 gives 134 distinct byte values, control bytes
    // and values above 127 among them.
    for (int i = 0; i < 134; ++i)
        record[i] = static_cast<char>(i * 7 % 256);
    QCOMPARE(AddressRecord::fromBytes(record).toBytes(), record);
}

QTEST_GUILESS_MAIN(TestAddressRecord)
#include "test_addressrecord.moc"
