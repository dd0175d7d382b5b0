/*
 * Checks the hint on the recipient's postcode box (tooltip, screen-reader description and warning
 * look) as the postcode and the town disagree, agree, are unfinished or unknown. It also checks
 * that the hint never moves focus or asks a question, that Enter still adds a record while it
 * shows, that a record loaded from the list shows its own hint, and that the About box credits the
 * postcode data. Each test builds its own WindowFixture, so no state carries over between them.
 */
#include "app/postcodefixture.h"

using Answer = MessageBoxes::Answer;

// The postcode hint at the recipient's postcode box, and the About box that credits the data.
class TestPostcodeHint : public QObject {
    Q_OBJECT

private slots:
    void typingAMismatchShowsTheHintAndNothingElse();
    void hintFollowsBothBoxes_data();
    void hintFollowsBothBoxes();
    void enterInThePostcodeBoxStillAddsWithTheHintShowing();
    void aRecordBroughtIntoTheBoxesShowsItsHint();
    void aboutBoxCreditsThePostcodeData();
};

void TestPostcodeHint::typingAMismatchShowsTheHintAndNothingElse()
{
    WindowFixture f;
    f.show();
    QLineEdit *postcode = f.box(QStringLiteral("Text10"));
    // The palette is taken before any hint, so the final comparison proves that the warning look
    // is fully removed, not just changed.
    const QPalette plain = postcode->palette();
    f.box(QStringLiteral("Text8"))->setText(QStringLiteral("Pécs"));
    postcode->setFocus();

    // Three digits are an unfinished postcode, so there is no hint yet, even with Pécs in the
    // Text8 box.
    QTest::keyClicks(postcode, QStringLiteral("902"));
    QCOMPARE(postcode->toolTip(), QString());
    QVERIFY(!looksWarned(postcode));

    // The fourth digit completes 9021, which gyorHint names for another town, so the tooltip, the
    // description and the look all change together.
    QTest::keyClick(postcode, Qt::Key_1);
    QCOMPARE(postcode->toolTip(), gyorHint);
    QCOMPARE(postcode->accessibleDescription(), gyorHint);
    QVERIFY(looksWarned(postcode));
    // Only a look: the text, the focus and the cursor stay where typing left them.
    QCOMPARE(postcode->text(), QStringLiteral("9021"));
    QCOMPARE(QApplication::focusWidget(), postcode);
    QCOMPARE(postcode->cursorPosition(), 4);
    // No question was asked and the window stayed active, so the hint never interrupts typing.
    QVERIFY(f.dialogs.asked().isEmpty());
    QCOMPARE(QApplication::activeWindow(), &f.window);

    // Going back to three digits removes all three signs at once.
    QTest::keyClick(postcode, Qt::Key_Backspace);
    QCOMPARE(postcode->toolTip(), QString());
    QCOMPARE(postcode->accessibleDescription(), QString());
    QCOMPARE(postcode->palette(), plain);
}

void TestPostcodeHint::hintFollowsBothBoxes_data()
{
    QTest::addColumn<QString>("town");
    QTest::addColumn<QString>("postcode");
    QTest::addColumn<QString>("hint");

    // Empty hints mean no warning. The rows show that the town comparison ignores case and
    // surrounding spaces, that a district suffix still matches, that an empty town still gets a
    // suggestion, that 0000 gives the unknown-postcode text, and that an unfinished postcode stays
    // silent.
    QTest::newRow("match") << "Győr"
                           << "9021"
                           << "";
    QTest::newRow("match, case and spaces aside") << " győr "
                                                  << "9021"
                                                  << "";
    QTest::newRow("Budapest district") << "Budapest XIII."
                                       << "1132"
                                       << "";
    QTest::newRow("mismatch") << "Pécs"
                              << "9021" << gyorHint;
    QTest::newRow("empty town: suggestion") << ""
                                            << "9021" << gyorHint;
    QTest::newRow("unknown") << "Győr"
                             << "0000"
                             << "Ismeretlen irányítószám";
    QTest::newRow("still typing") << "Pécs"
                                  << "902"
                                  << "";
}

void TestPostcodeHint::hintFollowsBothBoxes()
{
    QFETCH(QString, town);
    QFETCH(QString, postcode);
    QFETCH(QString, hint);

    WindowFixture f;
    QLineEdit *postcodeBox = f.box(QStringLiteral("Text10"));
    // Postcode first, then the town: the hint follows whichever changes.
    postcodeBox->setText(postcode);
    f.box(QStringLiteral("Text8"))->setText(town);
    QCOMPARE(postcodeBox->toolTip(), hint);
    // The warning look must match whether a hint text exists, so the two cannot drift apart.
    QCOMPARE(looksWarned(postcodeBox), !hint.isEmpty());
}

void TestPostcodeHint::enterInThePostcodeBoxStillAddsWithTheHintShowing()
{
    WindowFixture f;
    f.show();
    // The town is Pécs and the postcode box is empty, so typing 9021 next makes a mismatch.
    f.setTexts(recipientBoxNames, {"Nagy Anna", "", "Pécs", "Fő utca 1.", ""});
    QLineEdit *postcode = f.box(QStringLiteral("Text10"));
    postcode->setFocus();
    QTest::keyClicks(postcode, QStringLiteral("9021"));
    QCOMPARE(postcode->toolTip(), gyorHint);

    // One Yes is queued for the add confirmation.
    f.dialogs.answer({Answer::Yes});
    QTest::keyClick(postcode, Qt::Key_Return);
    // Only the add confirmation is asked; the showing hint adds no second question.
    QCOMPARE(f.dialogs.asked().size(), 1);
    QCOMPARE(f.dialogs.asked()[0].title, QStringLiteral(" Felvétel az adatállományban !"));
    // Stored as typed, mismatch and all; the boxes empty and the hint with them.
    QCOMPARE(WorkDir::readFile(QStringLiteral("cimz.dat")), nagyAnna);
    QCOMPARE(f.texts(recipientBoxNames), QStringList(5, QString()));
    // After the add, the focus returns to Text6, the box that holds the padded name.
    QCOMPARE(QApplication::focusWidget(), f.box(QStringLiteral("Text6")));
    QCOMPARE(postcode->toolTip(), QString());
    QVERIFY(!looksWarned(postcode));
}

void TestPostcodeHint::aRecordBroughtIntoTheBoxesShowsItsHint()
{
    WindowFixture f({{"cimz.dat", kissPeter + nagyAnna}});
    f.show();
    f.button(QStringLiteral("cmd_cimzett_keres"))->click();
    QLineEdit *postcode = f.box(QStringLiteral("Text10"));
    f.clickLine(QStringLiteral("List2"), 1);
    // The box shows the name padded with spaces to 35 characters.
    QCOMPARE(f.box(QStringLiteral("Text6"))->text(), padded("Nagy Anna", 35));
    QCOMPARE(postcode->toolTip(), gyorHint);
    // Loading a matching record clears the previous record's hint instead of leaving it stale.
    f.clickLine(QStringLiteral("List2"), 0);
    QCOMPARE(f.box(QStringLiteral("Text6"))->text(), padded("Kiss Péter", 35));
    QCOMPARE(postcode->toolTip(), QString());
}

void TestPostcodeHint::aboutBoxCreditsThePostcodeData()
{
    WindowFixture f;
    trigger(f, "aboutAction");
    QCOMPARE(f.dialogs.asked().size(), 1);
    const ScriptedDialogs::Message &about = f.dialogs.asked()[0];
    QCOMPARE(about.title, QStringLiteral("Névjegy"));
    QCOMPARE(about.buttons, MessageBoxes::Buttons::Ok);
    QCOMPARE(about.icon, MessageBoxes::Icon::Information);
    const QStringList lines = about.text.split(u'\n');
    QCOMPARE(lines.first(), QStringLiteral("Tamrelo – borítékcímző program"));
    // TAMRELO_VERSION is a string-literal macro, joined to the prefix at compile time.
    QCOMPARE(lines[1], QStringLiteral("Változat: " TAMRELO_VERSION));
    // QStringList::contains matches whole lines, so the credit must stand on a line of its own.
    QVERIFY(
        lines.contains(QStringLiteral("Irányítószám-adatok: GeoNames (geonames.org), CC BY 4.0")));
    QVERIFY(about.text.contains(QStringLiteral("minden garancia nélkül")));
}

QTEST_MAIN(TestPostcodeHint)
#include "test_postcodehint.moc"
