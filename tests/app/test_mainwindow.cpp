#include "scripteddialogs.h"
#include "tamrelo.h"
#include "testbytes.h"
#include "workdir.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

const QStringList addressBoxes{"Text1", "Text2", "Text3", "Text4", "Text6",
                               "Text7", "Text8", "Text9", "Text10"};

} // namespace

// The main window's start-up, field movement, clearing, envelope type choice and exit.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void startUpLeavesAddressBoxesEmptyAndLoadsType1();
    void startUpCreatesMissingSettingsFile();
    void unreadableSettingsAreReportedAndZeroUsed();
    void enterMovesFocus_data();
    void enterMovesFocus();
    void focusSelectsWholeRecipientText_data();
    void focusSelectsWholeRecipientText();
    void clearButtonsEmptyTheirHalf_data();
    void clearButtonsEmptyTheirHalf();
    void optionLoadsItsGroupAfresh_data();
    void optionLoadsItsGroupAfresh();
    void exitQuestion();
    void tabOrderFollowsTheTable();
    void windowFontFallsBackToSansFace();
    void controlsSitAtTheirPlaces_data();
    void controlsSitAtTheirPlaces();

private:
    static QLineEdit *box(const tamrelo &window, const QString &name)
    {
        return window.findChild<QLineEdit *>(name);
    }
};

void TestMainWindow::startUpLeavesAddressBoxesEmptyAndLoadsType1()
{
    WorkDir dir;
    WorkDir::writeFile(QStringLiteral("tamrelo.dat"),
                       TestBytes::littleEndian({11, 12, 13, 14, 21, 22, 23, 24, 31, 32, 33, 34}));
    ScriptedDialogs dialogs;
    tamrelo window(dialogs);
    for (const QString &name : addressBoxes)
        QVERIFY2(box(window, name)->text().isEmpty(), qPrintable(name));
    QCOMPARE(window.state().aktualis_tipus, 1);
    QCOMPARE(window.state().offsets, (EnvelopeOffsets{11, 12, 13, 14}));
    QCOMPARE(window.state().kijelolt_cimzett, 0);
    QVERIFY(window.findChild<QRadioButton *>(QStringLiteral("Option1_0"))->isChecked());
    QCOMPARE(window.windowTitle(), QStringLiteral("Tamrelo program"));
    QVERIFY(dialogs.asked().isEmpty());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.centralWidget()->size(), QSize(578, 391));
}

void TestMainWindow::startUpCreatesMissingSettingsFile()
{
    WorkDir dir;
    ScriptedDialogs dialogs;
    tamrelo window(dialogs);
    QVERIFY(QFile::exists(QStringLiteral("tamrelo.dat")));
    QCOMPARE(QFileInfo(QStringLiteral("tamrelo.dat")).size(), 0);
    QCOMPARE(window.state().offsets, EnvelopeOffsets{});
    QVERIFY(dialogs.asked().isEmpty());
}

void TestMainWindow::unreadableSettingsAreReportedAndZeroUsed()
{
    WorkDir dir;
    QVERIFY(QDir().mkdir(QStringLiteral("tamrelo.dat")));
    ScriptedDialogs dialogs;
    tamrelo window(dialogs);
    QCOMPARE(dialogs.asked().size(), 1);
    QCOMPARE(dialogs.asked()[0].title, QStringLiteral("! H I B A ! "));
    QCOMPARE(dialogs.asked()[0].buttons, UserDialogs::Buttons::Ok);
    QVERIFY(dialogs.asked()[0].text.contains(QStringLiteral("tamrelo.dat")));
    QCOMPARE(window.state().offsets, EnvelopeOffsets{});
    QCOMPARE(window.state().aktualis_tipus, 1);
    QVERIFY(QFileInfo(QStringLiteral("tamrelo.dat")).isDir());
}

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
    WorkDir dir;
    ScriptedDialogs dialogs;
    tamrelo window(dialogs);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box(window, from)->setFocus();
    QTest::keyClick(box(window, from), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), box(window, to));
    QVERIFY(dialogs.asked().isEmpty());
}

void TestMainWindow::focusSelectsWholeRecipientText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("selects");
    for (const QString &name : addressBoxes)
        QTest::newRow(qPrintable(name)) << name << (name.mid(4).toInt() >= 6);
}

void TestMainWindow::focusSelectsWholeRecipientText()
{
    QFETCH(QString, name);
    QFETCH(bool, selects);
    WorkDir dir;
    ScriptedDialogs dialogs;
    tamrelo window(dialogs);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QLineEdit *edit = box(window, name);
    edit->setText(QStringLiteral("Győr  "));
    edit->deselect();
    window.findChild<QPushButton *>(QStringLiteral("cmd_nyomtat"))->setFocus();
    edit->setFocus();
    QCOMPARE(edit->selectedText(), selects ? QStringLiteral("Győr  ") : QString());
}

void TestMainWindow::clearButtonsEmptyTheirHalf_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("emptied");
    QTest::addColumn<QString>("focus");
    QTest::newRow("sender") << "Command3D1" << QStringList{"Text1", "Text2", "Text3", "Text4"}
                            << "Text1";
    QTest::newRow("recipient") << "Command3D2"
                               << QStringList{"Text6", "Text7", "Text8", "Text9", "Text10"}
                               << "Text6";
}

void TestMainWindow::clearButtonsEmptyTheirHalf()
{
    QFETCH(QString, button);
    QFETCH(QStringList, emptied);
    QFETCH(QString, focus);
    WorkDir dir;
    ScriptedDialogs dialogs;
    tamrelo window(dialogs);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QStringList allBoxes = addressBoxes + QStringList{"Text11", "Text12"};
    for (const QString &name : allBoxes)
        box(window, name)->setText(name);
    QTest::mouseClick(window.findChild<QPushButton *>(button), Qt::LeftButton);
    for (const QString &name : allBoxes)
        QCOMPARE(box(window, name)->text(), emptied.contains(name) ? QString() : name);
    QCOMPARE(QApplication::focusWidget(), box(window, focus));
    QCOMPARE(window.state().kijelolt_cimzett, 0);
}

void TestMainWindow::optionLoadsItsGroupAfresh_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<EnvelopeOffsets>("offsets");
    QTest::newRow("Option1(0)") << 0 << EnvelopeOffsets{101, 102, 103, 104};
    QTest::newRow("Option1(1)") << 1 << EnvelopeOffsets{201, 202, 203, 204};
    QTest::newRow("Option1(2)") << 2 << EnvelopeOffsets{-1, 302, 303, 304};
}

void TestMainWindow::optionLoadsItsGroupAfresh()
{
    QFETCH(int, index);
    QFETCH(EnvelopeOffsets, offsets);
    WorkDir dir;
    ScriptedDialogs dialogs;
    tamrelo window(dialogs);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Written after start-up: the choice must read the file again.
    WorkDir::writeFile(
        QStringLiteral("tamrelo.dat"),
        TestBytes::littleEndian({101, 102, 103, 104, 201, 202, 203, 204, -1, 302, 303, 304}));
    auto *option = window.findChild<QRadioButton *>(QStringLiteral("Option1_%1").arg(index));
    option->click();
    QVERIFY(option->isChecked());
    QCOMPARE(window.state().aktualis_tipus, index + 1);
    QCOMPARE(window.state().offsets, offsets);
}

void TestMainWindow::exitQuestion()
{
    WorkDir dir;
    ScriptedDialogs dialogs;
    tamrelo window(dialogs);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box(window, QStringLiteral("Text6"))->setText(QStringLiteral("Kiss Péter"));
    auto *exitItem = window.findChild<QAction *>(QStringLiteral("mnu_kilep"));
    QCOMPARE(exitItem->text(), QStringLiteral("&Kilépés"));
    QVERIFY(exitItem->menu() == nullptr);

    dialogs.answer({UserDialogs::Answer::No});
    exitItem->trigger();
    QCOMPARE(dialogs.asked().size(), 1);
    QCOMPARE(dialogs.asked()[0].text, QStringLiteral("Biztos befejezi a munkát ?"));
    QCOMPARE(dialogs.asked()[0].title, QStringLiteral(" Kilépés a programból"));
    QCOMPARE(dialogs.asked()[0].buttons, UserDialogs::Buttons::YesNo);
    QCOMPARE(dialogs.asked()[0].icon, UserDialogs::Icon::Question);
    QVERIFY(window.isVisible());
    QCOMPARE(box(window, QStringLiteral("Text6"))->text(), QStringLiteral("Kiss Péter"));

    dialogs.answer({UserDialogs::Answer::Yes});
    exitItem->trigger();
    QVERIFY(!window.isVisible());
}

void TestMainWindow::tabOrderFollowsTheTable()
{
    WorkDir dir;
    ScriptedDialogs dialogs;
    tamrelo window(dialogs);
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
    QStringList visited;
    QWidget *widget = box(window, QStringLiteral("Text1"));
    for (qsizetype i = 0; i < expected.size(); ++i) {
        visited.append(widget->objectName());
        do {
            widget = widget->nextInFocusChain();
        } while (!(widget->focusPolicy() & Qt::TabFocus) || widget->objectName().isEmpty());
    }
    QCOMPARE(visited, expected);
}

void TestMainWindow::windowFontFallsBackToSansFace()
{
    WorkDir dir;
    ScriptedDialogs dialogs;
    tamrelo window(dialogs);
    const QFontInfo regular(box(window, QStringLiteral("Text1"))->font());
    QVERIFY2(QStringList({"Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans"})
                 .contains(regular.family()),
             qPrintable(regular.family()));
    QCOMPARE(regular.pointSizeF(), 8.25);
    QVERIFY(!regular.bold());
    QVERIFY(QFontInfo(window.font()).bold());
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
    WorkDir dir;
    ScriptedDialogs dialogs;
    tamrelo window(dialogs);
    auto *control = window.findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    if (!text.isEmpty())
        QCOMPARE(control->property("text").toString(), text);
    window.resize(900, 700);
    QCOMPARE(control->geometry(), place);
}

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
