/*
 * Tests the address-book check window, opened by triggering the main window's checkAction. Each
 * slot writes cimz.dat from ready-made records, triggers the check, and reads the result through
 * checkWindow, checkTable, checkRows and checkSummary. checkRows gives one string per listed row
 * in display order, cells joined by |, starting with the record's position in the book. Rewriting
 * the file between steps shows which actions read the book again and which keep what was found
 * before.
 */
#include "app/postcodefixture.h"

using Answer = MessageBoxes::Answer;

// The address-book check window: what it lists, how it sorts, brings a record back and is
// reached by keys, where it opens.
class TestPostcodeCheck : public QObject {
    Q_OBJECT

private slots:
    void checkWindowListsEveryKindOfProblem();
    void checkWindowSortsByAnyColumn();
    void doubleClickOrEnterBringsTheRecordIntoTheBoxes();
    void aRowOfABookChangedSinceTheCheckIsNotShown();
    void refreshChecksTheBookAgain();
    void aStoppedCheckLeavesTheWindowAsItWas();
    void everyUnderlinedLetterWorks();
    void theWindowLeavesTheRecipientBoxesAndModifyInView_data();
    void theWindowLeavesTheRecipientBoxesAndModifyInView();
    void screenReadersMeetANamedWindow();
    void aBookWithNoProblemSaysSoInOneLine();
    void anEmptyBookSaysSo();
    void anUnreadableBookOpensNoWindow();
};

void TestPostcodeCheck::checkWindowListsEveryKindOfProblem()
{
    // Seven records, of which five are expected in the list; records 1 and 6, kissPeter and
    // szaboEva, must pass the check and stay out, giving "5 ... (összesen 7 cím)".
    WindowFixture f({{"cimz.dat", kissPeter + nagyAnna + kovacsIlona + vargaOdon + horvathAgi +
                                      szaboEva + record("Molnár Gábor", "", "7370")}});
    f.show();
    trigger(f, "checkAction");

    QWidget *window = checkWindow(f);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->isWindow());
    QCOMPARE(window->windowModality(), Qt::NonModal);
    QCOMPARE(window->windowTitle(), QStringLiteral("Címjegyzék ellenőrzése"));
    QVERIFY(checkTable(f)->isVisible());
    // Only the text before the first full stop is compared; the rest of the summary is not
    // checked.
    QCOMPARE(checkSummary(f).section(u'.', 0, 0),
             QStringLiteral("5 címnél érdemes megnézni az irányítószámot (összesen 7 cím)"));

    QStringList headers;
    for (int column = 0; column < checkTable(f)->model()->columnCount(); ++column)
        headers.append(checkTable(f)->model()->headerData(column, Qt::Horizontal).toString());
    QCOMPARE(headers,
             (QStringList{"Sorszám", "Név", "Helység", "Ir. szám", "Az irányítószám települései"}));
    // Record 7 has an empty town and is still listed, with the towns of its postcode in the last
    // column.
    QCOMPARE(checkRows(f),
             (QStringList{
                 "2|Nagy Anna|Pécs|9021|Győr",
                 "3|Kovács Ilona|Szeged||Nincs irányítószám",
                 "4|Varga Ödön|Debrecen|402|Nem négy számjegy",
                 "5|Horváth Ági|Eger|0000|Ismeretlen irányítószám",
                 "7|Molnár Gábor||7370|Sásd, Meződ, Felsőegerszeg, Varga, Palé, Vázsnok, Oroszló",
             }));
    QVERIFY(f.dialogs.asked().isEmpty());

    // Escape closes it, as the button does; the main window stays.
    window->activateWindow();
    // Escape is sent only once the check window is active, so the key reaches it and not the main
    // window.
    QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QVERIFY(f.window.isVisible());
}

void TestPostcodeCheck::checkWindowSortsByAnyColumn()
{
    QByteArray book;
    // Eleven records, so that record 10 and 11 sort after 9 as numbers, not as texts.
    for (const char *name :
         {"Zala", "Ábel", "Éva", "Bence", "Csaba", "Dóra", "Ede", "Feri", "Géza", "Hanna", "Ilona"})
        book += record(QString::fromUtf8(name), "Pécs", "9021");
    WindowFixture f({{"cimz.dat", book}});
    trigger(f, "checkAction");
    QHeaderView *header = checkTable(f)->horizontalHeader();
    const auto column = [&](int index) {
        QStringList cells;
        for (const QString &row : checkRows(f))
            cells.append(row.section(u'|', index, index));
        return cells;
    };
    QCOMPARE(column(0), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));

    // Clicks 5 pixels inside the second header section, the name column, which must sort the rows
    // by name.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    // Hungarian order: Á with A, É with E, before B and F.
    QCOMPARE(column(1), (QStringList{"Ábel", "Bence", "Csaba", "Dóra", "Ede", "Éva", "Feri", "Géza",
                                     "Hanna", "Ilona", "Zala"}));
    // Setting the header's sort indicator alone must re-sort the rows, here by record number
    // descending, so 11 comes first.
    header->setSortIndicator(0, Qt::DescendingOrder);
    QCOMPARE(column(0).first(), QStringLiteral("11"));

    // Checked again, the rows keep the order chosen.
    WorkDir::writeFile(QStringLiteral("cimz.dat"), book + record("Jenő", "Pécs", "9021"));
    trigger(f, "checkAction");
    // With a twelfth record added, the descending order kept from before puts 12 first.
    QCOMPARE(column(0).first(), QStringLiteral("12"));
}

void TestPostcodeCheck::doubleClickOrEnterBringsTheRecordIntoTheBoxes()
{
    WindowFixture f({{"cimz.dat", kissPeter + nagyAnna + kovacsIlona + horvathAgi}});
    f.show();
    trigger(f, "checkAction");

    // Row 0 is Nagy Anna, record 2, because Kiss Péter passes the check and is not listed.
    doubleClickRow(f, 0);
    QCOMPARE(f.window.state().recipient.recordNumber(), 2);
    const AddressRecord::Texts shown = AddressRecord::fromBytes(nagyAnna).texts();
    QCOMPARE(f.texts(recipientBoxNames), QStringList(shown.begin(), shown.end()));
    QCOMPARE(f.box(QStringLiteral("Text10"))->toolTip(), gyorHint);

    QTableView *table = checkTable(f);
    // Row 2 is Horváth Ági, record 4; Enter on the current row must do what a double click does.
    table->setCurrentIndex(table->model()->index(2, 0));
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(f.window.state().recipient.recordNumber(), 4);
    QCOMPARE(f.box(QStringLiteral("Text6"))->text(), padded("Horváth Ági", 35));

    // The record is the selected one: "Módosít" writes the corrected postcode over it.
    f.box(QStringLiteral("Text10"))->setText(QStringLiteral("3300"));
    f.dialogs.answer({Answer::Yes});
    f.button(QStringLiteral("cmd_cmodosit"))->click();
    // The fourth record starts at 3 * AddressRecord::size bytes, and only that record is compared.
    QCOMPARE(WorkDir::readFile(QStringLiteral("cimz.dat")).mid(3 * AddressRecord::size),
             record("Horváth Ági", "Eger", "3300"));
    // The only dialog is the Yes/No question answered above.
    QCOMPARE(f.dialogs.asked().size(), 1);
}

void TestPostcodeCheck::aRowOfABookChangedSinceTheCheckIsNotShown()
{
    WindowFixture f({{"cimz.dat", kissPeter + nagyAnna + kovacsIlona}});
    f.show();
    trigger(f, "checkAction");
    // Nagy Anna and Kovács Ilona are listed; Kiss Péter passes.
    QCOMPARE(checkRows(f).size(), 2);
    // Another copy of the program deleted Kiss Péter: Kovács Ilona is now record 2.
    WorkDir::writeFile(QStringLiteral("cimz.dat"), nagyAnna + kovacsIlona);

    // Row 1 still names Kovács Ilona as record 3, which no longer matches the book. So the boxes
    // stay empty, one error appears, and the list is rebuilt from the current file with the new
    // record numbers.
    doubleClickRow(f, 1);
    QCOMPARE(f.window.state().recipient.recordNumber(), 0);
    QCOMPARE(f.texts(recipientBoxNames), QStringList(5, QString()));
    QCOMPARE(f.dialogs.asked().size(), 1);
    QCOMPARE(f.dialogs.asked()[0].title, QStringLiteral("! H I B A ! "));
    QCOMPARE(checkRows(f), (QStringList{"1|Nagy Anna|Pécs|9021|Győr",
                                        "2|Kovács Ilona|Szeged||Nincs irányítószám"}));
}

void TestPostcodeCheck::refreshChecksTheBookAgain()
{
    WindowFixture f({{"cimz.dat", kissPeter + nagyAnna}});
    trigger(f, "checkAction");
    QCOMPARE(checkRows(f).size(), 1);
    WorkDir::writeFile(QStringLiteral("cimz.dat"), kissPeter + nagyAnna + horvathAgi);
    // The refresh button must read the book again: Horváth Ági's added record gives a second row.
    checkWindow(f)->findChild<QPushButton *>(QStringLiteral("refreshButton"))->click();
    QCOMPARE(checkRows(f).size(), 2);
    // The menu item again brings the same window up, checked afresh.
    WorkDir::writeFile(QStringLiteral("cimz.dat"), kissPeter);
    trigger(f, "checkAction");
    // A single check table after the second trigger shows the window is reused, not created anew.
    QCOMPARE(f.window.findChildren<QTableView *>(QStringLiteral("checkTable")).size(), 1);
    // Kiss Péter alone passes, so the list must be empty.
    QVERIFY(checkRows(f).isEmpty());
}

// "Mégse" during the check: the first time no window opens; on "Frissítés" the rows found
// before stay.
void TestPostcodeCheck::aStoppedCheckLeavesTheWindowAsItWas()
{
    WindowFixture f({{"cimz.dat", kissPeter + nagyAnna}});
    // The check is stopped at the stage with this title, and no window may open and no message
    // appear.
    f.dialogs.cancelWorkAtStage(QStringLiteral("Az irányítószámok ellenőrzése"));
    trigger(f, "checkAction");
    QVERIFY(!checkWindow(f) || !checkWindow(f)->isVisible());
    QVERIFY(f.dialogs.asked().isEmpty());

    // After clear() the second trigger runs to its end and lists one row.
    f.dialogs.clear();
    trigger(f, "checkAction");
    QCOMPARE(checkRows(f).size(), 1);
    WorkDir::writeFile(QStringLiteral("cimz.dat"), kissPeter + nagyAnna + horvathAgi);
    f.dialogs.cancelWorkAtStage(QStringLiteral("Az irányítószámok ellenőrzése"));
    checkWindow(f)->findChild<QPushButton *>(QStringLiteral("refreshButton"))->click();
    // The stopped refresh keeps the one row found before, though the file now has two records to
    // list.
    QCOMPARE(checkRows(f).size(), 1);
    QVERIFY(checkWindow(f)->isVisible());
}

void TestPostcodeCheck::everyUnderlinedLetterWorks()
{
    WindowFixture f({{"cimz.dat", kissPeter + nagyAnna}});
    f.show();
    trigger(f, "checkAction");
    // As the window manager gives the window the keys.
    QApplication::setActiveWindow(checkWindow(f));
    QTRY_COMPARE(QApplication::activeWindow(), checkWindow(f));
    WorkDir::writeFile(QStringLiteral("cimz.dat"), kissPeter + nagyAnna + horvathAgi);
    // A button's letter clicks it a moment later, as the button is seen pressed first.
    QTest::keyClick(checkWindow(f), Qt::Key_F, Qt::AltModifier);
    QTRY_COMPARE(checkRows(f).size(), 2);
    WorkDir::writeFile(QStringLiteral("cimz.dat"), kissPeter);
    // F5 refreshes at once, so the rows are compared without waiting, unlike after Alt+F.
    QTest::keyClick(checkWindow(f), Qt::Key_F5);
    QVERIFY(checkRows(f).isEmpty());
    QTest::keyClick(checkWindow(f), Qt::Key_B, Qt::AltModifier);
    // Alt+B must close the window, again after a delay, so the check retries.
    QTRY_VERIFY(!checkWindow(f)->isVisible());
}

void TestPostcodeCheck::theWindowLeavesTheRecipientBoxesAndModifyInView_data()
{
    QTest::addColumn<QPoint>("mainWindowAt");
    // The offscreen screen is 800 pixels wide: the main window centred leaves no room beside it.
    QTest::newRow("no room beside") << QPoint(-1, -1);
    // At x = 180 the main window leaves 180 pixels of the screen free on its left.
    QTest::newRow("room on the left") << QPoint(800 - 620, 0);
}

void TestPostcodeCheck::theWindowLeavesTheRecipientBoxesAndModifyInView()
{
    QFETCH(QPoint, mainWindowAt);
    WindowFixture f({{"cimz.dat", kissPeter + nagyAnna}});
    // The "no room beside" row leaves the window wherever show() places it.
    if (mainWindowAt.x() >= 0)
        f.window.move(mainWindowAt);
    f.show();
    trigger(f, "checkAction");
    const QRect check = checkWindow(f)->frameGeometry();
    QVERIFY(checkWindow(f)->isVisible());
    // Each recipient box and the modify button, mapped to screen coordinates, must not overlap the
    // check window's frame.
    for (const QString &name : recipientBoxNames + QStringList{"cmd_cmodosit"}) {
        const QWidget *control = f.window.findChild<QWidget *>(name);
        const QRect onScreen(control->mapToGlobal(QPoint()), control->size());
        QVERIFY2(!check.intersects(onScreen), qPrintable(name));
    }
    // Only the check window's top-left corner is required to lie on the available screen area.
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(check.topLeft()));
}

void TestPostcodeCheck::screenReadersMeetANamedWindow()
{
    WindowFixture f({{"cimz.dat", kissPeter + nagyAnna}});
    trigger(f, "checkAction");
    // Screen readers must see a window role with the window's title as its name.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(checkWindow(f));
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Címjegyzék ellenőrzése"));
}

void TestPostcodeCheck::aBookWithNoProblemSaysSoInOneLine()
{
    WindowFixture f({{"cimz.dat", kissPeter + szaboEva}});
    f.show();
    trigger(f, "checkAction");
    QCOMPARE(checkSummary(f), QStringLiteral("Minden irányítószám illik a helységéhez (2 cím)."));
    // With nothing to list, the table is hidden and the one-line summary stands alone.
    QVERIFY(!checkTable(f)->isVisible());
}

void TestPostcodeCheck::anEmptyBookSaysSo()
{
    WindowFixture f;
    f.show();
    // No cimz.dat is handed to the fixture, and the summary must say the book is empty.
    trigger(f, "checkAction");
    QCOMPARE(checkSummary(f), QStringLiteral("A címjegyzék üres."));
    QVERIFY(!checkTable(f)->isVisible());
}

void TestPostcodeCheck::anUnreadableBookOpensNoWindow()
{
    WindowFixture f;
    f.show();
    // A directory with the book's name makes reading fail: one error naming the file is expected
    // and no check window is shown.
    QDir().mkdir(QStringLiteral("cimz.dat"));
    trigger(f, "checkAction");
    QCOMPARE(f.dialogs.asked().size(), 1);
    QCOMPARE(f.dialogs.asked()[0].title, QStringLiteral("! H I B A ! "));
    QVERIFY(f.dialogs.asked()[0].text.contains(QStringLiteral("cimz.dat")));
    QVERIFY(!checkWindow(f) || !checkWindow(f)->isVisible());
}

// Creates the application and runs each private slot; the moc include is needed for the Q_OBJECT
// class declared in this source file.
QTEST_MAIN(TestPostcodeCheck)
#include "test_postcodecheck.moc"
