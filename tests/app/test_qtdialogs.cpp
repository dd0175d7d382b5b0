/*
 * Drives the real Qt message boxes, print dialog, preview and other windows while they are open.
 * Because these calls block in their own modal loop, a zero-delay single-shot timer queues code
 * that runs inside that loop, finds the active modal widget, inspects it and then closes it; only
 * after that does the blocking call return its answer. initTestCase applies the application setup
 * first, so the Hungarian labels checked later are in place. Other tests cover line-break
 * conversion, held-key repeats, accessible names in every window, millimetre input, the code-page
 * check, and the orientation and picture caching of preview sheets.
 */
#include "addressbook/listorderstore.h"
#include "app/applicationsetup.h"
#include "app/crossmeasurementdialog.h"
#include "app/dimensionsdialog.h"
#include "app/duplicateswindow.h"
#include "app/labeldialog.h"
#include "app/mainwindow.h"
#include "app/millimetrebox.h"
#include "app/previewdialog.h"
#include "app/previewsheet.h"
#include "app/qtmessageboxes.h"
#include "app/qtprintdialogs.h"
#include "app/versionsdialog.h"
#include "labels/labelmemory.h"
#include "labels/labelproducts.h"
#include "labels/labelsheets.h"
#include "support/scripteddialogs.h"
#include "support/workdir.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <functional>

using Answer = MessageBoxes::Answer;
using Buttons = MessageBoxes::Buttons;

// Makes one of the program's windows, its questions answered from the script.
using WindowMaker = std::function<std::unique_ptr<QWidget>(ScriptedDialogs &)>;
// Registering WindowMaker as a metatype lets it serve as a QTest data column.
Q_DECLARE_METATYPE(WindowMaker)

// The real message boxes, print dialog and preview, driven while they are open.
class TestQtDialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void lineBreaks_data();
    void lineBreaks();
    void buttonsAreHungarianAndFirstIsDefault_data();
    void buttonsAreHungarianAndFirstIsDefault();
    void closingYesNoCancelAnswersCancel();
    void heldKeysNeverAnswer_data();
    void heldKeysNeverAnswer();
    void printDialogIsHungarianWithOneCopy();
    void settingsAndCacheAreWhereTheReadmeSays();
    void everyFocusStopHasAName_data();
    void everyFocusStopHasAName();
    void millimetreBoxesTakeTheDecimalPointAndComma_data();
    void millimetreBoxesTakeTheDecimalPointAndComma();
    void startsOnlyWithAWorkingCodePage();
    void previewShowsEverySheetInItsOrientation();
    void previewKeepsOnlyTheSheetsInView();

private:
    // Runs inspect on the message box once it is open, then presses the named button.
    Answer showAndAnswer(Buttons buttons, std::function<void(QMessageBox *)> inspect,
                         std::function<void(QMessageBox *)> close);

    // Held as a member so that the translator passed to ApplicationSetup::apply outlives every
    // test slot.
    QTranslator m_translator;
};

void TestQtDialogs::initTestCase()
{
    ApplicationSetup::apply(m_translator);
}

void TestQtDialogs::lineBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // Line feed then carriage return is the order the program's texts use. Doubling it gives an
    // empty line, because each pair is one break. CR LF and a lone CR also become a single line
    // feed.
    QTest::newRow("line feed then carriage return")
        << QStringLiteral("Biztos felveszi\n\rKiss Péter tételt ?")
        << QStringLiteral("Biztos felveszi\nKiss Péter tételt ?");
    QTest::newRow("two pairs make an empty line")
        << QStringLiteral("a \n\r\n\rEddigi") << QStringLiteral("a \n\nEddigi");
    QTest::newRow("carriage return then line feed")
        << QStringLiteral("x\r\ny") << QStringLiteral("x\ny");
    QTest::newRow("lone carriage return") << QStringLiteral("x\ry") << QStringLiteral("x\ny");
    QTest::newRow("no breaks") << QStringLiteral("Nincs címzett...")
                               << QStringLiteral("Nincs címzett...");
}

void TestQtDialogs::lineBreaks()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // This is a pure string conversion, so no dialog is opened.
    QCOMPARE(QtMessageBoxes::withLineBreaks(text), shown);
}

MessageBoxes::Answer TestQtDialogs::showAndAnswer(Buttons buttons,
                                                  std::function<void(QMessageBox *)> inspect,
                                                  std::function<void(QMessageBox *)> close)
{
    // A zero-delay timer fires only once an event loop runs, and that loop is the modal box's own,
    // started by message() below. So the lambda finds the box as the active modal widget.
    QTimer::singleShot(0, this, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        inspect(box);
        close(box);
    });
    QtMessageBoxes messages;
    // The text uses line feed then carriage return, so every caller also checks that the shown
    // text is converted to plain breaks.
    return messages.message(QStringLiteral("első\n\rmásodik"), QStringLiteral("! H I B A ! "),
                            buttons, MessageBoxes::Icon::Question);
}

void TestQtDialogs::heldKeysNeverAnswer_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Answer>("freshAnswer");
    QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << "\r" << Answer::Yes;
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << " " << Answer::Yes;
    QTest::newRow("Alt+I") << int(Qt::Key_I) << Qt::KeyboardModifiers(Qt::AltModifier) << "i"
                           << Answer::Yes;
    QTest::newRow("Alt+N") << int(Qt::Key_N) << Qt::KeyboardModifiers(Qt::AltModifier) << "n"
                           << Answer::No;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << "\x1b"
                            << Answer::No;
}

// A key held down since before the question opened repeats into it; only a fresh press answers.
void TestQtDialogs::heldKeysNeverAnswer()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(Answer, freshAnswer);
    // The result is recorded inside the inspect lambda, because the box is gone by the time
    // showAndAnswer returns.
    bool stayedOpen = false;
    const Answer answer = showAndAnswer(
        Buttons::YesNo,
        [&](QMessageBox *box) {
            QVERIFY(QTest::qWaitForWindowActive(box));
            QWindow *window = box->windowHandle();
            // Five press-and-release pairs with the autorepeat flag set (the last argument)
            // imitate a key held since before the box opened. Events are processed after each
            // pair.
            for (int i = 0; i < 5; ++i) {
                for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                    qt_handleKeyEvent(window, type, key, modifiers, text, true);
                QCoreApplication::processEvents();
            }
            // A button's letter clicks it a moment later: give it that moment.
            QTest::qWait(300);
            stayedOpen = box->isVisible();
        },
        [&](QMessageBox *box) {
            QWindow *window = box->windowHandle();
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                qt_handleKeyEvent(window, type, key, modifiers, text, false);
            QTRY_VERIFY(!box->isVisible());
        });
    QVERIFY(stayedOpen);
    QCOMPARE(answer, freshAnswer);
}

void TestQtDialogs::buttonsAreHungarianAndFirstIsDefault_data()
{
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<QStringList>("labels");
    // OK has no mnemonic, and Mégse has no ampersand, so only Igen and Nem take Alt letters.
    QTest::newRow("OK") << Buttons::Ok << QStringList{QStringLiteral("OK")};
    QTest::newRow("Yes No") << Buttons::YesNo
                            << QStringList{QStringLiteral("&Igen"), QStringLiteral("&Nem")};
    QTest::newRow("Yes No Cancel")
        << Buttons::YesNoCancel
        << QStringList{QStringLiteral("&Igen"), QStringLiteral("&Nem"), QStringLiteral("Mégse")};
}

void TestQtDialogs::buttonsAreHungarianAndFirstIsDefault()
{
    QFETCH(Buttons, buttons);
    QFETCH(QStringList, labels);
    QStringList shownLabels;
    QString defaultLabel;
    QString text;
    QString title;
    const Answer answer = showAndAnswer(
        buttons,
        [&](QMessageBox *box) {
            for (QAbstractButton *button : box->buttons())
                shownLabels.append(button->text());
            // The default is read while the box is open; the expected value is OK for a single
            // button and &Igen otherwise.
            defaultLabel = box->defaultButton()->text();
            text = box->text();
            title = box->windowTitle();
        },
        [](QMessageBox *box) { box->defaultButton()->click(); });
    // Both lists are sorted, so only the set of labels is compared, not the order of
    // QMessageBox::buttons().
    shownLabels.sort();
    labels.sort();
    QCOMPARE(shownLabels, labels);
    QCOMPARE(defaultLabel, buttons == Buttons::Ok ? QStringLiteral("OK") : QStringLiteral("&Igen"));
    QCOMPARE(text, QStringLiteral("első\nmásodik"));
    QCOMPARE(title, QStringLiteral("! H I B A ! "));
    QCOMPARE(answer, buttons == Buttons::Ok ? Answer::Ok : Answer::Yes);
}

void TestQtDialogs::closingYesNoCancelAnswersCancel()
{
    const Answer answer = showAndAnswer(
        Buttons::YesNoCancel, [](QMessageBox *) {}, [](QMessageBox *box) { box->close(); });
    QCOMPARE(answer, Answer::Cancel);
}

void TestQtDialogs::printDialogIsHungarianWithOneCopy()
{
    QString title;
    int copies = 0;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        title = dialog->windowTitle();
        // If no spin box named copies exists, copies stays 0 and the comparison below fails.
        if (auto *copiesBox = dialog->findChild<QSpinBox *>(QStringLiteral("copies")))
            copies = copiesBox->value();
        dialog->reject();
    });
    QPrinter printer;
    printer.setCopyCount(1);
    QtPrintDialogs printDialogs;
    // Rejecting the dialog makes choosePrinter return false.
    QVERIFY(!printDialogs.choosePrinter(printer, 3));
    // The copy count was set to 1, and the dialog must show 1 even though 3 is passed to
    // choosePrinter.
    QCOMPARE(title, QStringLiteral("Nyomtatás"));
    QCOMPARE(copies, 1);
}

void TestQtDialogs::settingsAndCacheAreWhereTheReadmeSays()
{
    // ~/.config and ~/.cache unless the environment names other folders (the tests' cache).
    const auto folder = [](const char *variable, const char *inHome) {
        // qEnvironmentVariable returns the fallback, a folder under the home directory, when the
        // variable is unset.
        return qEnvironmentVariable(variable, QDir::home().filePath(QString::fromLatin1(inHome)));
    };
    QCOMPARE(LabelMemory::defaultPath(),
             folder("XDG_CONFIG_HOME", ".config") + QStringLiteral("/tamrelo/cimkek.ini"));
    // Only the folder of the order store's path is compared, not its file name.
    QCOMPARE(QFileInfo(ListOrderStore(QStringLiteral("cimz.dat")).path()).path(),
             folder("XDG_CACHE_HOME", ".cache") + QStringLiteral("/tamrelo"));
}

void TestQtDialogs::everyFocusStopHasAName_data()
{
    QTest::addColumn<WindowMaker>("make");
    const EnvelopePage envelope{1, {10, 10, 60, 100}, {"Szabó Anna"}, {"Kovács János"}};
    QTest::newRow("main window") << WindowMaker(
        [](ScriptedDialogs &dialogs) { return std::make_unique<MainWindow>(dialogs.all()); });
    QTest::newRow("earlier versions") << WindowMaker([](ScriptedDialogs &) {
        // One version is stamped now, of the Add kind, so the dialog lists a single entry.
        const VersionName name{QDateTime::currentDateTime(), Change::Kind::Add, "cimz.dat"};
        return std::make_unique<VersionsDialog>(
            QList<ChangeHistory::Version>{{name.fileName(), name, 134, "felvétel (Kiss Anna)"}},
            QStringLiteral("/home/anna/mentes"), nullptr);
    });
    QTest::newRow("labels") << WindowMaker([](ScriptedDialogs &) -> std::unique_ptr<QWidget> {
        // Static, so the memory lives beyond this lambda call while the dialog made from it is
        // still shown.
        static LabelMemory memory(QDir::temp().filePath("tamrelo-test-cimkek.ini"));
        auto dialog = std::make_unique<LabelDialog>(
            QStringLiteral("Címkék"), LabelProducts::three(), 3, memory,
            [](LabelDialog::Action, const LabelDialog::Choice &) { return false; });
        // A filter typed in shows its clear button.
        dialog->findChild<QLineEdit *>(QStringLiteral("productFilter"))->setText("3475");
        return dialog;
    });
    QTest::newRow("envelope preview") << WindowMaker([envelope](ScriptedDialogs &) {
        return std::make_unique<PreviewDialog>(PreviewContent::envelopes(
            FeedPlan({envelope, envelope}, {}, PrinterSetups{}, std::nullopt)));
    });
    QTest::newRow("label preview") << WindowMaker([](ScriptedDialogs &) {
        const LabelSheets sheets({LabelProducts::three().first(),
                                  0,
                                  {},
                                  {LabelText::recipient({"Kiss Anna", {}, "Győr", {}, "9021"})}});
        return std::make_unique<PreviewDialog>(PreviewContent::labels(sheets, PrintableArea{}));
    });
    QTest::newRow("cross measurement") << WindowMaker([](ScriptedDialogs &) {
        return std::make_unique<CrossMeasurementDialog>(QPointF(30, 20));
    });
    QTest::newRow("envelope dimensions") << WindowMaker(
        [](ScriptedDialogs &dialogs) { return std::make_unique<DimensionsDialog>(1, dialogs); });
    QTest::newRow("look-alike entries") << WindowMaker([](ScriptedDialogs &dialogs) {
        // Two identical records give the duplicates search a look-alike group to show. The file is
        // written after the test's WorkDir exists, because make runs after it.
        WorkDir::writeFile(
            "cimz.dat",
            AddressRecord::fromTexts({"Kiss Anna", {}, "Győr", {}, {}}).toBytes().repeated(2));
        // Static for the same reason as the label memory above.
        static NotSameGroups notSame(QDir::temp().filePath("tamrelo-test-nemugyanaz.txt"));
        auto window = std::make_unique<DuplicatesWindow>(dialogs, dialogs, notSame, nullptr);
        // The search fills the window before it is shown, so its result rows are checked too.
        window->search();
        return window;
    });
}

// Each control that takes the focus, and each button and progress bar, says what it is to a
// screen reader, in Hungarian.
void TestQtDialogs::everyFocusStopHasAName()
{
    QFETCH(WindowMaker, make);
    // Created before make runs, so files written by a maker fall inside the test's work folder.
    const WorkDir dir;
    ScriptedDialogs dialogs;
    const std::unique_ptr<QWidget> window = make(dialogs);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QStringList unnamed;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // A widget counts if it can take focus, or if it is a button or a progress bar even
        // without focus.
        const bool announced = widget->focusPolicy() != Qt::NoFocus ||
                               qobject_cast<QAbstractButton *>(widget) ||
                               qobject_cast<QProgressBar *>(widget);
        if (!widget->isVisible() || !announced)
            continue;
        // A spin box's text field takes the focus for the box, which is what a reader names.
        auto *spinBox = qobject_cast<QAbstractSpinBox *>(widget->parentWidget());
        QWidget *control = spinBox ? spinBox : widget;
        // A missing accessible interface counts as unnamed, and so does a name that is only blank.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
            unnamed.append(QStringLiteral("%1 (%2)").arg(widget->objectName(),
                                                         widget->metaObject()->className()));
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

void TestQtDialogs::millimetreBoxesTakeTheDecimalPointAndComma_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("onTheKeypad");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    // The box keeps one decimal place and shows a comma. Typing 3.25 stops at 3.2. In the last
    // row, the bound is 20, so after 2, typing 5 would make 25, which is refused, leaving 2,0.
    QTest::newRow("comma") << "1,5" << false << 1.5 << "1,5 mm";
    QTest::newRow("point") << "1.5" << false << 1.5 << "1,5 mm";
    QTest::newRow("the keypad's point") << "1.5" << true << 1.5 << "1,5 mm";
    QTest::newRow("a second decimal is not taken") << "3.25" << false << 3.2 << "3,2 mm";
    QTest::newRow("negative, with a point") << "-0.8" << false << -0.8 << "-0,8 mm";
    QTest::newRow("beyond the bound") << "25" << false << 2.0 << "2,0 mm";
}

void TestQtDialogs::millimetreBoxesTakeTheDecimalPointAndComma()
{
    QFETCH(QString, typed);
    QFETCH(bool, onTheKeypad);
    QFETCH(double, value);
    QFETCH(QString, shown);
    // The range is -20 to 20 mm.
    MillimetreBox box(QStringLiteral("correction"), -20, 20);
    box.show();
    // Selecting everything first makes the typed text replace the starting value.
    box.selectAll();
    for (const QChar c : typed) {
        const Qt::KeyboardModifiers modifiers =
            onTheKeypad && c.isPunct() ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(&box, c.toLatin1(), modifiers);
    }
    // Tab moves the focus out, ending the edit; interpretText then applies whatever text is left.
    QTest::keyClick(&box, Qt::Key_Tab);
    box.interpretText();
    QCOMPARE(box.value(), value);
    QCOMPARE(box.text(), shown);
}

void TestQtDialogs::startsOnlyWithAWorkingCodePage()
{
    ScriptedDialogs dialogs;
    // A working code page passes silently. A failing one returns false after a single error
    // message with only OK.
    QVERIFY(ApplicationSetup::codePageWorks(dialogs, true));
    QVERIFY(dialogs.asked().isEmpty());
    QVERIFY(!ApplicationSetup::codePageWorks(dialogs, false));
    QCOMPARE(dialogs.asked().size(), 1);
    QCOMPARE(dialogs.asked()[0].title, QStringLiteral("! H I B A ! "));
    QCOMPARE(dialogs.asked()[0].buttons, MessageBoxes::Buttons::Ok);
    QVERIFY(dialogs.asked()[0].text.contains(QStringLiteral("Windows-1250")));
}

// Forty sheets: pictures are made for the sheets in view, at most a few are kept, and scrolling
// to the end draws the last one.
void TestQtDialogs::previewKeepsOnlyTheSheetsInView()
{
    const EnvelopePage envelope{1, {10, 10, 60, 100}, {"Szabó Anna"}, {"Kovács János"}};
    PreviewDialog dialog(PreviewContent::envelopes(
        FeedPlan(QList<EnvelopePage>(40, envelope), {}, PrinterSetups{}, std::nullopt)));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Lists the pages whose PreviewSheet, named sheetN, currently holds a picture.
    const auto pictured = [&dialog] {
        QList<int> pages;
        for (int page = 1; page <= 40; ++page) {
            if (dialog.findChild<PreviewSheet *>(QStringLiteral("sheet%1").arg(page))->hasPicture())
                pages.append(page);
        }
        return pages;
    };
    // The first sheet is drawn eventually, and no more than two sheets hold pictures at the start.
    QTRY_VERIFY(pictured().contains(1));
    QCOMPARE_LE(pictured().size(), 2);
    auto *scroll = dialog.findChild<QScrollArea *>();
    // Scrolls in 150-pixel steps, at most 200 times (30000 pixels), processing events after each
    // step so the sheets in view get drawn. It stops once sheet 40 has a picture.
    for (int step = 0; step < 200 && !pictured().contains(40); ++step) {
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->value() + 150);
        QCoreApplication::processEvents();
    }
    QTRY_VERIFY(pictured().contains(40));
    // At the end, at most four sheets hold pictures, and sheet 1's picture has been let go.
    QCOMPARE_LE(pictured().size(), 4);
    QVERIFY(!pictured().contains(1));

    // Zooming lets every picture go; only the sheets in view are drawn again.
    dialog.findChild<QPushButton *>("zoomIn")->click();
    QTRY_VERIFY(pictured().contains(40));
    QCOMPARE_LE(pictured().size(), 4);
    QVERIFY(!pictured().contains(1));
}

void TestQtDialogs::previewShowsEverySheetInItsOrientation()
{
    const auto envelope = [](int envelopeType, EnvelopeOffsets offsets) {
        return EnvelopePage{envelopeType,
                            offsets,
                            {"Szabó Anna", "", "", ""},
                            {"Kovács János", "", "Győr", "", "9021"}};
    };
    // The third page's last offset is 280 rather than 100, which puts its recipient off the sheet,
    // as the outsideNote check expects.
    const QList<EnvelopePage> pages{envelope(1, {10, 10, 60, 100}), envelope(2, {10, 10, 60, 100}),
                                    envelope(3, {10, 10, 60, 280})};
    // The dialog is run twice: one pass ends by printing with Enter, the other with the Close
    // button.
    for (const bool print : {true, false}) {
        PreviewDialog dialog(
            PreviewContent::envelopes(FeedPlan(pages, {}, PrinterSetups{}, std::nullopt)));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Előnézet"));
        QList<QSize> sizes;
        for (int page = 1; page <= 3; ++page) {
            auto *sheet = dialog.findChild<PreviewSheet *>(QStringLiteral("sheet%1").arg(page));
            QVERIFY(sheet);
            sizes.append(sheet->size());
        }
        // Envelope type 1 is drawn upright; types 2 and 3 are drawn landscape.
        QCOMPARE_LT(sizes[0].width(), sizes[0].height());
        QCOMPARE_GT(sizes[1].width(), sizes[1].height());
        QCOMPARE_GT(sizes[2].width(), sizes[2].height());
        // The third envelope's recipient runs off the sheet, and the dialog says what red means.
        QVERIFY(dialog.findChild<QLabel *>("outsideNote")->isVisible());
        QCOMPARE(dialog.findChild<PreviewSheet *>("sheet2")->accessibleName(),
                 QStringLiteral("2. boríték: Kovács János, C5 méretű boríték"));
        QCOMPARE(dialog.findChild<PreviewSheet *>("sheet3")->accessibleDescription(),
                 QStringLiteral("Van sora, amely kilóg a nyomtatható területről."));
        // Enter on the focused zoom button zooms, and the dialog stays.
        auto *zoomIn = dialog.findChild<QPushButton *>("zoomIn");
        zoomIn->setFocus();
        // Return on the focused zoom button clicks that button instead of accepting the dialog.
        QTest::keyClick(zoomIn, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        // Zooming must make sheet 1 wider than its first measured width.
        QCOMPARE_GT(dialog.findChild<PreviewSheet *>("sheet1")->width(), sizes[0].width());
        if (print) {
            // Enter anywhere else prints.
            auto *scroll = dialog.findChild<QScrollArea *>();
            scroll->setFocus();
            QTest::keyClick(scroll, Qt::Key_Return);
            // Accepted is the result that means print; continue skips the close step for this
            // pass.
            QCOMPARE(dialog.result(), QDialog::Accepted);
            continue;
        }
        dialog.findChild<QPushButton *>("closeButton")->click();
        // Close rejects the dialog, so nothing is printed.
        QCOMPARE(dialog.result(), QDialog::Rejected);
    }
}

QTEST_MAIN(TestQtDialogs)
#include "test_qtdialogs.moc"
