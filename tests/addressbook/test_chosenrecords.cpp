/*
 * Drives the main window through a fixture and checks which stored records modify and delete touch
 * and what their questions say. Scripted dialogs record each question and return answers queued
 * before the command runs. Some tests rewrite cimz.dat before or during a question to check that a
 * stale record stops the write and rebuilds the list. The helpers gather the asked texts and build
 * address books of numbered names.
 */
#include "addressbook/recipientfixture.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include "addressbook/listedrecords.h"

using Answer = MessageBoxes::Answer;

namespace {

// Keeps only the message texts, in the order asked, so a whole sequence of questions compares as
// one list.
QStringList texts(const QList<ScriptedDialogs::Message> &asked)
{
    QStringList result;
    for (const ScriptedDialogs::Message &message : asked)
        result.append(message.text);
    return result;
}

// Builds count records in one town, named with two-digit numbers: count 3 gives "Név 01" to "Név
// 03". A count of zero gives an empty book.
QByteArray bookOf(int count)
{
    QByteArray book;
    for (int i = 1; i <= count; ++i)
        book += recordBytes(QStringLiteral("Név %1").arg(i, 2, 10, QChar(u'0')), "Győr");
    return book;
}

// The leading space belongs to the refusal text shown when no line is highlighted.
const QString noSelection = QStringLiteral(" Nincs kijelölés a címzettek listából");

} // namespace

// Which records modify and delete act on, and what their questions name: the stored records the
// list's highlighted lines and the chosen recipient stand for, never the boxes' text alone.
class TestChosenRecords : public QObject {
    Q_OBJECT

private slots:
    void modifyNamesTheStoredRecordAndTheNewData_data();
    void modifyNamesTheStoredRecordAndTheNewData();
    void deleteNamesTheStoredRecordNotTheBoxes();
    void deleteTakesEveryHighlightedLine_data();
    void deleteTakesEveryHighlightedLine();
    void deleteOfSeveralIsAllOrNone();
    void deleteWithoutAHighlightedLineIsRefused();
    void ctrlClickThatRemovesTheHighlightChoosesNothing();
    void aClickOnAStaleLineRemakesTheList();
    void screenReadersMeetTheLinesAndTheirHighlight();
};

void TestChosenRecords::modifyNamesTheStoredRecordAndTheNewData_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("question");
    const QString kovacs = padded("Kovács", 35);
    // The typed name differs from the stored one, so the question adds the new name and town after
    // the stored, padded name.
    QTest::newRow("another person after clearing")
        << QStringList{"Nagy Anna", "", "Győr"}
        << "Biztos módosítja\n\r" + kovacs + " tételt ?\n\rÚj adatok: Nagy Anna, Győr";
    // With the typed name equal to the stored one, the question ends at the stored name even
    // though the town changes.
    QTest::newRow("the same name, a new town")
        << QStringList{"Kovács", "", "Sopron"} << "Biztos módosítja\n\r" + kovacs + " tételt ?";
}

void TestChosenRecords::modifyNamesTheStoredRecordAndTheNewData()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, question);
    Fixture f;
    f.run("cmd_cimzett_keres");
    f.clickLine("List2", 1);
    QCOMPARE(f.window.state().recipient.recordNumber(), 1);
    f.run("Command3D2");
    f.setRecipientBoxes(typed);
    // Answers are queued before the command, because the scripted dialog replies as soon as it is
    // asked.
    f.dialogs.answer({Answer::Yes});
    f.run("cmd_cmodosit");

    QCOMPARE(texts(f.dialogs.asked()), QStringList{question});
    // Record 1 sits at offset 0, so the first 134 bytes must now hold the typed texts.
    QCOMPARE(WorkDir::readFile("cimz.dat").left(AddressRecord::size),
             addressRecordBytes({typed[0], typed[1], typed[2]}));
    // The list shows the record as it is now, so a batch from it finds what it lists.
    QCOMPARE(namesOf(f.recipientList()->rows()).contains(typed[0] + "/1"), true);
    f.dialogs.clear();
    // Reading every listed row back from the file must report no mismatch, so the list matches the
    // records as they now are.
    f.recipientList()->selectAll();
    const auto listed = f.recipientList()->selectedRows();
    QCOMPARE(ListedRecords::read("cimz.dat", listed).error(), std::nullopt);
}

void TestChosenRecords::deleteNamesTheStoredRecordNotTheBoxes()
{
    Fixture f;
    f.run("cmd_cimzett_keres");
    f.clickLine("List2", 1);
    f.run("Command3D2");
    f.setRecipientBoxes({"Nagy Anna", "", "Győr"});
    f.dialogs.answer({Answer::No});
    // The question names the stored record's padded name, not the text typed into the boxes.
    f.run("deleteAction");
    QCOMPARE(texts(f.dialogs.asked()),
             QStringList{"Biztos törli\n\r" + padded("Kovács", 35) + " tételt ?"});
}

void TestChosenRecords::deleteTakesEveryHighlightedLine_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("left");
    // Several records are named unpadded, one per line, and only the unhighlighted middle record
    // stays.
    QTest::newRow("two of three") << 3 << QList<int>{0, 2}
                                  << "Biztos törli a kijelölt 2 tételt ?\n\rNév 01\n\rNév 03"
                                  << QStringList{"Név 02/1"};
    QStringList first8;
    for (int i = 1; i <= 8; ++i)
        first8.append(QStringLiteral("Név %1").arg(i, 2, 10, QChar(u'0')));
    // Only the first eight names are listed, and the other 12 − 8 = 4 are counted at the end.
    QTest::newRow("twelve: eight named, four counted")
        << 12 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}
        << "Biztos törli a kijelölt 12 tételt ?\n\r" + first8.join("\n\r") + "\n\rés még 4"
        << QStringList{};
}

void TestChosenRecords::deleteTakesEveryHighlightedLine()
{
    QFETCH(int, records);
    QFETCH(QList<int>, lines);
    QFETCH(QString, question);
    QFETCH(QStringList, left);
    Fixture f(bookOf(records));
    f.run("cmd_cimzett_keres");
    for (const int line : lines)
        f.clickLine("List2", line, Qt::ControlModifier);
    f.dialogs.answer({Answer::Yes});
    QTest::keyClick(f.recipientList(), Qt::Key_Delete);

    QCOMPARE(texts(f.dialogs.asked()), QStringList{question});
    QCOMPARE(f.dialogs.asked()[0].title, QStringLiteral(" Törlés az adatállományból !"));
    QCOMPARE(namesOf(f.recipientList()->rows()), left);
    // The file shrinks by one record size for each record removed.
    QCOMPARE(WorkDir::readFile("cimz.dat").size(), left.size() * AddressRecord::size);
    // After a delete, no recipient stays chosen.
    QCOMPARE(f.window.state().recipient.recordNumber(), 0);
}

void TestChosenRecords::deleteOfSeveralIsAllOrNone()
{
    const QByteArray book = bookOf(3);
    Fixture f(book);
    f.run("cmd_cimzett_keres");
    for (const int line : {0, 1, 2})
        f.clickLine("List2", line, Qt::ControlModifier);
    // Another copy changes the last of them while the question is open.
    QByteArray changed = book;
    // The third record starts at 2 × 134 = 268 bytes, and only its town changes.
    changed.replace(2 * AddressRecord::size, AddressRecord::size, recordBytes("Név 03", "Pécs"));
    // The change runs while the question is shown, after the list was read but before anything is
    // written.
    f.dialogs.whileAsking([&] { WorkDir::writeFile("cimz.dat", changed); });
    f.dialogs.answer({Answer::Yes});
    f.run("deleteAction");

    QCOMPARE(f.dialogs.asked().size(), 2);
    QVERIFY(f.dialogs.asked()[1].text.contains("3. tétele időközben megváltozott"));
    // The file matches the other copy's version, so the two unchanged records were not deleted
    // either.
    QCOMPARE(WorkDir::readFile("cimz.dat"), changed);
}

void TestChosenRecords::deleteWithoutAHighlightedLineIsRefused()
{
    Fixture f;
    f.run("cmd_cimzett_keres");
    // The boxes show the last listed person, yet no line is highlighted.
    QCOMPARE(f.window.state().recipient.recordNumber(), 3);
    QVERIFY(f.recipientList()->selectedRows().isEmpty());
    f.recipientList()->setFocus();
    QTest::keyClick(f.recipientList(), Qt::Key_Delete);
    // The Delete key and the delete command are refused one after the other, so the refusal
    // appears twice.
    f.run("deleteAction");
    QCOMPARE(texts(f.dialogs.asked()), (QStringList{noSelection, noSelection}));
    QCOMPARE(WorkDir::readFile("cimz.dat"), kovacsKissKovacs);
}

void TestChosenRecords::ctrlClickThatRemovesTheHighlightChoosesNothing()
{
    Fixture f;
    f.run("cmd_cimzett_keres");
    f.clickLine("List2", 0);
    QCOMPARE(f.window.state().recipient.recordNumber(), 2);
    // The line added by control-click becomes the chosen recipient.
    f.clickLine("List2", 1, Qt::ControlModifier);
    QCOMPARE(f.window.state().recipient.recordNumber(), 1);
    // Kiss loses its highlight: Kovács stays the chosen one, in the boxes too.
    f.clickLine("List2", 0, Qt::ControlModifier);
    QCOMPARE(f.window.state().recipient.recordNumber(), 1);
    QCOMPARE(f.recipientBoxes().first(), padded("Kovács", 35));
    QCOMPARE(namesOf(f.recipientList()->selectedRows()), QStringList{"Kovács/1"});
}

void TestChosenRecords::aClickOnAStaleLineRemakesTheList()
{
    Fixture f;
    f.run("cmd_cimzett_keres");
    f.run("Command3D2");
    // Another copy deletes record 1 (Kovács): Kiss and kovács move up.
    WorkDir::writeFile("cimz.dat", kovacsKissKovacs.mid(AddressRecord::size));
    f.clickLine("List2", 1);

    QCOMPARE(texts(f.dialogs.asked()),
             QStringList{"A választott cím (a(z) „cimz.dat” fájl 1. tétele időközben "
                         "megváltozott), ezért a program nem töltötte be.\nA lista újra "
                         "elkészült; válassza ki újra a címet."});
    // All five boxes are left empty instead of showing the changed record.
    QCOMPARE(f.recipientBoxes(), (QStringList{"", "", "", "", ""}));
    // The rebuilt list numbers the records by their new positions in the shortened file.
    QCOMPARE(namesOf(f.recipientList()->rows()), (QStringList{"Kiss/1", "kovács/2"}));
}

void TestChosenRecords::screenReadersMeetTheLinesAndTheirHighlight()
{
    Fixture f;
    f.run("cmd_cimzett_keres");
    f.clickLine("List2", 0);
    f.clickLine("List2", 2, Qt::ControlModifier);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(f.recipientList());
    QCOMPARE(list->role(), QAccessible::List);
    // The recipient list lets several lines be highlighted at once.
    QVERIFY(list->state().multiSelectable);
    QCOMPARE(list->childCount(), 3);
    QStringList names;
    QList<bool> selected;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface *line = list->child(i);
        QCOMPARE(line->role(), QAccessible::ListItem);
        // Each line's index and parent must agree with its place in the list.
        QCOMPARE(list->indexOfChild(line), i);
        QCOMPARE(line->parent(), list);
        names.append(line->text(QAccessible::Name));
        selected.append(line->state().selected);
    }
    // The lines read as the list shows them, the padded name and the record number.
    QCOMPARE(names, f.recipientList()->lines());
    QCOMPARE(selected, (QList<bool>{true, false, true}));
    // Focus follows the last clicked line.
    QCOMPARE(list->focusChild(), list->child(2));
    // The sender list takes one line at a time.
    QVERIFY(!QAccessible::queryAccessibleInterface(f.list("List1"))->state().multiSelectable);
    // A list made anew gives lines of the new rows.
    QTest::keyClicks(f.box("Text11"), "ki");
    // Typing "ki" in Text11 narrows the list to one line, and the same interface object reports
    // it.
    QCOMPARE(list->childCount(), 1);
    QCOMPARE(list->child(0)->text(QAccessible::Name), f.recipientList()->lines().first());
}

QTEST_MAIN(TestChosenRecords)
#include "test_chosenrecords.moc"
