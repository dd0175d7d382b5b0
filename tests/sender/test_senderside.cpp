/*
 * Tests the sender half of the main window: typing into Text12 searches the address book, fills
 * List1 and copies a matching record into the four sender boxes, while the store and recall
 * buttons write and read felad.dat. Each case builds a Fixture over a working folder holding a
 * two-record cimz.dat and shows the window. It then drives the window with real key and mouse
 * events. Finally it checks the boxes, the lists, the stored bytes and the messages the scripted
 * dialogs recorded. An answer must be queued with dialogs.answer before the click whose question
 * it answers.
 */
#include "addressbook/listline.h"
#include "app/addresslistview.h"
#include "support/windowfixture.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using Answer = MessageBoxes::Answer;

namespace {

// Record 1 has a second name line, record 2 has none.
const QByteArray addressBook =
    addressRecordBytes({"Kovács Béla", "Kovácsné Kiss Éva", "Győr", "Fő utca 1.", "9021"}) +
    addressRecordBytes({"Kiss Ödön", "", "Pécs", "Ág utca 2.", "7621"});

// A shown main window over the two-record address book; the window must be shown and active before
// keyClicks and mouse clicks reach its controls.
struct Fixture : WindowFixture {
    Fixture()
        : WindowFixture({{"cimz.dat", addressBook}})
    {
        show();
    }
    QStringList senderBoxes() const { return texts(senderBoxNames); }
    void setSenderBoxes(const QStringList &texts) const { setTexts(senderBoxNames, texts); }
};

// Record 1 as the sender boxes show it: names in 35-wide fields, the postcode joined to the
// 20-wide city, then the 40-wide street.
const QStringList withSecondName{padded("Kovács Béla", 35), padded("Kovácsné Kiss Éva", 35),
                                 "9021 " + padded("Győr", 20), padded("Fő utca 1.", 40)};
// Record 2 has no second name, so every line moves up one box: the city line lands in the second
// box and the fourth box stays empty.
const QStringList withoutSecondName{padded("Kiss Ödön", 35), "7621 " + padded("Pécs", 20),
                                    padded("Ág utca 2.", 40), ""};

} // namespace

// The sender half of the main window: the own address and the lookup in the address book.
class TestSenderSide : public QObject {
    Q_OBJECT

private slots:
    void postcodeMerge_data();
    void postcodeMerge();
    void mergeRunsOnceOnTheLastMatch();
    void noMatchLeavesSenderBoxes();
    void storeAndRecallOwnAddress();
    void storeCutsLinesToTheirFields();
    void storeRefusesWithoutName();
    void storeAnsweredNoChangesNothing();
    void recallWithoutOwnAddressFile();
};

// "kov" matches only record 1. "kiss" expects record 2. The click row types "k", which matches
// both, then picks the Kovács line.
void TestSenderSide::postcodeMerge_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("byClick");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("search, second name line") << "kov" << false << withSecondName;
    QTest::newRow("search, no second name line") << "kiss" << false << withoutSecondName;
    QTest::newRow("click, second name line") << "k" << true << withSecondName;
}

// Besides the sender boxes, it checks that the merge leaves the recipient side alone: no recipient
// record, an empty List2, the text put in Text6 beforehand, and no message asked.
void TestSenderSide::postcodeMerge()
{
    QFETCH(QString, key);
    QFETCH(bool, byClick);
    QFETCH(QStringList, lines);
    Fixture f;
    f.box("Text6")->setText("recipient");
    QTest::keyClicks(f.box("Text12"), key);
    if (byClick) {
        // The list reads Kiss, Kovács; clicking the second line twice gives the same lines.
        f.clickLine("List1", 1);
        QCOMPARE(f.senderBoxes(), lines);
        f.clickLine("List1", 1);
    }
    QCOMPARE(f.senderBoxes(), lines);
    QCOMPARE(f.window.state().recipient.recordNumber(), 0);
    QVERIFY(f.list("List2")->lines().isEmpty());
    QCOMPARE(f.box("Text6")->text(), QStringLiteral("recipient"));
    QVERIFY(f.dialogs.asked().isEmpty());
}

// With "k" both records match; the list is ordered by name with record numbers (Kiss 2, Kovács 1),
// and the boxes hold record 2, the match that comes last in the file. Clicking its line again
// changes nothing.
void TestSenderSide::mergeRunsOnceOnTheLastMatch()
{
    Fixture f;
    QTest::keyClicks(f.box("Text12"), "k");
    QCOMPARE(f.list("List1")->lines(), (QStringList{ListLine::of(padded("Kiss Ödön", 35), 2),
                                                    ListLine::of(padded("Kovács Béla", 35), 1)}));
    QCOMPARE(f.senderBoxes(), withoutSecondName);
    f.clickLine("List1", 0);
    QCOMPARE(f.senderBoxes(), withoutSecondName);
}

void TestSenderSide::noMatchLeavesSenderBoxes()
{
    Fixture f;
    // Typing "x" turns the key into "kovx", which matches nothing: the list empties, but the boxes
    // keep what "kov" put there.
    QTest::keyClicks(f.box("Text12"), "kov");
    QTest::keyClicks(f.box("Text12"), "x");
    QVERIFY(f.list("List1")->lines().isEmpty());
    QCOMPARE(f.senderBoxes(), withSecondName);
}

// The second name is empty and the city box holds "1011 Budapest" with no separate postcode. The
// record therefore stores an empty postcode, and on recall the third box shows only the 20-wide
// city field, with no postcode in front.
void TestSenderSide::storeAndRecallOwnAddress()
{
    Fixture f;
    f.setSenderBoxes({"Szabó Anna", "", "1011 Budapest", "Fő u. 3."});
    f.dialogs.answer({Answer::Yes});
    QTest::mouseClick(f.button("cmdSajatFelvesz"), Qt::LeftButton);
    QCOMPARE(f.dialogs.asked().size(), 1);
    QCOMPARE(f.dialogs.asked()[0].text, QStringLiteral("Biztos felveszi\n\rSzabó Anna tételt ?"));
    QCOMPARE(f.dialogs.asked()[0].title, QStringLiteral(" Saját cím felvétele !"));
    QCOMPARE(f.dialogs.asked()[0].buttons, MessageBoxes::Buttons::YesNo);
    QCOMPARE(WorkDir::readFile("felad.dat"),
             addressRecordBytes({"Szabó Anna", "", "1011 Budapest", "Fő u. 3.", ""}));
    QCOMPARE(f.senderBoxes(), QStringList(4, QString()));
    QCOMPARE(QApplication::focusWidget(), f.box("Text1"));

    QTest::keyClicks(f.box("Text12"), "k");
    QVERIFY(!f.list("List1")->lines().isEmpty());
    QTest::mouseClick(f.button("cmd_felado_keres"), Qt::LeftButton);
    QVERIFY(f.list("List1")->lines().isEmpty());
    QCOMPARE(f.senderBoxes(), (QStringList{padded("Szabó Anna", 35), padded("", 35),
                                           padded("1011 Budapest", 20), padded("Fő u. 3.", 40)}));
}

// After "kov" the third box holds "9021 " plus a 20-wide city, 25 characters in all, more than the
// 20-byte city field.
void TestSenderSide::storeCutsLinesToTheirFields()
{
    Fixture f;
    QTest::keyClicks(f.box("Text12"), "kov");
    QCOMPARE(f.box("Text3")->text().size(), 25);
    f.dialogs.answer({Answer::Yes});
    QTest::mouseClick(f.button("cmdSajatFelvesz"), Qt::LeftButton);
    const QByteArray stored = WorkDir::readFile("felad.dat");
    // One record is 35 + 35 + 20 + 40 + 4 = 134 bytes. The city field starts at 35 + 35 = 70. The
    // 4-byte postcode starts at 70 + 20 + 40 = 130.
    QCOMPARE(stored.size(), 134);
    QCOMPARE(stored.mid(70, 20), QByteArray("9021 Gy\xf5r").leftJustified(20));
    QCOMPARE(stored.mid(130, 4), QByteArray("    "));
    QTest::mouseClick(f.button("cmd_felado_keres"), Qt::LeftButton);
    // The city field kept the first 20 characters, "9021 Győr" padded. Recall shows that as "9021
    // " plus "Győr" padded to 15, with no postcode added, since the stored postcode is blank.
    QCOMPARE(f.box("Text3")->text(), "9021 " + padded("Győr", 15));
}

void TestSenderSide::storeRefusesWithoutName()
{
    Fixture f;
    // A name line of spaces counts as no name, even with the other three boxes filled.
    f.setSenderBoxes({"   ", "név", "város", "utca"});
    QTest::mouseClick(f.button("cmdSajatFelvesz"), Qt::LeftButton);
    QCOMPARE(f.dialogs.asked().size(), 1);
    QCOMPARE(f.dialogs.asked()[0].text, QStringLiteral("Nincs feladó..."));
    QCOMPARE(f.dialogs.asked()[0].title, QStringLiteral("! H I B A ! "));
    QCOMPARE(f.dialogs.asked()[0].buttons, MessageBoxes::Buttons::Ok);
    QVERIFY(!QFile::exists("felad.dat"));
}

// Answering No must leave both the existing felad.dat bytes and the sender boxes as they were.
void TestSenderSide::storeAnsweredNoChangesNothing()
{
    Fixture f;
    const QByteArray before = addressRecordBytes({"Régi"});
    WorkDir::writeFile("felad.dat", before);
    f.setSenderBoxes({"Új", "b", "c", "d"});
    f.dialogs.answer({Answer::No});
    QTest::mouseClick(f.button("cmdSajatFelvesz"), Qt::LeftButton);
    QCOMPARE(WorkDir::readFile("felad.dat"), before);
    QCOMPARE(f.senderBoxes(), (QStringList{"Új", "b", "c", "d"}));
}

// Recalling with no felad.dat creates an empty one. It asks nothing, empties List1 and keeps the
// boxes from the earlier search.
void TestSenderSide::recallWithoutOwnAddressFile()
{
    Fixture f;
    QTest::keyClicks(f.box("Text12"), "kov");
    QTest::mouseClick(f.button("cmd_felado_keres"), Qt::LeftButton);
    QVERIFY(QFile::exists("felad.dat"));
    QCOMPARE(QFileInfo("felad.dat").size(), 0);
    QVERIFY(f.list("List1")->lines().isEmpty());
    QCOMPARE(f.senderBoxes(), withSecondName);
    QVERIFY(f.dialogs.asked().isEmpty());
}

QTEST_MAIN(TestSenderSide)
#include "test_senderside.moc"
