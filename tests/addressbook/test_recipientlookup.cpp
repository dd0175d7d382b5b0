/*
 * Drives the main window's recipient lookup through a Fixture holding a small address book. Each
 * test types into the search box, clicks lines or buttons, then checks the listed rows, the
 * selected record number in the window state, the recipient boxes and any dialogs raised. Rows are
 * compared as name/record-number strings through namesOf, and filled boxes as values padded to
 * their widths of 35, 20 and 40. Each test builds its own fixture, so no state carries from one
 * test to the next. WindowFixture is used where no book is supplied or the book file is replaced
 * during the test.
 */
#include "addressbook/recipientfixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

using Answer = MessageBoxes::Answer;

// The recipient half of the main window: listing, searching and choosing.
class TestRecipientLookup : public QObject {
    Q_OBJECT

private slots:
    void searchAsYouType_data();
    void searchAsYouType();
    void fullListSelectsTheLastRecord();
    void everyLineShowsWholeWithItsNumber();
    void clickAndArrowKeysLoadTheLine();
    void clickReachesRecordsBeyond9999();
    void enterInSearchBoxBringsTheSelectionBack();
    void missingAddressBookChangesNothing();
    void anUnreadableBookIsToldOnceWhileTyping();
    void clearingKeepsTheSelection();
};

// Rows pair a key typed into Text11 with the expected listing, selected record number and Text8
// town. Matching ignores case: "ko" lists both Kovács/1 and kovács/3, and "KI" lists Kiss/2. When
// several rows match, the last one listed is selected, so "ko" gives record 3.
void TestRecipientLookup::searchAsYouType_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<qint64>("selected");
    QTest::addColumn<QString>("town");
    QTest::newRow("ko") << "ko" << QStringList{"Kovács/1", "kovács/3"} << qint64(3) << "Szeged";
    QTest::newRow("KI") << "KI" << QStringList{"Kiss/2"} << qint64(2) << "Pécs";
    QTest::newRow("k then i then s") << "kis" << QStringList{"Kiss/2"} << qint64(2) << "Pécs";
    // A key that matches nothing, or one made only of spaces, must list nothing and leave the
    // starting state: record 0 and an empty Text8.
    QTest::newRow("no match keeps boxes and selection") << "x" << QStringList{} << qint64(0) << "";
    QTest::newRow("spaces only do nothing") << "  " << QStringList{} << qint64(0) << "";
}

void TestRecipientLookup::searchAsYouType()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, listed);
    QFETCH(qint64, selected);
    QFETCH(QString, town);
    Fixture f;
    // keyClicks sends one key per character, so "kis" arrives as three separate edits and only the
    // state after the last one is checked.
    QTest::keyClicks(f.box("Text11"), typed);
    QCOMPARE(namesOf(f.recipientList()->rows()), listed);
    QCOMPARE(f.window.state().recipient.recordNumber(), selected);
    // An empty expected town means Text8 must be empty, not spaces; a found town is padded to 20
    // characters.
    QCOMPARE(f.box("Text8")->text(), town.isEmpty() ? QString() : padded(town, 20));
    // Only a real selection fills the other boxes, with Text6 padded to 35 characters and Text10
    // holding 1234.
    if (selected > 0) {
        QCOMPARE(f.box("Text6")->text().size(), 35);
        QCOMPARE(f.box("Text10")->text(), QStringLiteral("1234"));
    }
    // No row may raise a dialog, not even the rows that match nothing.
    QVERIFY(f.dialogs.asked().isEmpty());
}

void TestRecipientLookup::fullListSelectsTheLastRecord()
{
    Fixture f;
    QTest::keyClicks(f.box("Text11"), "ki");
    // cmd_cimzett_keres lists the whole book whatever key is already typed, in name order, and
    // selects record 3, the last line.
    QTest::mouseClick(f.button("cmd_cimzett_keres"), Qt::LeftButton);
    QCOMPARE(namesOf(f.recipientList()->rows()), (QStringList{"Kiss/2", "Kovács/1", "kovács/3"}));
    QCOMPARE(f.window.state().recipient.recordNumber(), 3);
    // All five recipient boxes are checked at their padded widths.
    QCOMPARE(f.recipientBoxes(),
             (QStringList{padded("kovács", 35), padded("II. em.", 35), padded("Szeged", 20),
                          padded("Fő utca 1.", 40), "1234"}));

    // Deleting the key leaves the last list in place.
    f.box("Text11")->clear();
    QCOMPARE(f.recipientList()->lines().size(), 3);
}

void TestRecipientLookup::everyLineShowsWholeWithItsNumber()
{
    // The first line listed is the narrowest; the lines after it must not be cut to its width.
    Fixture f(recordBytes("Ábel", "Eger") +
              recordBytes("Kovácsné Szentgyörgyi Wilhelmina", "Győr") +
              recordBytes("Zoltán Mihály Őrs", "Pécs"));
    // The three records are built with recordBytes, so the narrowest name comes first and wider
    // ones follow it.
    f.run("cmd_cimzett_keres");
    AddressListView *list = f.recipientList();
    QCOMPARE(list->lines().size(), 3);
    // Each row's visual rectangle must be at least as wide as the horizontal advance of its text
    // in the list's font; the failure message names the line that did not fit.
    for (int row = 0; row < 3; ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        QVERIFY2(list->visualRect(index).width() >=
                     list->fontMetrics().horizontalAdvance(list->lines()[row]),
                 qPrintable(list->lines()[row]));
    }
}

void TestRecipientLookup::clickAndArrowKeysLoadTheLine()
{
    Fixture f;
    QTest::mouseClick(f.button("cmd_cimzett_keres"), Qt::LeftButton);
    f.clickLine("List2", 0);
    QCOMPARE(f.window.state().recipient.recordNumber(), 2);
    QCOMPARE(f.box("Text8")->text(), padded("Pécs", 20));

    // Moving the current line with the Down key loads the record just as a click does.
    QTest::keyClick(f.recipientList(), Qt::Key_Down);
    QCOMPARE(f.window.state().recipient.recordNumber(), 1);
    QCOMPARE(f.box("Text8")->text(), padded("Győr", 20));

    // Clicking the same line again reloads the record over edited boxes.
    f.box("Text8")->setText("edited");
    f.clickLine("List2", 1);
    QCOMPARE(f.box("Text8")->text(), padded("Győr", 20));
}

void TestRecipientLookup::clickReachesRecordsBeyond9999()
{
    // 12345 records, all named Ábel except the last, so the key "z" matches only the record whose
    // number has five digits.
    QByteArray book;
    for (int n = 1; n <= 12345; ++n)
        book += recordBytes(n == 12345 ? "Zárda Zoé" : "Ábel", "Város", "9999");
    Fixture f(book);
    QTest::keyClicks(f.box("Text11"), "z");
    QCOMPARE(namesOf(f.recipientList()->rows()), QStringList{"Zárda Zoé/12345"});
    // Text6 is cleared first, so the later check proves that the click refilled it and not the
    // earlier typing.
    f.box("Text6")->clear();
    f.clickLine("List2", 0);
    QCOMPARE(f.window.state().recipient.recordNumber(), 12345);
    QCOMPARE(f.box("Text6")->text(), padded("Zárda Zoé", 35));
}

void TestRecipientLookup::enterInSearchBoxBringsTheSelectionBack()
{
    Fixture f;
    QTest::keyClicks(f.box("Text11"), "ki");
    // Command3D2 empties the boxes, so Return in Text11 must refill Text6 from the record that is
    // still selected, record 2.
    QTest::mouseClick(f.button("Command3D2"), Qt::LeftButton);
    QCOMPARE(f.box("Text6")->text(), QString());
    QTest::keyClick(f.box("Text11"), Qt::Key_Return);
    QCOMPARE(f.box("Text6")->text(), padded("Kiss", 35));
    QCOMPARE(f.window.state().recipient.recordNumber(), 2);
}

void TestRecipientLookup::missingAddressBookChangesNothing()
{
    // No address book is given here, so the full list, typing and Return must each leave Text6,
    // List2 and the selection untouched and raise no dialog.
    WindowFixture f;
    f.box("Text6")->setText("typed");
    QTest::mouseClick(f.button("cmd_cimzett_keres"), Qt::LeftButton);
    QTest::keyClicks(f.box("Text11"), "k");
    QTest::keyClick(f.box("Text11"), Qt::Key_Return);
    QCOMPARE(f.box("Text6")->text(), QStringLiteral("typed"));
    QVERIFY(f.list("List2")->lines().isEmpty());
    QCOMPARE(f.window.state().recipient.recordNumber(), 0);
    // None of these steps may write content to the book; QFileInfo reports 0 both for an empty
    // file and for one that does not exist.
    QCOMPARE(QFileInfo(QStringLiteral("cimz.dat")).size(), 0);
    QVERIFY(f.dialogs.asked().isEmpty());
}

void TestRecipientLookup::anUnreadableBookIsToldOnceWhileTyping()
{
    WindowFixture f;
    f.show();
    // A directory takes the book file's name, so reading the book fails.
    QVERIFY(QDir().mkdir("cimz.dat"));
    const auto errors = [&] {
        return f.dialogs.asked().size();
    };
    // Three letters typed in a row raise one error dialog, not one per key.
    QTest::keyClicks(f.box("Text11"), "kov");
    QCOMPARE(errors(), 1);
    QCOMPARE(f.dialogs.asked()[0].title, QStringLiteral("! H I B A ! "));
    QVERIFY(f.dialogs.asked()[0].text.contains(QStringLiteral("„cimz.dat”")));
    // Typing into Text12 raises no further report.
    QTest::keyClicks(f.box("Text12"), "ki");
    QCOMPARE(errors(), 1);
    // An explicit list request reports again, even though the typing error was already shown.
    QTest::mouseClick(f.button("cmd_cimzett_keres"), Qt::LeftButton);
    QCOMPARE(errors(), 2);
    QTest::keyClick(f.box("Text11"), Qt::Key_A);
    QCOMPARE(errors(), 2);

    // Readable again, then unreadable once more: the next keystroke says so again.
    QVERIFY(QDir().rmdir("cimz.dat"));
    WorkDir::writeFile("cimz.dat", kovacsKissKovacs);
    // "kova" loses its last letter to become "kov", which the now readable book matches in
    // Kovács/1 and kovács/3.
    QTest::keyClick(f.box("Text11"), Qt::Key_Backspace);
    QCOMPARE(namesOf(f.list("List2")->rows()), (QStringList{"Kovács/1", "kovács/3"}));
    // Once a read has succeeded, making the file unreadable again must produce a fresh dialog on
    // the next key.
    QVERIFY(QFile::remove("cimz.dat") && QDir().mkdir("cimz.dat"));
    QTest::keyClick(f.box("Text11"), Qt::Key_A);
    QCOMPARE(errors(), 3);
}

void TestRecipientLookup::clearingKeepsTheSelection()
{
    Fixture f;
    QTest::keyClicks(f.box("Text11"), "ki");
    // Command3D2 blanks all five recipient boxes and moves focus to Text6, but keeps record 2
    // selected and the filtered list showing.
    QTest::mouseClick(f.button("Command3D2"), Qt::LeftButton);
    QCOMPARE(f.recipientBoxes(), QStringList(5, QString()));
    QCOMPARE(QApplication::focusWidget(), f.box("Text6"));
    QCOMPARE(f.window.state().recipient.recordNumber(), 2);
    QCOMPARE(namesOf(f.recipientList()->rows()), QStringList{"Kiss/2"});

    // Modify after clearing still writes over the record selected before.
    f.setRecipientBoxes({"Kiss", "", "Pécs"});
    f.dialogs.answer({Answer::Yes});
    QTest::mouseClick(f.button("cmd_cmodosit"), Qt::LeftButton);
    const QByteArray after = WorkDir::readFile("cimz.dat");
    // Only the bytes from offset 134 to 267 may change, to the rebuilt record; everything before
    // and after must match the original book byte for byte.
    QCOMPARE(after.mid(134, 134), addressRecordBytes({"Kiss", "", "Pécs"}));
    QCOMPARE(after.left(134) + after.mid(268),
             kovacsKissKovacs.left(134) + kovacsKissKovacs.mid(268));
}

QTEST_MAIN(TestRecipientLookup)
#include "test_recipientlookup.moc"
