/*
 * Runs the main window through its fixture and checks what it does. The slots cover what start-up
 * reads from or creates in tamrelo.dat, and how Enter, Tab and focus move between the address
 * boxes and select text in them. They also cover how pasted line breaks become spaces, what the
 * two clear buttons and the three envelope options do, and the exit question. The rest cover the
 * menu bar, the tab chain, and each checked control's font and fixed geometry. Every slot builds
 * its own window, so no state carries between slots. Each data-driven slot takes its rows from the
 * matching _data slot, and its QFETCH names must repeat that slot's column names.
 */
#include "support/testbytes.h"
#include "support/windowfixture.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// The sender boxes then the recipient boxes, in that order from the list concatenation; Text11 and
// Text12 are not included and are added by hand where a test needs them.
const QStringList addressBoxes = senderBoxNames + recipientBoxNames;

} // namespace

// The main window's start-up, field movement, clearing, envelope type choice and exit.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void startUpLeavesAddressBoxesEmptyAndLoadsType1();
    void startUpCreatesMissingSettingsFile();
    void unreadableSettingsAreReportedAndZeroUsed();
    // QtTest pairs each name_data slot with the slot of the same name and runs that slot once per
    // row added.
    void enterMovesFocus_data();
    void enterMovesFocus();
    void focusSelectsWholeRecipientText_data();
    void focusSelectsWholeRecipientText();
    void senderBoxesNeverSelectOnFocus_data();
    void senderBoxesNeverSelectOnFocus();
    void everyBoxHoldsOneLine_data();
    void everyBoxHoldsOneLine();
    void clearButtonsEmptyTheirHalf_data();
    void clearButtonsEmptyTheirHalf();
    void optionLoadsItsGroupAfresh_data();
    void optionLoadsItsGroupAfresh();
    void exitQuestion();
    void menusToTheRightOfKilepes();
    void tabOrderFollowsTheTable();
    void controlsCarryTheirFonts_data();
    void controlsCarryTheirFonts();
    void controlsSitAtTheirPlaces_data();
    void controlsSitAtTheirPlaces();
};

void TestMainWindow::startUpLeavesAddressBoxesEmptyAndLoadsType1()
{
    // Twelve values in three groups of four, all different, so comparing the offsets with 11 to 14
    // proves start-up loaded the first group, type 1's, and not another.
    WindowFixture f({{"tamrelo.dat",
                      TestBytes::littleEndian({11, 12, 13, 14, 21, 22, 23, 24, 31, 32, 33, 34})}});
    for (const QString &name : addressBoxes)
        QVERIFY2(f.box(name)->text().isEmpty(), qPrintable(name));
    QCOMPARE(f.window.state().envelopeType, 1);
    QCOMPARE(f.window.state().offsets, (EnvelopeOffsets{11, 12, 13, 14}));
    QCOMPARE(f.window.state().recipient.recordNumber(), 0);
    QVERIFY(f.option(0)->isChecked());
    QCOMPARE(f.window.objectName(), QStringLiteral("tamrelo"));
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Tamrelo program"));
    // A readable settings file must not lead to any message box.
    QVERIFY(f.dialogs.asked().isEmpty());
    // The central widget's size is compared only after show(), on the window as it is displayed.
    f.show();
    QCOMPARE(f.window.centralWidget()->size(), QSize(578, 391));
}

void TestMainWindow::startUpCreatesMissingSettingsFile()
{
    // No files are handed to the fixture, so start-up must create tamrelo.dat itself, leave it
    // empty and use zero offsets, all without asking anything.
    WindowFixture f;
    QVERIFY(QFile::exists(QStringLiteral("tamrelo.dat")));
    QCOMPARE(QFileInfo(QStringLiteral("tamrelo.dat")).size(), 0);
    QCOMPARE(f.window.state().offsets, EnvelopeOffsets{});
    QVERIFY(f.dialogs.asked().isEmpty());
}

void TestMainWindow::unreadableSettingsAreReportedAndZeroUsed()
{
    WorkDir dir;
    // A directory with the settings file's name cannot be opened as a file, which forces the
    // read-failure path.
    QVERIFY(QDir().mkdir(QStringLiteral("tamrelo.dat")));
    ScriptedDialogs dialogs;
    // The error is expected during construction itself: nothing is shown or clicked before
    // dialogs.asked() is checked.
    MainWindow window(dialogs.all());
    QCOMPARE(dialogs.asked().size(), 1);
    QCOMPARE(dialogs.asked()[0].title, QStringLiteral("! H I B A ! "));
    QCOMPARE(dialogs.asked()[0].buttons, MessageBoxes::Buttons::Ok);
    QVERIFY(dialogs.asked()[0].text.contains(QStringLiteral("tamrelo.dat")));
    // After the failure the offsets fall back to zero, type 1 stays chosen, and the directory is
    // left in place rather than replaced by a file.
    QCOMPARE(window.state().offsets, EnvelopeOffsets{});
    QCOMPARE(window.state().envelopeType, 1);
    QVERIFY(QFileInfo(QStringLiteral("tamrelo.dat")).isDir());
}

// Enter moves one box down within each half; in Text4 it leaves focus where it is, and the
// recipient rows run from Text6 to Text10.
void TestMainWindow::enterMovesFocus_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("Text1") << "Text1"
                           << "Text2";
    QTest::newRow("Text2") << "Text2"
                           << "Text3";
    QTest::newRow("Text3") << "Text3"
                           << "Text4";
    QTest::newRow("Text4 stays") << "Text4"
                                 << "Text4";
    QTest::newRow("Text6") << "Text6"
                           << "Text7";
    QTest::newRow("Text7") << "Text7"
                           << "Text8";
    QTest::newRow("Text8") << "Text8"
                           << "Text9";
    QTest::newRow("Text9") << "Text9"
                           << "Text10";
}

void TestMainWindow::enterMovesFocus()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    WindowFixture f;
    // The window is shown first, since focus only lands on widgets of a visible window.
    f.show();
    f.box(from)->setFocus();
    QTest::keyClick(f.box(from), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.box(to));
    QVERIFY(f.dialogs.asked().isEmpty());
}

// One row per address box, expecting a selection only for recipient boxes, so senders must select
// nothing on focus.
void TestMainWindow::focusSelectsWholeRecipientText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("selects");
    for (const QString &name : addressBoxes)
        QTest::newRow(qPrintable(name)) << name << recipientBoxNames.contains(name);
}

void TestMainWindow::focusSelectsWholeRecipientText()
{
    QFETCH(QString, name);
    QFETCH(bool, selects);
    WindowFixture f;
    f.show();
    QLineEdit *edit = f.box(name);
    // The trailing spaces make the comparison prove the whole text is selected, padding included,
    // not a trimmed part.
    edit->setText(QStringLiteral("Győr  "));
    edit->deselect();
    // The text is deselected and focus is parked on the print button first, so any selection seen
    // afterwards comes from the focus-in alone.
    f.button(QStringLiteral("cmd_nyomtat"))->setFocus();
    edit->setFocus();
    QCOMPARE(edit->selectedText(), selects ? QStringLiteral("Győr  ") : QString());
}

// "typed" is the box's text after one X key with the cursor first set to 0. Where the text is
// selected, X replaces it, as for Text7 giving "x". Tab or Shift+Tab into a sender box gives "Kiss
// utca 2.x", so the cursor went to the end without selecting. Enter into Text2 gives "xKiss utca
// 2.", so the cursor stayed at 0.
void TestMainWindow::senderBoxesNeverSelectOnFocus_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("typed");
    QTest::newRow("Tab into Text2") << "Text1" << int(Qt::Key_Tab) << "Text2"
                                    << "Kiss utca 2.x";
    QTest::newRow("Shift+Tab into Text2") << "Text3" << int(Qt::Key_Backtab) << "Text2"
                                          << "Kiss utca 2.x";
    QTest::newRow("Tab into Text4") << "Text3" << int(Qt::Key_Tab) << "Text4"
                                    << "Kiss utca 2.x";
    QTest::newRow("Enter into Text2") << "Text1" << int(Qt::Key_Return) << "Text2"
                                      << "xKiss utca 2.";
    QTest::newRow("Tab into Text7 selects") << "Text6" << int(Qt::Key_Tab) << "Text7"
                                            << "x";
}

void TestMainWindow::senderBoxesNeverSelectOnFocus()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    QFETCH(QString, typed);
    WindowFixture f;
    f.show();
    f.box(to)->setText(QStringLiteral("Kiss utca 2."));
    f.box(to)->setCursorPosition(0);
    f.box(from)->setFocus();
    // The key goes to whichever widget has focus; Backtab is sent with Shift held, as a keyboard
    // produces it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                    key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(QApplication::focusWidget(), f.box(to));
    QTest::keyClick(f.box(to), Qt::Key_X);
    QCOMPARE(f.box(to)->text(), typed);
}

void TestMainWindow::everyBoxHoldsOneLine_data()
{
    QTest::addColumn<QString>("name");
    // Text11 and Text12 are added, since they must also keep to one line.
    for (const QString &name : addressBoxes + QStringList{"Text11", "Text12"})
        QTest::newRow(qPrintable(name)) << name;
}

void TestMainWindow::everyBoxHoldsOneLine()
{
    QFETCH(QString, name);
    WindowFixture f;
    f.show();
    // The clipboard mixes \n, \r\n, a tab and a control character; the expected text shows each
    // becomes exactly one space, so \r\n yields one space, not two.
    QGuiApplication::clipboard()->setText(
        QStringLiteral("Kiss Béla\nDr. Nagy Ödön\r\n1122\tBudapest\x01"));
    f.box(name)->setFocus();
    QTest::keyClick(f.box(name), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.box(name)->text(), QStringLiteral("Kiss Béla Dr. Nagy Ödön 1122 Budapest "));
    // setText is checked too, so flattening applies to text set by code, not only to pasting.
    f.box(name)->setText(QStringLiteral("a\nb"));
    QCOMPARE(f.box(name)->text(), QStringLiteral("a b"));
}

void TestMainWindow::clearButtonsEmptyTheirHalf_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("emptied");
    // Command3D1 must empty only the sender boxes and Command3D2 only the recipient boxes.
    QTest::newRow("sender") << "Command3D1" << senderBoxNames;
    QTest::newRow("recipient") << "Command3D2" << recipientBoxNames;
}

void TestMainWindow::clearButtonsEmptyTheirHalf()
{
    QFETCH(QString, button);
    QFETCH(QStringList, emptied);
    WindowFixture f;
    f.show();
    const QStringList allBoxes = addressBoxes + QStringList{"Text11", "Text12"};
    // Each box holds its own name, so a box the button must leave alone is recognisable in the
    // comparison.
    for (const QString &name : allBoxes)
        f.box(name)->setText(name);
    QTest::mouseClick(f.button(button), Qt::LeftButton);
    for (const QString &name : allBoxes)
        QCOMPARE(f.box(name)->text(), emptied.contains(name) ? QString() : name);
    // Focus then goes to the first box of the emptied half, the first name in its list.
    QCOMPARE(QApplication::focusWidget(), f.box(emptied.first()));
}

void TestMainWindow::optionLoadsItsGroupAfresh_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<EnvelopeOffsets>("offsets");
    // The file is written as three groups of four values, and option index n must load group n.
    // For example, option 2 reads the ninth to twelfth values, -1, 302, 303 and 304; the -1 shows
    // they are read as signed.
    QTest::newRow("Option1(0)") << 0 << EnvelopeOffsets{101, 102, 103, 104};
    QTest::newRow("Option1(1)") << 1 << EnvelopeOffsets{201, 202, 203, 204};
    QTest::newRow("Option1(2)") << 2 << EnvelopeOffsets{-1, 302, 303, 304};
}

void TestMainWindow::optionLoadsItsGroupAfresh()
{
    QFETCH(int, index);
    QFETCH(EnvelopeOffsets, offsets);
    WindowFixture f;
    f.show();
    // Written after start-up: the choice must read the file again.
    WorkDir::writeFile(
        QStringLiteral("tamrelo.dat"),
        TestBytes::littleEndian({101, 102, 103, 104, 201, 202, 203, 204, -1, 302, 303, 304}));
    // click() is used so the option's own click handling runs; the envelope type expected is the
    // index plus one.
    f.option(index)->click();
    QVERIFY(f.option(index)->isChecked());
    QCOMPARE(f.window.state().envelopeType, index + 1);
    QCOMPARE(f.window.state().offsets, offsets);
}

void TestMainWindow::exitQuestion()
{
    WindowFixture f;
    f.show();
    // A recipient box gets text so that a No answer can be shown to leave the form untouched.
    f.box(QStringLiteral("Text6"))->setText(QStringLiteral("Kiss Péter"));
    QCOMPARE(f.exitItem()->text(), QStringLiteral("&Kilépés"));
    // The exit entry is a top-level action with no submenu, so triggering it asks at once.
    QVERIFY(f.exitItem()->menu() == nullptr);

    // With No as the scripted reply, exactly one Yes/No question is asked and the window stays
    // open.
    f.dialogs.answer({MessageBoxes::Answer::No});
    f.exitItem()->trigger();
    QCOMPARE(f.dialogs.asked().size(), 1);
    QCOMPARE(f.dialogs.asked()[0].text, QStringLiteral("Biztos befejezi a munkát ?"));
    QCOMPARE(f.dialogs.asked()[0].title, QStringLiteral(" Kilépés a programból"));
    QCOMPARE(f.dialogs.asked()[0].buttons, MessageBoxes::Buttons::YesNo);
    QCOMPARE(f.dialogs.asked()[0].icon, MessageBoxes::Icon::Question);
    QVERIFY(f.window.isVisible());
    QCOMPARE(f.box(QStringLiteral("Text6"))->text(), QStringLiteral("Kiss Péter"));

    // Yes as the reply must hide the window.
    f.dialogs.answer({MessageBoxes::Answer::Yes});
    f.exitItem()->trigger();
    QVERIFY(!f.window.isVisible());
}

void TestMainWindow::menusToTheRightOfKilepes()
{
    WindowFixture f;
    QStringList menus;
    // Each top-level entry becomes one string: its title, then each item as text|shortcut, joined
    // by semicolons; separators have neither, so they appear as a bare |.
    for (QAction *top : f.window.menuBar()->actions()) {
        QStringList entry{top->text()};
        if (top->menu()) {
            for (QAction *item : top->menu()->actions())
                entry.append(item->text() + u'|' + item->shortcut().toString());
        }
        menus.append(entry.join(u';'));
    }
    QCOMPARE(menus,
             (QStringList{"&Kilépés",
                          "&Boríték;&Előnézet...|Ctrl+Shift+E;&Próbanyomat sima "
                          "papírra...|;&Borítékok a kijelölt címzetteknek...|Ctrl+Shift+P;"
                          "&Várakozó borítékok nyomtatása...|;|;&Nyomtatók és borítékok...|",
                          "Cí&mkék;Címkék a &kijelölt címzetteknek...|;"
                          "Címkék a &teljes címjegyzékből...|;&Feladócímkék...|",
                          "&Címtár;&Visszavonás|Ctrl+Z;&Korábbi változatok...|;|;&Törlés...|Del;|;"
                          "&Importálás...|;&Exportálás...|;|;"
                          "&Címjegyzék ellenőrzése...|;Ismétlődő címek kere&sése...|",
                          "&Súgó;&Névjegy...|"}));
    // The exit action must be the menu bar's first action, so every menu sits to its right.
    QCOMPARE(f.window.menuBar()->actions().first(), f.exitItem());
}

void TestMainWindow::tabOrderFollowsTheTable()
{
    WindowFixture f;
    const QStringList expected{"Text1",
                               "Text2",
                               "Text3",
                               "Text4",
                               "List1",
                               "Text6",
                               "Text7",
                               "Text8",
                               "Text9",
                               "Text10",
                               "List2",
                               "cmd_konvert",
                               "cmd_cimzett_keres",
                               "cmd_cmodosit",
                               "Command3D2",
                               "cmd_felado_keres",
                               "Command3D1",
                               "cmd_nyomtat",
                               "Text11",
                               "Text12",
                               "Option1_0",
                               "Option1_1",
                               "Option1_2",
                               "cmdSajatFelvesz",
                               "cmdCimzettFelvesz"};
    // Starting at Text1, the walk follows nextInFocusChain, skipping widgets that take no Tab
    // focus or have no object name, such as labels or unnamed inner children. It stops after as
    // many stops as there are expected names, so the chain beyond the last name is not checked.
    QStringList visited;
    QWidget *widget = f.box(QStringLiteral("Text1"));
    for (qsizetype i = 0; i < expected.size(); ++i) {
        visited.append(widget->objectName());
        do {
            widget = widget->nextInFocusChain();
        } while (!(widget->focusPolicy() & Qt::TabFocus) || widget->objectName().isEmpty());
    }
    QCOMPARE(visited, expected);
}

void TestMainWindow::controlsCarryTheirFonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::newRow("Label1(0), bold 9.75") << "Label1_0" << 9.75 << true;
    QTest::newRow("Text1, regular") << "Text1" << 8.25 << false;
    QTest::newRow("Label2(0), form font") << "Label2_0" << 8.25 << true;
    QTest::newRow("cmdSajatFelvesz, regular") << "cmdSajatFelvesz" << 8.25 << false;
    QTest::newRow("cmd_felado_keres, form font") << "cmd_felado_keres" << 8.25 << true;
    QTest::newRow("Label2(11), regular") << "Label2_11" << 8.25 << false;
    QTest::newRow("List1, form font") << "List1" << 8.25 << true;
    QTest::newRow("Label3, regular") << "Label3" << 8.25 << false;
    QTest::newRow("Option1(1), form font") << "Option1_1" << 8.25 << true;
    QTest::newRow("cmd_nyomtat, form font") << "cmd_nyomtat" << 8.25 << true;
    QTest::newRow("Label1(1), bold 9.75") << "Label1_1" << 9.75 << true;
    QTest::newRow("Text11, regular") << "Text11" << 8.25 << false;
    QTest::newRow("Text6, regular") << "Text6" << 8.25 << false;
    QTest::newRow("Text10, bold 9.75") << "Text10" << 9.75 << true;
    QTest::newRow("Command3D2, regular") << "Command3D2" << 8.25 << false;
}

void TestMainWindow::controlsCarryTheirFonts()
{
    QFETCH(QString, name);
    QFETCH(double, pointSize);
    QFETCH(bool, bold);
    WindowFixture f;
    auto *control = f.window.findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->font().pointSizeF(), pointSize);
    QCOMPARE(control->font().bold(), bold);
    // The family must be the same for every checked control, whatever its size or weight.
    QCOMPARE(control->font().family(), QStringLiteral("MS Sans Serif"));
}

void TestMainWindow::controlsSitAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::newRow("Text1") << "Text1" << QRect(16, 20, 195, 21) << QString();
    QTest::newRow("List1") << "List1" << QRect(16, 196, 161, 186) << QString();
    QTest::newRow("Label3") << "Label3" << QRect(267, 9, 133, 31)
                            << "Beállításhoz klikkelj a beállítani kívánt borítékra";
    QTest::newRow("cmd_nyomtat") << "cmd_nyomtat" << QRect(213, 207, 101, 54) << "&Nyomtatás";
    QTest::newRow("cmd_konvert below the client area")
        << "cmd_konvert" << QRect(38, 430, 105, 39) << QString();
    QTest::newRow("Text10") << "Text10" << QRect(405, 363, 83, 24) << QString();
    QTest::newRow("Label2(9)") << "Label2_9" << QRect(339, 366, 61, 17) << "ir. szám";
    QTest::newRow("Command3D2") << "Command3D2" << QRect(490, 364, 77, 21) << "Mezők törlése";
}

void TestMainWindow::controlsSitAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    WindowFixture f;
    auto *control = f.window.findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    // Text is compared only where a row gives one; rows with an empty string check position only.
    if (!text.isEmpty())
        QCOMPARE(control->property("text").toString(), text);
    // After enlarging the window the rectangle must not change, so controls keep fixed coordinates
    // and nothing lays them out again.
    f.window.resize(900, 700);
    QCOMPARE(control->geometry(), place);
}

// Creates the application and runs each private slot; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
