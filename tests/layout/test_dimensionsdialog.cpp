/*
 * Drives the main window tamrelo and its b_tipus dimensions dialog as a user would, in a working
 * folder whose tamrelo.dat starts with fixed bytes. A click on an envelope picture opens the
 * dialog modally. A scripted action runs inside the dialog's loop, types into its four boxes and
 * presses OK or cancel, and the test then checks the file, the three option buttons and the
 * messages ScriptedDialogs recorded. OK with valid numbers rewrites one group of the file and
 * clears the options. A bad number keeps the dialog open with a message and changes nothing.
 */
#include "b_tipus.h"
#include "clickablepicture.h"
#include "scripteddialogs.h"
#include "tamrelo.h"
#include "testbytes.h"
#include "workdir.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// The file's starting bytes; each check compares the file with them, or with them with one group
// replaced.
const QByteArray twelveDistances = QByteArray::fromHex("010002000300040005000600070008000900"
                                                       "0a000b000c00");

struct Fixture {
    // Writes the file and checks the first option before each test, so every row starts from the
    // same file and option state.
    Fixture()
    {
        WorkDir::writeFile(QStringLiteral("tamrelo.dat"), twelveDistances);
        window.findChild<QRadioButton *>("Option1_0")->click();
    }

    // Clicks a picture, acts on the dialog once it is open, and returns when it has closed.
    void clickPicture(const char *picture, std::function<void(b_tipus *)> act)
    {
        // Queued before the click: the modal dialog blocks mouseClick, and this timer fires inside
        // the dialog's loop while it is active. A failing QVERIFY here only leaves the lambda, but
        // the test still fails.
        QTimer::singleShot(0, &window, [act] {
            auto *dialog = qobject_cast<b_tipus *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            act(dialog);
            // If the action left the dialog open, rejecting it ends the modal loop so that
            // mouseClick returns.
            if (dialog->isVisible())
                dialog->reject();
        });
        QTest::mouseClick(window.findChild<ClickablePicture *>(picture), Qt::LeftButton);
    }
    QList<bool> options()
    {
        QList<bool> checked;
        for (const char *name : {"Option1_0", "Option1_1", "Option1_2"})
            checked.append(window.findChild<QRadioButton *>(name)->isChecked());
        return checked;
    }

    // Members are built in declaration order, so the folder and dialogs exist before the window
    // that is given dialogs.
    WorkDir dir;
    ScriptedDialogs dialogs;
    tamrelo window{dialogs};
};

QStringList boxTexts(const b_tipus *dialog)
{
    QStringList texts;
    for (int i = 0; i < 4; ++i)
        texts.append(dialog->findChild<QLineEdit *>(QStringLiteral("Text1_%1").arg(i))->text());
    return texts;
}

void setBoxes(b_tipus *dialog, const QStringList &texts)
{
    for (int i = 0; i < 4; ++i)
        dialog->findChild<QLineEdit *>(QStringLiteral("Text1_%1").arg(i))->setText(texts[i]);
}

void clickOk(b_tipus *dialog)
{
    QTest::mouseClick(dialog->findChild<QPushButton *>("cmd_ok"), Qt::LeftButton);
}

} // namespace

// The dimensions dialog opened from the envelope pictures of the main window.
class TestDimensionsDialog : public QObject {
    Q_OBJECT

private slots:
    void pictureOpensItsTypeAndCancelChangesNothing();
    void okStoresTheGroupAndClearsTheOptions_data();
    void okStoresTheGroupAndClearsTheOptions();
    void invalidNumberKeepsTheDialogOpen_data();
    void invalidNumberKeepsTheDialogOpen();
    void controlsOfTheDialog();
};

void TestDimensionsDialog::pictureOpensItsTypeAndCancelChangesNothing()
{
    Fixture f;
    QString title;
    QString typeName;
    QStringList texts;
    f.clickPicture("Image1_1", [&](b_tipus *dialog) {
        title = dialog->windowTitle();
        typeName = dialog->findChild<QLabel *>("Label3")->text();
        texts = boxTexts(dialog);
        // Command2 cancels: after it, the file, the options and the state must all be as the
        // fixture left them.
        QTest::mouseClick(dialog->findChild<QPushButton *>("Command2"), Qt::LeftButton);
    });
    QCOMPARE(title, QStringLiteral("Nyomtatási méretek..."));
    QCOMPARE(typeName, QStringLiteral("C5 méretű boríték"));
    QCOMPARE(texts, (QStringList{"5", "6", "7", "8"}));
    QCOMPARE(f.options(), (QList<bool>{true, false, false}));
    QCOMPARE(f.window.state().offsets, (EnvelopeOffsets{1, 2, 3, 4}));
    QCOMPARE(f.window.state().aktualis_tipus, 2);
    QCOMPARE(WorkDir::readFile("tamrelo.dat"), twelveDistances);
}

void TestDimensionsDialog::okStoresTheGroupAndClearsTheOptions_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("type 3") << "Image2" << QStringList{"12", "8", "45", "90"}
                            << twelveDistances.left(16) + TestBytes::littleEndian({12, 8, 45, 90});
    QTest::newRow("unchanged numbers")
        << "Image1_0" << QStringList{"1", "2", "3", "4"} << twelveDistances;
    // Spaces around a number are accepted and both ends of the 16-bit range are stored; Image1_1's
    // group is bytes 8 to 15.
    QTest::newRow("negative, with spaces")
        << "Image1_1" << QStringList{" -5 ", "-32768", "32767", "0"}
        << twelveDistances.left(8) + TestBytes::littleEndian({-5, -32768, 32767, 0}) +
               twelveDistances.mid(16);
}

void TestDimensionsDialog::okStoresTheGroupAndClearsTheOptions()
{
    QFETCH(QString, picture);
    QFETCH(QStringList, typed);
    QFETCH(QByteArray, stored);
    Fixture f;
    f.clickPicture(qPrintable(picture), [&](b_tipus *dialog) {
        setBoxes(dialog, typed);
        clickOk(dialog);
        QVERIFY(!dialog->isVisible());
    });
    QCOMPARE(WorkDir::readFile("tamrelo.dat"), stored);
    // A successful OK unchecks all three options.
    QCOMPARE(f.options(), (QList<bool>{false, false, false}));
    QVERIFY(f.dialogs.asked().isEmpty());
}

void TestDimensionsDialog::invalidNumberKeepsTheDialogOpen_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("empty") << 0 << ""
                           << "Feladó – bal széltől";
    QTest::newRow("letters") << 1 << "tíz"
                             << "Feladó – tetőtől";
    QTest::newRow("a fraction") << 2 << "4.5"
                                << "Címzett – tetőtől";
    // 32768 and −32769 are one past each end of the 16-bit range, so both are refused.
    QTest::newRow("too large") << 3 << "32768"
                               << "Címzett – bal széltől";
    QTest::newRow("too small") << 3 << "-32769"
                               << "Címzett – bal széltől";
}

void TestDimensionsDialog::invalidNumberKeepsTheDialogOpen()
{
    QFETCH(int, box);
    QFETCH(QString, text);
    QFETCH(QString, field);
    Fixture f;
    bool stayedOpen = false;
    QWidget *focused = nullptr;
    QWidget *expectedFocus = nullptr;
    f.clickPicture("Image1_0", [&](b_tipus *dialog) {
        QStringList typed{"10", "20", "30", "40"};
        typed[box] = text;
        setBoxes(dialog, typed);
        clickOk(dialog);
        stayedOpen = dialog->isVisible();
        // Read while the dialog is still open: the box with the bad text must have the focus.
        focused = dialog->focusWidget();
        expectedFocus = dialog->findChild<QLineEdit *>(QStringLiteral("Text1_%1").arg(box));
    });
    QVERIFY(stayedOpen);
    QCOMPARE(focused, expectedFocus);
    QCOMPARE(f.dialogs.asked().size(), 1);
    QCOMPARE(f.dialogs.asked()[0].title, QStringLiteral("! H I B A ! "));
    // The message names the field between the quotes „ and ”.
    QVERIFY2(f.dialogs.asked()[0].text.contains("„" + field + "”"),
             qPrintable(f.dialogs.asked()[0].text));
    // Nothing was written, and the first option stays checked.
    QCOMPARE(WorkDir::readFile("tamrelo.dat"), twelveDistances);
    QCOMPARE(f.options(), (QList<bool>{true, false, false}));
}

void TestDimensionsDialog::controlsOfTheDialog()
{
    WorkDir dir;
    ScriptedDialogs dialogs;
    ProgramState state;
    // Opened directly, with no picture clicked; type 3 sets the name shown in Label3.
    state.aktualis_tipus = 3;
    b_tipus dialog(state, dialogs);
    QCOMPARE(dialog.size(), QSize(348, 200));
    QCOMPARE(dialog.findChild<QLabel *>("Label3")->text(),
             QStringLiteral("C5/6 Csekk méretű boríték"));
    QCOMPARE(dialog.findChild<QLineEdit *>("Text1_2")->geometry(), QRect(261, 48, 40, 19));
    QCOMPARE(dialog.findChild<QPushButton *>("cmd_ok")->toolTip(),
             QStringLiteral("Méret módosítás"));
    QStringList order;
    QWidget *widget = dialog.findChild<QLineEdit *>("Text1_0");
    // Follows the focus chain from the first box, stepping over widgets that take no Tab focus,
    // for six stops.
    for (int i = 0; i < 6; ++i) {
        order.append(widget->objectName());
        do {
            widget = widget->nextInFocusChain();
        } while (!(widget->focusPolicy() & Qt::TabFocus));
    }
    QCOMPARE(order,
             (QStringList{"Text1_0", "Text1_1", "Text1_2", "Text1_3", "cmd_ok", "Command2"}));
}

QTEST_MAIN(TestDimensionsDialog)
#include "test_dimensionsdialog.moc"
