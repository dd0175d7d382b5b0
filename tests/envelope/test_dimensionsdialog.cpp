/*
 * Opens DimensionsDialog by clicking the envelope pictures of a WindowFixture whose tamrelo.dat
 * holds twelve 16-bit little-endian distances, four per envelope type. The tests check what the
 * dialog shows and what OK, Cancel and Escape do to the file and to the main window's three option
 * buttons. They also cover the error raised for a bad number, the dialog's fixed layout and tab
 * order, and whether every caption fits at the current QT_SCALE_FACTOR. The clickPicture callback
 * runs while the dialog is open, so values are copied into locals there and compared after it
 * returns.
 */
#include "app/clickablepicture.h"
#include "app/dimensionsdialog.h"
#include "support/testbytes.h"
#include "support/windowfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

namespace {

// Bytes 0-7 hold type 1's values 1 to 4, bytes 8-15 type 2's values 5 to 8, and bytes 16-23 type
// 3's values 9 to 12.
const QByteArray twelveDistances = TestBytes::littleEndian({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});

struct Fixture : WindowFixture {
    Fixture()
        : WindowFixture({{"tamrelo.dat", twelveDistances}})
    {
    }
    // Checked states of the main window's three option buttons, in index order.
    QList<bool> options() const
    {
        return {option(0)->isChecked(), option(1)->isChecked(), option(2)->isChecked()};
    }
};

// Reads boxes Text1_0 to Text1_3 in index order, the same order setBoxes writes them.
QStringList boxTexts(const DimensionsDialog *dialog)
{
    QStringList texts;
    for (int i = 0; i < 4; ++i)
        texts.append(dialog->findChild<QLineEdit *>(QStringLiteral("Text1_%1").arg(i))->text());
    return texts;
}

void setBoxes(DimensionsDialog *dialog, const QStringList &texts)
{
    for (int i = 0; i < 4; ++i)
        dialog->findChild<QLineEdit *>(QStringLiteral("Text1_%1").arg(i))->setText(texts[i]);
}

void clickOk(DimensionsDialog *dialog)
{
    QTest::mouseClick(dialog->findChild<QPushButton *>("cmd_ok"), Qt::LeftButton);
}

} // namespace

// The dimensions dialog opened from the envelope pictures of the main window.
class TestDimensionsDialog : public QObject {
    Q_OBJECT

private slots:
    void eachPictureOpensItsTypeAndCancelChangesNothing_data();
    void eachPictureOpensItsTypeAndCancelChangesNothing();
    void okStoresTheGroupAndClearsTheOptions_data();
    void okStoresTheGroupAndClearsTheOptions();
    void escapeClosesNothing();
    void invalidNumberKeepsTheDialogOpen_data();
    void invalidNumberKeepsTheDialogOpen();
    void controlsOfTheDialog();
    void everyCaptionAndNumberFits();
};

void TestDimensionsDialog::eachPictureOpensItsTypeAndCancelChangesNothing_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("envelopeType");
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QStringList>("distances");
    // Each picture selects a type, Image1_0 type 1, Image1_1 type 2 and Image2 type 3, and the
    // dialog shows that type's group; for Image1_1 that is 5 to 8 from bytes 8-15.
    QTest::newRow("Image1(0)") << "Image1_0" << 1 << "C6 Normál boríték"
                               << "Normál boríték (beállításhoz klikk ide)"
                               << QStringList{"1", "2", "3", "4"};
    QTest::newRow("Image1(1)") << "Image1_1" << 2 << "C5 méretű boríték"
                               << "A5-ös boríték  (beállításhoz klikk ide)"
                               << QStringList{"5", "6", "7", "8"};
    QTest::newRow("Image2") << "Image2" << 3 << "C5/6 Csekk méretű boríték"
                            << "C5/6 Csekk méretű boríték  (beállításhoz klikk ide)"
                            << QStringList{"9", "10", "11", "12"};
}

void TestDimensionsDialog::eachPictureOpensItsTypeAndCancelChangesNothing()
{
    QFETCH(QString, picture);
    QFETCH(int, envelopeType);
    QFETCH(QString, typeName);
    QFETCH(QString, toolTip);
    QFETCH(QStringList, distances);
    Fixture f;
    QCOMPARE(f.picture(picture)->toolTip(), toolTip);
    QString title;
    QString shownName;
    QStringList texts;
    f.clickPicture(picture, [&](DimensionsDialog *dialog) {
        title = dialog->windowTitle();
        shownName = dialog->findChild<QLabel *>("Label3")->text();
        texts = boxTexts(dialog);
        // Command2 closes the dialog without storing anything.
        QTest::mouseClick(dialog->findChild<QPushButton *>("Command2"), Qt::LeftButton);
    });
    QCOMPARE(title, QStringLiteral("Nyomtatási méretek..."));
    QCOMPARE(shownName, typeName);
    QCOMPARE(texts, distances);
    // After Cancel, option 0 stays checked and the window's offsets stay type 1's {1, 2, 3, 4} in
    // every row, yet the window's envelope type does follow the picture clicked.
    QCOMPARE(f.options(), (QList<bool>{true, false, false}));
    QCOMPARE(f.window.state().offsets, (EnvelopeOffsets{1, 2, 3, 4}));
    QCOMPARE(f.window.state().envelopeType, envelopeType);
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
    // Surrounding spaces are trimmed, and both ends of the signed 16-bit range are accepted; only
    // bytes 8-15 change.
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
    f.clickPicture(picture, [&](DimensionsDialog *dialog) {
        setBoxes(dialog, typed);
        clickOk(dialog);
        // A valid OK closes the dialog before the callback returns.
        QVERIFY(!dialog->isVisible());
    });
    QCOMPARE(WorkDir::readFile("tamrelo.dat"), stored);
    // A stored OK clears all three options and asks no question.
    QCOMPARE(f.options(), (QList<bool>{false, false, false}));
    QVERIFY(f.dialogs.asked().isEmpty());
}

void TestDimensionsDialog::escapeClosesNothing()
{
    Fixture f;
    bool stayedOpen = false;
    f.clickPicture("Image1_0", [&](DimensionsDialog *dialog) {
        // Escape pressed in a box and then on the dialog itself must both leave it open.
        QTest::keyClick(dialog->findChild<QLineEdit *>("Text1_1"), Qt::Key_Escape);
        QTest::keyClick(dialog, Qt::Key_Escape);
        stayedOpen = dialog->isVisible();
    });
    QVERIFY(stayedOpen);
}

void TestDimensionsDialog::invalidNumberKeepsTheDialogOpen_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    // Box i shows the i-th distance of its group, in the order sender left, sender top, recipient
    // top, recipient left, and the error quotes that field's caption.
    QTest::newRow("empty") << 0 << ""
                           << "Feladó – bal széltől";
    QTest::newRow("letters") << 1 << "tíz"
                             << "Feladó – tetőtől";
    QTest::newRow("a fraction") << 2 << "4.5"
                                << "Címzett – tetőtől";
    // 32768 is one above the largest signed 16-bit value and -32769 one below the smallest.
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
    f.clickPicture("Image1_0", [&](DimensionsDialog *dialog) {
        QStringList typed{"10", "20", "30", "40"};
        // Only the box under test gets the bad text; the other three hold valid numbers, so the
        // error can come only from that box.
        typed[box] = text;
        setBoxes(dialog, typed);
        clickOk(dialog);
        stayedOpen = dialog->isVisible();
        focused = dialog->focusWidget();
        expectedFocus = dialog->findChild<QLineEdit *>(QStringLiteral("Text1_%1").arg(box));
    });
    QVERIFY(stayedOpen);
    // After the error the focus is moved to the offending box.
    QCOMPARE(focused, expectedFocus);
    // Exactly one error message, the file keeps its original bytes and option 0 stays checked.
    QCOMPARE(f.dialogs.asked().size(), 1);
    QCOMPARE(f.dialogs.asked()[0].title, QStringLiteral("! H I B A ! "));
    QVERIFY2(f.dialogs.asked()[0].text.contains("„" + field + "”"),
             qPrintable(f.dialogs.asked()[0].text));
    QCOMPARE(WorkDir::readFile("tamrelo.dat"), twelveDistances);
    QCOMPARE(f.options(), (QList<bool>{true, false, false}));
}

void TestDimensionsDialog::controlsOfTheDialog()
{
    // An empty WorkDir gives the dialog a working folder for tamrelo.dat when no fixture window is
    // made.
    WorkDir dir;
    ScriptedDialogs dialogs;
    DimensionsDialog dialog(3, dialogs);
    QCOMPARE(dialog.objectName(), QStringLiteral("b_tipus"));
    QCOMPARE(dialog.size(), QSize(348, 200));
    QCOMPARE(dialog.findChild<QLabel *>("Label3")->text(),
             QStringLiteral("C5/6 Csekk méretű boríték"));
    QCOMPARE(dialog.findChild<QLineEdit *>("Text1_2")->geometry(), QRect(261, 48, 40, 19));
    QCOMPARE(dialog.findChild<QPushButton *>("cmd_ok")->toolTip(),
             QStringLiteral("Méret módosítás"));
    QStringList order;
    QWidget *widget = dialog.findChild<QLineEdit *>("Text1_0");
    // Walks the focus chain from Text1_0, collecting six names and skipping widgets that take no
    // tab focus; the do-while always moves at least one step, so the same widget is never
    // collected twice.
    for (int i = 0; i < 6; ++i) {
        order.append(widget->objectName());
        do {
            widget = widget->nextInFocusChain();
        } while (!(widget->focusPolicy() & Qt::TabFocus));
    }
    QCOMPARE(order,
             (QStringList{"Text1_0", "Text1_1", "Text1_2", "Text1_3", "cmd_ok", "Command2"}));
}

void TestDimensionsDialog::everyCaptionAndNumberFits()
{
    // All four values are -32768, the longest text the 16-bit range can give, so each box has to
    // fit its widest number.
    WorkDir dir({{"tamrelo.dat", TestBytes::littleEndian({-32768, -32768, -32768, -32768})}});
    ScriptedDialogs dialogs;
    DimensionsDialog dialog(1, dialogs);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The scale is read only to name it in failure messages.
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1");

    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // The ampersand marks the shortcut and is not drawn, so it is removed before the caption
        // is measured.
        const QString caption = QString(button->text()).remove(u'&');
        QVERIFY2(button->fontMetrics().horizontalAdvance(caption) <= contents.width(),
                 qPrintable(caption + " at scale " + scale));
        QVERIFY2(button->fontMetrics().height() <= contents.height(), qPrintable(caption));
    }
    for (QLineEdit *box : dialog.findChildren<QLineEdit *>()) {
        QCOMPARE(box->text(), QStringLiteral("-32768"));
        QStyleOptionFrame option;
        option.initFrom(box);
        // The frame width is filled in so the contents rectangle leaves room for the frame the box
        // draws.
        option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
        const QRect contents =
            box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
        // A line edit keeps 2 pixels on each side of its text and 1 for the cursor.
        QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) + 5 <= contents.width(),
                 qPrintable(box->objectName() + " at scale " + scale));
    }
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        const QRect contents = label->contentsRect();
        // A word-wrapped label needs only the height of its text at its own width; any other label
        // needs the full one-line size of its text.
        const QSize needed = label->wordWrap() ? QSize(0, label->heightForWidth(contents.width()))
                                               : label->fontMetrics().size(0, label->text());
        QVERIFY2(needed.width() <= contents.width() && needed.height() <= contents.height(),
                 qPrintable(label->objectName() + " at scale " + scale));
    }
}

QTEST_MAIN(TestDimensionsDialog)
#include "test_dimensionsdialog.moc"
