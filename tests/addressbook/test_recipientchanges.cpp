/*
 * Exercises adding, modifying and deleting recipients through a fixture whose cimz.dat starts as
 * kovacsKissKovacs. Queued dialog answers drive each command. The tests then check the exact
 * questions and errors, the bytes left in the file, the boxes, the focus, the chosen record number
 * and the list. Records are 134 bytes, so offsets 134 and 268 begin the second and third records.
 * Further tests change the file behind the window, before or during a question, or take away write
 * permission, and check that nothing is written and the reason is reported.
 */
#include "addressbook/recipientfixture.h"
#include "support/unprivileged.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <cerrno>

using Answer = MessageBoxes::Answer;

// The recipient half of the main window: adding, modifying and deleting.
class TestRecipientChanges : public QObject {
    Q_OBJECT

private slots:
    void addByButtonAndByEnter_data();
    void addByButtonAndByEnter();
    void addByButtonRefusesWithoutNameOrTown();
    void modifyWritesOverTheSelectedRecord();
    void changeWithoutSelectionIsRefused_data();
    void changeWithoutSelectionIsRefused();
    void aRecordChangedMeanwhileIsNotWritten_data();
    void aRecordChangedMeanwhileIsNotWritten();
    void modifySelectsTheNameAfterTheQuestion();
    void pastedLinesAreStoredAsOneLine();
    void deleteRemovesTheSelectedRecord_data();
    void deleteRemovesTheSelectedRecord();
    void answeringNoChangesNothing_data();
    void answeringNoChangesNothing();
    void refusedWriteIsReportedAndChangesNothing();
    void aReadOnlyFolderIsNamedWhenADeleteNeedsIt();
};

void TestRecipientChanges::addByButtonAndByEnter_data()
{
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QByteArray>("record");
    // The 50-character name must be cut to 35 bytes, and the empty second field becomes 35 spaces.
    const QStringList full{QString(50, u'N'), "", "Győr", "Fő utca 1.", "9021"};
    const QByteArray fullRecord = QByteArray(35, 'N') + QByteArray(35, ' ') +
                                  QByteArray("Gy\xf5r").leftJustified(20) +
                                  QByteArray("F\xf5 utca 1.").leftJustified(40) + "9021";
    QTest::newRow("button") << false << full << fullRecord;
    QTest::newRow("Enter in Text10") << true << full << fullRecord;
    // Enter with every box empty still stores a blank 134-byte record, unlike the button, which
    // refuses a blank name or town.
    QTest::newRow("Enter with all boxes empty")
        << true << QStringList{"", "", "", "", ""} << QByteArray(134, ' ');
    // Spaces are kept as typed: " Kiss " padded to 70 fills the first two fields, and "pécs"
    // padded to 64 fills the town, street and postcode fields (20 + 40 + 4).
    QTest::newRow("spaces are stored unchanged")
        << true << QStringList{" Kiss ", "", "pécs", "", ""}
        << QByteArray(" Kiss ").leftJustified(70) + QByteArray("p\xe9\x63s").leftJustified(64);
}

void TestRecipientChanges::addByButtonAndByEnter()
{
    QFETCH(bool, byEnter);
    QFETCH(QStringList, boxes);
    QFETCH(QByteArray, record);
    Fixture f;
    // Typing "ki" in Text11 narrows the recipient list to the one matching record.
    QTest::keyClicks(f.box("Text11"), "ki");
    f.setRecipientBoxes(boxes);
    f.dialogs.answer({Answer::Yes});
    if (byEnter)
        QTest::keyClick(f.box("Text10"), Qt::Key_Return);
    else
        QTest::mouseClick(f.button("cmdCimzettFelvesz"), Qt::LeftButton);

    QCOMPARE(f.dialogs.asked().size(), 1);
    // The add question quotes the typed name uncut, even when it is longer than 35 characters.
    QCOMPARE(f.dialogs.asked()[0].text, "Biztos felveszi\n\r" + boxes[0] + " tételt ?");
    QCOMPARE(f.dialogs.asked()[0].title, QStringLiteral(" Felvétel az adatállományban !"));
    QCOMPARE(f.dialogs.asked()[0].icon, MessageBoxes::Icon::Question);
    // The new record is appended after the three existing ones.
    QCOMPARE(WorkDir::readFile("cimz.dat"), kovacsKissKovacs + record);
    // After adding, the boxes are cleared and focus returns to Text6, while the list keeps its
    // narrowed content.
    QCOMPARE(f.recipientBoxes(), QStringList(5, QString()));
    QCOMPARE(QApplication::focusWidget(), f.box("Text6"));
    QCOMPARE(f.window.state().recipient.recordNumber(), 2);
    QCOMPARE(namesOf(f.recipientList()->rows()), QStringList{"Kiss/2"});
}

void TestRecipientChanges::addByButtonRefusesWithoutNameOrTown()
{
    // A name or a town made only of spaces counts as missing, so the button refuses both cases.
    for (const QStringList &boxes : {QStringList{"  ", "", "Győr"}, QStringList{"Kiss", "", " "}}) {
        Fixture f;
        f.setRecipientBoxes(boxes);
        QTest::mouseClick(f.button("cmdCimzettFelvesz"), Qt::LeftButton);
        QCOMPARE(f.dialogs.asked().size(), 1);
        QCOMPARE(f.dialogs.asked()[0].text, QStringLiteral("Nincs címzett..."));
        QCOMPARE(f.dialogs.asked()[0].title, QStringLiteral("! H I B A ! "));
        // The error box shows no icon, unlike the question boxes.
        QCOMPARE(f.dialogs.asked()[0].icon, MessageBoxes::Icon::None);
        QCOMPARE(WorkDir::readFile("cimz.dat"), kovacsKissKovacs);
    }
}

void TestRecipientChanges::modifyWritesOverTheSelectedRecord()
{
    Fixture f;
    QTest::keyClicks(f.box("Text11"), "ki");
    // Only the town box changes; the other boxes keep the chosen record's text.
    f.box("Text8")->setText("Pécsvárad");
    f.dialogs.answer({Answer::Yes});
    QTest::mouseClick(f.button("cmd_cmodosit"), Qt::LeftButton);

    QCOMPARE(f.dialogs.asked().size(), 1);
    // The question names the record by its stored, padded name.
    QCOMPARE(f.dialogs.asked()[0].text, "Biztos módosítja\n\r" + padded("Kiss", 35) + " tételt ?");
    QCOMPARE(f.dialogs.asked()[0].title, QStringLiteral(" Módosítás az adatállományban !"));
    const QByteArray after = WorkDir::readFile("cimz.dat");
    QCOMPARE(after.size(), kovacsKissKovacs.size());
    // Only bytes 134 to 267, the second record, may change.
    QCOMPARE(after.left(134), kovacsKissKovacs.left(134));
    QCOMPARE(after.mid(134, 134), recordBytes("Kiss", "Pécsvárad"));
    QCOMPARE(after.mid(268), kovacsKissKovacs.mid(268));
    QCOMPARE(f.box("Text8")->text(), QStringLiteral("Pécsvárad"));
    // After a modify, focus returns to Text6, as it does after an add.
    QCOMPARE(QApplication::focusWidget(), f.box("Text6"));
}

void TestRecipientChanges::changeWithoutSelectionIsRefused_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("modify") << "cmd_cmodosit";
    QTest::newRow("delete") << "deleteAction";
}

void TestRecipientChanges::changeWithoutSelectionIsRefused()
{
    QFETCH(QString, command);
    Fixture f;
    // Filling the boxes chooses no record, so both commands are refused before any question.
    f.setRecipientBoxes({"Kiss", "", "Pécs"});
    f.run(command);
    QCOMPARE(f.dialogs.asked().size(), 1);
    QCOMPARE(f.dialogs.asked()[0].text, QStringLiteral(" Nincs kijelölés a címzettek listából"));
    QCOMPARE(f.dialogs.asked()[0].title, QStringLiteral("! H I B A ! "));
    QCOMPARE(WorkDir::readFile("cimz.dat"), kovacsKissKovacs);
}

void TestRecipientChanges::aRecordChangedMeanwhileIsNotWritten_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("behindTheWindow");
    QTest::addColumn<bool>("whileAsked");
    QTest::addColumn<QStringList>("messages");
    // changed rewrites the third record, and shrunk keeps only the first 268 bytes, the first two
    // records.
    const QByteArray changed = kovacsKissKovacs.left(268) + recordBytes("kovács", "Szeged", "6720");
    const QByteArray shrunk = kovacsKissKovacs.left(268);
    const auto stale = [](const QString &what) {
        return "A kijelölt tétel (a(z) „cimz.dat” fájl " + what +
               "), ezért a program nem írt a fájlba; a fájl nem változott.\nA lista frissült: "
               "válassza ki újra a címzettet.";
    };
    const QString modifyQuestion = "Biztos módosítja\n\r" + padded("kovács", 35) + " tételt ?";
    const QString deleteQuestion = "Biztos törli\n\r" + padded("kovács", 35) + " tételt ?";
    const QString changedWhat = QStringLiteral("3. tétele időközben megváltozott");
    const QString goneWhat = QStringLiteral("3. tétele időközben eltűnt a fájlból");
    // Modify is checked with the change made both before and during the question, and delete only
    // during it.
    for (const bool whileAsked : {false, true}) {
        const char *when = whileAsked ? "while asked" : "before";
        QTest::addRow("modify, the record changed %s", when)
            << "cmd_cmodosit" << changed << whileAsked
            << QStringList{modifyQuestion, stale(changedWhat)};
        QTest::addRow("modify, the file shrank %s", when)
            << "cmd_cmodosit" << shrunk << whileAsked
            << QStringList{modifyQuestion, stale(goneWhat)};
    }
    QTest::newRow("delete, the record changed while asked")
        << "deleteAction" << changed << true << QStringList{deleteQuestion, stale(changedWhat)};
    QTest::newRow("delete, the file shrank while asked")
        << "deleteAction" << shrunk << true << QStringList{deleteQuestion, stale(goneWhat)};
    // The highlighted line stands for a record that is gone: nothing is asked.
    QTest::newRow("delete, the file shrank before")
        << "deleteAction" << shrunk << false
        << QStringList{"A választott cím (a(z) „cimz.dat” fájl 3. tétele időközben eltűnt a "
                       "fájlból), ezért a program nem törölt semmit.\nA lista újra elkészült; "
                       "válassza ki újra a címet."};
}

void TestRecipientChanges::aRecordChangedMeanwhileIsNotWritten()
{
    QFETCH(QString, button);
    QFETCH(QByteArray, behindTheWindow);
    QFETCH(bool, whileAsked);
    QFETCH(QStringList, messages);
    Fixture f;
    QTest::keyClicks(f.box("Text11"), "ko");
    // The line is looked up by its row, because the list is sorted by name and does not follow
    // record order.
    f.clickLine("List2", static_cast<int>(f.recipientList()->rows().indexOf(
                             ListedAddress{3, padded("kovács", 35)})));
    QCOMPARE(f.window.state().recipient.recordNumber(), 3);
    // Another copy of the program changes the address book meanwhile.
    const auto changeBehindTheWindow = [&] {
        WorkDir::writeFile("cimz.dat", behindTheWindow);
    };
    if (whileAsked)
        f.dialogs.whileAsking(changeBehindTheWindow);
    else
        changeBehindTheWindow();
    f.box("Text8")->setText("Debrecen");
    f.dialogs.answer({Answer::Yes});
    f.run(button);

    QStringList asked;
    for (const auto &message : f.dialogs.asked())
        asked.append(message.text);
    QCOMPARE(asked, messages);
    QCOMPARE(f.dialogs.asked().last().title, QStringLiteral("! H I B A ! "));
    // The file holds exactly what the other copy wrote, so the refused command added nothing.
    QCOMPARE(WorkDir::readFile("cimz.dat"), behindTheWindow);
    if (button == "cmd_cmodosit")
        QCOMPARE(f.window.state().recipient.recordNumber(), 0);
    // The typed town stays in its box after the refusal.
    QCOMPARE(f.box("Text8")->text(), QStringLiteral("Debrecen"));
    // The list shows the file as it is now.
    QCOMPARE(f.recipientList()->lines().size(), behindTheWindow.size() > 268 ? 2 : 1);
}

void TestRecipientChanges::modifySelectsTheNameAfterTheQuestion()
{
    Fixture f;
    QTest::keyClicks(f.box("Text11"), "ki");
    // A real question box takes the activation; the focus comes back when the window is active
    // again, after the slot has moved it.
    QWidget questionBox;
    f.dialogs.whileAsking([&] {
        questionBox.show();
        questionBox.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&questionBox));
        questionBox.hide();
    });
    f.dialogs.answer({Answer::Yes});
    QTest::mouseClick(f.button("cmd_cmodosit"), Qt::LeftButton);
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    // Once the window is active again, Text6 has focus with its whole padded name selected.
    QCOMPARE(QApplication::focusWidget(), f.box("Text6"));
    QCOMPARE(f.box("Text6")->selectedText(), padded("Kiss", 35));
}

void TestRecipientChanges::pastedLinesAreStoredAsOneLine()
{
    Fixture f;
    QGuiApplication::clipboard()->setText(
        QStringLiteral("Kiss Béla\nDr. Nagy Ödön\n1122 Budapest"));
    f.box("Text6")->setFocus();
    // Ctrl+V pastes three lines into the one-line Text6 box.
    QTest::keyClick(f.box("Text6"), Qt::Key_V, Qt::ControlModifier);
    f.box("Text8")->setText(QStringLiteral("Budapest"));
    f.dialogs.answer({Answer::Yes});
    QTest::mouseClick(f.button("cmdCimzettFelvesz"), Qt::LeftButton);
    // Line breaks become spaces, so the three pasted lines make one name.
    QCOMPARE(WorkDir::readFile("cimz.dat").mid(kovacsKissKovacs.size()),
             addressRecordBytes({"Kiss Béla Dr. Nagy Ödön 1122 Budapest", {}, "Budapest"}));
}

void TestRecipientChanges::deleteRemovesTheSelectedRecord_data()
{
    QTest::addColumn<QByteArray>("book");
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QStringList>("listedAfter");
    const QByteArray kovacs = recordBytes("Kovács", "Győr");
    const QByteArray kiss = recordBytes("Kiss", "Pécs");
    const QByteArray kovacs3 = recordBytes("kovács", "Szeged");
    // The full list reads Kiss (2), Kovács (1), kovács (3).
    QTest::newRow("the first record")
        << kovacsKissKovacs << 1 << false << kiss + kovacs3 << QStringList{"Kiss/1", "kovács/2"};
    QTest::newRow("the middle record, by the Delete key")
        << kovacsKissKovacs << 0 << true << kovacs + kovacs3 << QStringList{"Kovács/1", "kovács/2"};
    QTest::newRow("the last record")
        << kovacsKissKovacs << 2 << false << kovacs + kiss << QStringList{"Kiss/2", "Kovács/1"};
    // Deleting the only record leaves an empty file and an empty list.
    QTest::newRow("the only record") << kiss << 0 << false << QByteArray() << QStringList{};
}

void TestRecipientChanges::deleteRemovesTheSelectedRecord()
{
    QFETCH(QByteArray, book);
    QFETCH(int, line);
    QFETCH(bool, byKey);
    QFETCH(QByteArray, after);
    QFETCH(QStringList, listedAfter);
    Fixture f(book);
    // Unusual permissions are set so the test can check that the rewritten file keeps them.
    QFile::setPermissions("cimz.dat", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    const QFile::Permissions permissions = QFile::permissions("cimz.dat");
    QTest::mouseClick(f.button("cmd_cimzett_keres"), Qt::LeftButton);
    f.clickLine("List2", line);
    // The box texts are saved so the question and the boxes after the delete can be compared with
    // them.
    const QStringList shown = f.recipientBoxes();
    f.dialogs.answer({Answer::Yes});
    if (byKey)
        QTest::keyClick(f.recipientList(), Qt::Key_Delete);
    else
        f.run("deleteAction");

    QCOMPARE(f.dialogs.asked().size(), 1);
    // The delete question quotes the name box exactly as the click filled it.
    QCOMPARE(f.dialogs.asked()[0].text, "Biztos törli\n\r" + shown[0] + " tételt ?");
    QCOMPARE(f.dialogs.asked()[0].title, QStringLiteral(" Törlés az adatállományból !"));
    QCOMPARE(f.dialogs.asked()[0].buttons, MessageBoxes::Buttons::YesNo);
    QCOMPARE(f.dialogs.asked()[0].icon, MessageBoxes::Icon::Question);
    QCOMPARE(WorkDir::readFile("cimz.dat"), after);
    QCOMPARE(QFile::permissions("cimz.dat"), permissions);
    // The boxes keep the deleted record's texts, but no record stays chosen.
    QCOMPARE(f.recipientBoxes(), shown);
    QCOMPARE(f.window.state().recipient.recordNumber(), 0);
    QCOMPARE(namesOf(f.recipientList()->rows()), listedAfter);
}

void TestRecipientChanges::answeringNoChangesNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("add") << "cmdCimzettFelvesz";
    QTest::newRow("modify") << "cmd_cmodosit";
    QTest::newRow("delete") << "deleteAction";
}

void TestRecipientChanges::answeringNoChangesNothing()
{
    QFETCH(QString, button);
    Fixture f;
    QTest::keyClicks(f.box("Text11"), "ki");
    f.setRecipientBoxes({"Új név", "", "Új város"});
    // Answering No must end each command after its one question, leaving the file and the typed
    // boxes as they were.
    f.dialogs.answer({Answer::No});
    f.run(button);
    QCOMPARE(f.dialogs.asked().size(), 1);
    QCOMPARE(WorkDir::readFile("cimz.dat"), kovacsKissKovacs);
    QCOMPARE(f.recipientBoxes(), (QStringList{"Új név", "", "Új város", "", ""}));
}

void TestRecipientChanges::refusedWriteIsReportedAndChangesNothing()
{
    Fixture f;
    // The file is read-only and the folder cannot be written to, so each command's write must
    // fail.
    QFile::setPermissions("cimz.dat", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QFile::setPermissions(f.dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                            QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    Unprivileged nobody;
    QTest::keyClicks(f.box("Text11"), "ki");
    f.clickLine("List2", 0);
    QCOMPARE(f.window.state().recipient.recordNumber(), 2);
    f.setRecipientBoxes({"Új név", "", "Új város"});
    for (const char *command : {"cmdCimzettFelvesz", "cmd_cmodosit", "deleteAction"}) {
        f.dialogs.clear();
        f.dialogs.answer({Answer::Yes});
        f.run(command);
        // Each command gives its question, then one error naming the file.
        QCOMPARE(f.dialogs.asked().size(), 2);
        QCOMPARE(f.dialogs.asked()[1].title, QStringLiteral("! H I B A ! "));
        QVERIFY(f.dialogs.asked()[1].text.contains(QStringLiteral("„cimz.dat”")));
        // Writing in place is refused by the system; a delete's new file by Qt, which names it.
        if (QByteArray(command) != "deleteAction")
            QVERIFY(f.dialogs.asked()[1].text.contains(qt_error_string(EACCES)));
        // A failed write leaves the typed boxes as they were.
        QCOMPARE(f.recipientBoxes(), (QStringList{"Új név", "", "Új város", "", ""}));
    }
    QCOMPARE(WorkDir::readFile("cimz.dat"), kovacsKissKovacs);
}

void TestRecipientChanges::aReadOnlyFolderIsNamedWhenADeleteNeedsIt()
{
    Fixture f;
    const QFile::Permissions everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                        QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    // The file itself can be written by anyone, and the mentes folder is writable too.
    QFile::setPermissions("cimz.dat", everyone);
    // The history folder takes the version; the data folder refuses the new file.
    QDir().mkdir("mentes");
    QFile::setPermissions("mentes", everyone | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    // Only the data folder lacks write permission, so just the replacement file cannot be created.
    QFile::setPermissions(f.dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                            QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    Unprivileged nobody;
    QTest::keyClicks(f.box("Text11"), "ki");
    f.clickLine("List2", 0);
    f.dialogs.answer({Answer::Yes});
    f.run("deleteAction");

    // The file could be written in place; the new one that replaces it could not be made.
    QCOMPARE(f.dialogs.asked().size(), 2);
    const QString error = f.dialogs.asked()[1].text;
    // The message must name the folder and the unchanged file, and it ends with the system's own
    // answer.
    QVERIFY2(error.startsWith("A(z) „" + f.dir.path() +
                              "” mappában nem hozható létre új fájl, ezért a(z) „cimz.dat” fájl "
                              "nem változott.\nA rendszer válasza: "),
             qPrintable(error));
    // Nothing was written, even though the file itself could have been written in place.
    QCOMPARE(WorkDir::readFile("cimz.dat"), kovacsKissKovacs);
}

QTEST_MAIN(TestRecipientChanges)
#include "test_recipientchanges.moc"
