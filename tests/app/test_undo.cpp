/*
 * Drives a whole main window through the recipient fixture, making address-book changes with its
 * named commands, then checks the undo action's text and enabled state, the question asked before
 * undoing, and the bytes of cimz.dat before and after. Each test builds its own Fixture. The
 * scripted dialogs get their answers before the command that asks, because the question comes up
 * inside that call. A second MainWindow opened on the same folder still offers the last change, so
 * the undo history outlives the window that made it.
 */
#include "addressbook/recipientfixture.h"
#include "app/dimensionsdialog.h"
#include "app/versionsdialog.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

using Answer = MessageBoxes::Answer;

namespace {

// The exact title every undo question must carry, compared character for character, including the
// leading space and the closing exclamation mark.
const QString undoTitle = QStringLiteral(" Visszavonás az adatállományban !");

} // namespace

// The "Címtár" menu's way back, as the user meets it: the undo command named by the change it
// takes back, Ctrl+Z outside the text boxes, the question before it, and the list of earlier
// versions.
class TestUndo : public QObject {
    Q_OBJECT

private slots:
    void undoIsNamedByTheNewestChange();
    void ctrlZUndoesTypingInABoxAndTheChangeElsewhere();
    void noLeavesTheFileAsItIs();
    void undoOutlivesTheWindow();
    void undoOfTheOffsetsShowsThemAgain();
    void aVersionIsRestoredFromTheListAndTheRestoreUndone();

private:
    // Looks the action up by object name on each call, so a test reads its current text after each
    // change; findChild gives null when no child has that name.
    static QAction *undoAction(const Fixture &f)
    {
        return f.window.findChild<QAction *>("undoAction");
    }
    static void deleteFirstLine(Fixture &f);
};

// Lists the recipients, selects row 0 of List2 and queues Yes for the delete confirmation. In this
// fixture row 0 is Kiss, which is why the undo text later reads "törlés (Kiss)".
void TestUndo::deleteFirstLine(Fixture &f)
{
    f.run("cmd_cimzett_keres");
    f.clickLine("List2", 0);
    f.dialogs.answer({Answer::Yes});
    f.run("deleteAction");
}

void TestUndo::undoIsNamedByTheNewestChange()
{
    Fixture f;
    // Before any change the action carries only its bare caption and is disabled.
    QCOMPARE(undoAction(f)->text(), "&Visszavonás");
    QVERIFY(!undoAction(f)->isEnabled());

    deleteFirstLine(f);
    // QTRY_COMPARE keeps running the event loop until the text matches or times out, so an update
    // that arrives later through the event loop is still seen.
    QTRY_COMPARE(undoAction(f)->text(), "&Visszavonás: törlés (Kiss)");
    QVERIFY(undoAction(f)->isEnabled());

    // The name contains an ampersand; the menu text must show it doubled so it is not taken as a
    // shortcut marker.
    f.setRecipientBoxes({"Nagy & Fia", "", "Eger"});
    f.dialogs.answer({Answer::Yes});
    f.run("cmdCimzettFelvesz");
    // The menu shows the name as it is, not an ampersand taken for a shortcut.
    QTRY_COMPARE(undoAction(f)->text(), "&Visszavonás: felvétel (Nagy && Fia)");
}

void TestUndo::ctrlZUndoesTypingInABoxAndTheChangeElsewhere()
{
    Fixture f;
    deleteFirstLine(f);
    QTRY_VERIFY(undoAction(f)->isEnabled());
    const QByteArray afterDelete = WorkDir::readFile("cimz.dat");

    QLineEdit *name = f.box("Text6");
    name->clear();
    name->setFocus();
    QTest::keyClicks(name, "Szabo");
    // Counts the questions asked so far, so the checks below see only the questions that Ctrl+Z
    // raises.
    const qsizetype asked = f.dialogs.asked().size();
    // Ctrl+Z in a line edit undoes the box's own typing: the text goes back to empty, no question
    // is asked and cimz.dat keeps its post-delete bytes.
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(name->text(), QString());
    QCOMPARE(f.dialogs.asked().size(), asked);
    QCOMPARE(WorkDir::readFile("cimz.dat"), afterDelete);

    f.recipientList()->setFocus();
    f.dialogs.answer({Answer::Yes});
    // With the focus on the list instead, Ctrl+Z reaches the book's undo, which asks exactly one
    // question, answered Yes above.
    QTest::keyClick(f.recipientList(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.dialogs.asked().size(), asked + 1);
    const ScriptedDialogs::Message question = f.dialogs.asked().last();
    QCOMPARE(question.title, undoTitle);
    // The question names the change and both sizes of the file: 3 addresses before the delete, and
    // 2 now, the delete having removed one of the three.
    QCOMPARE(question.text, "Visszavonja ezt a változást: törlés (Kiss)?\nA(z) „cimz.dat” fájl "
                            "visszakapja a változás előtti tartalmát (3 cím); a mostani "
                            "tartalma (2 cím) megmarad a korábbi változatok között.");
    // kovacsKissKovacs is the fixture's starting content, so the undo restores the file byte for
    // byte.
    QCOMPARE(WorkDir::readFile("cimz.dat"), kovacsKissKovacs);
    // The lists show the book as it is again.
    QCOMPARE(namesOf(f.recipientList()->rows()), (QStringList{"Kiss/2", "Kovács/1", "kovács/3"}));
    // Only one change was made in this test, so once it is undone nothing is left to undo and the
    // action is disabled.
    QTRY_VERIFY(!undoAction(f)->isEnabled());
}

void TestUndo::noLeavesTheFileAsItIs()
{
    Fixture f;
    deleteFirstLine(f);
    const QByteArray afterDelete = WorkDir::readFile("cimz.dat");
    QTRY_VERIFY(undoAction(f)->isEnabled());
    // Answering No must leave the post-delete bytes in place and keep the change available to
    // undo.
    f.dialogs.answer({Answer::No});
    undoAction(f)->trigger();
    QCOMPARE(f.dialogs.asked().last().title, undoTitle);
    QCOMPARE(WorkDir::readFile("cimz.dat"), afterDelete);
    QVERIFY(undoAction(f)->isEnabled());
}

void TestUndo::undoOutlivesTheWindow()
{
    Fixture f;
    deleteFirstLine(f);
    // The program starts again on the same folder.
    ScriptedDialogs dialogs;
    // A new window with its own scripted dialogs, opened while f still exists, finds the delete in
    // the undo history and takes it back.
    MainWindow again(dialogs.all());
    auto *undo = again.findChild<QAction *>("undoAction");
    QCOMPARE(undo->text(), "&Visszavonás: törlés (Kiss)");
    dialogs.answer({Answer::Yes});
    undo->trigger();
    QCOMPARE(WorkDir::readFile("cimz.dat"), kovacsKissKovacs);
}

void TestUndo::undoOfTheOffsetsShowsThemAgain()
{
    Fixture f;
    const EnvelopeOffsets before = f.window.state().offsets;
    // Image1_0 opens the dialog for envelope type 1; all four boxes get 7 and OK stores them.
    f.clickPicture("Image1_0", [](DimensionsDialog *dialog) {
        for (int i = 0; i < 4; ++i)
            dialog->findChild<QLineEdit *>(QStringLiteral("Text1_%1").arg(i))->setText("7");
        dialog->findChild<QPushButton *>("cmd_ok")->click();
    });
    f.option(0)->click();
    QVERIFY(f.window.state().offsets != before);
    // The undo text names the offset change and the envelope it belongs to.
    QTRY_COMPARE(undoAction(f)->text(), "&Visszavonás: borítékméretek (1. boríték)");

    f.dialogs.answer({Answer::Yes});
    undoAction(f)->trigger();
    // For tamrelo.dat the question mentions no address counts, unlike the cimz.dat question.
    QVERIFY(f.dialogs.asked().last().text.contains("„tamrelo.dat” fájl visszakapja a változás "
                                                   "előtti tartalmát; a mostani tartalma "
                                                   "megmarad"));
    // After the undo the window's offsets equal those it had before the dialog, not just the file
    // bytes.
    QVERIFY(f.window.state().offsets == before);
}

void TestUndo::aVersionIsRestoredFromTheListAndTheRestoreUndone()
{
    Fixture f;
    // Adding a fourth address makes a saved version that holds the earlier 3-address content.
    f.setRecipientBoxes({"Új Név", "", "Eger"});
    f.dialogs.answer({Answer::Yes});
    f.run("cmdCimzettFelvesz");
    const QByteArray afterAdd = WorkDir::readFile("cimz.dat");
    f.run("cmd_cimzett_keres");
    QCOMPARE(f.recipientList()->rows().size(), 4);

    QStringList shown;
    // The zero-delay timer fires once events are processed, which happens inside the modal loop
    // that versionsAction starts. It can therefore read the open VersionsDialog, copy the cells of
    // its first row and click restore before the dialog returns.
    QTimer::singleShot(0, &f.window, [&shown] {
        auto *dialog = qobject_cast<VersionsDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        const QTreeWidgetItem *row =
            dialog->findChild<QTreeWidget *>("versionList")->topLevelItem(0);
        for (int column = 0; column < row->columnCount(); ++column)
            shown.append(row->text(column));
        dialog->findChild<QPushButton *>("restoreButton")->click();
    });
    // This Yes answers the restore confirmation asked after the restore button is clicked.
    f.dialogs.answer({Answer::Yes});
    f.run("versionsAction");

    QCOMPARE(shown.size(), 5);
    // The first row has five columns; columns 1 to 3 hold the file name, the reason it was saved
    // and the address count. Column 0 is the save time, which both the question and the undo text
    // repeat.
    QCOMPARE(shown.mid(1, 3), (QStringList{"cimz.dat", "felvétel (Új Név)", "3"}));
    QCOMPARE(f.dialogs.asked().last().title, " Visszaállítás az adatállományban !");
    QVERIFY2(f.dialogs.asked().last().text.startsWith(
                 "Visszaállítja a(z) „cimz.dat” fájlt a(z) " + shown[0] +
                 "-kor mentett változatra (3 cím)?\nA mentés oka: felvétel (Új Név).\nA fájl "
                 "mostani tartalma (4 cím) előbb a korábbi változatok közé kerül"),
             qPrintable(f.dialogs.asked().last().text));
    // The restore brings back the 3-address content and the list shows 3 rows again.
    QCOMPARE(WorkDir::readFile("cimz.dat"), kovacsKissKovacs);
    QCOMPARE(f.recipientList()->rows().size(), 3);

    // A restore is itself a change that can be undone; undoing it brings back the 4-address file
    // written by the add.
    QTRY_COMPARE(undoAction(f)->text(), "&Visszavonás: visszaállítás (" + shown[0] + ")");
    f.dialogs.answer({Answer::Yes});
    undoAction(f)->trigger();
    QCOMPARE(WorkDir::readFile("cimz.dat"), afterAdd);
}

QTEST_MAIN(TestUndo)
#include "test_undo.moc"
