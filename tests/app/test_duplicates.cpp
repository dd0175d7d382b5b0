#include "app/duplicateswindow.h"
#include "duplicates/notsamegroups.h"
#include "history/changehistory.h"
#include "support/windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

using Answer = MessageBoxes::Answer;

namespace {

QByteArray entry(const QString &name, const QString &town, const QString &street = {})
{
    return addressRecordBytes({name, {}, town, street, {}});
}

// Kovács Anna three times (the second only under a middle name and "u."), Szabó Péter twice in
// Pécs, and people who only look alike.
const QByteArray book = entry("Kovács Anna", "Győr", "Fő utca 1.") + entry("Szabó Péter", "Pécs") +
                        entry("Kovács Anna Mária", "Győr", "Fő u. 1.") +
                        entry("Kovács Béla", "Győr") + entry("dr. kovacs anna", "GYŐR") +
                        entry("SZABÓ PÉTER", "Pécs") + entry("Szabó Péter", "Eger");

// Runs act on the duplicates window once it is open, then closes it.
void inDuplicatesWindow(WindowFixture &f, const std::function<void(QDialog *)> &act)
{
    QTimer::singleShot(0, qApp, [act] {
        auto *window = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(window);
        act(window);
        if (window->isVisible())
            window->reject();
    });
    f.window.findChild<QAction *>("duplicatesAction")->trigger();
}

QStringList groupsShown(QDialog *window)
{
    auto *list = window->findChild<QListWidget *>("duplicateGroups");
    QStringList groups;
    for (int i = 0; i < list->count(); ++i)
        groups.append(list->item(i)->text());
    return groups;
}

} // namespace

// "Ismétlődő címek keresése...": the groups found, one entry kept and the others deleted as one
// change, and groups said not to be the same person remembered.
class TestDuplicates : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QFile::remove(NotSameGroups::defaultPath()); }
    void keepingOneDeletesTheOthersAsOneChange_data();
    void keepingOneDeletesTheOthersAsOneChange();
    void notTheSameIsRememberedAcrossRestarts();
    void aBookWithoutLookAlikesSaysSo();
};

void TestDuplicates::keepingOneDeletesTheOthersAsOneChange_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::newRow("Igen deletes the others") << Answer::Yes;
    QTest::newRow("Nem changes nothing") << Answer::No;
}

void TestDuplicates::keepingOneDeletesTheOthersAsOneChange()
{
    QFETCH(Answer, answer);
    WindowFixture f({{"cimz.dat", book}});
    QStringList shown;
    QStringList columns;
    inDuplicatesWindow(f, [&](QDialog *window) {
        shown = groupsShown(window);
        auto *entries = window->findChild<QTableWidget *>("duplicateEntries");
        for (int column = 0; column < entries->columnCount(); ++column)
            columns.append(entries->item(0, column)->text());
        // The middle name is the one kept.
        entries->setCurrentCell(0, 1);
        f.dialogs.answer({answer});
        window->findChild<QPushButton *>("keepButton")->click();
    });
    QCOMPARE(shown, (QStringList{"„Kovács Anna” (Győr) – 3 cím", "„Szabó Péter” (Pécs) – 2 cím"}));
    QCOMPARE(columns, (QStringList{"Kovács Anna", "Kovács Anna Mária", "dr. kovacs anna"}));
    QCOMPARE(f.dialogs.asked().first().text,
             QStringLiteral("Megtartja ezt: „Kovács Anna Mária” (Győr), és törli ezeket: „Kovács "
                            "Anna” (Győr), „dr. kovacs anna” (GYŐR)?"));
    if (answer == Answer::No) {
        QCOMPARE(WorkDir::readFile("cimz.dat"), book);
        return;
    }
    QCOMPARE(WorkDir::readFile("cimz.dat"),
             entry("Szabó Péter", "Pécs") + entry("Kovács Anna Mária", "Győr", "Fő u. 1.") +
                 entry("Kovács Béla", "Győr") + entry("SZABÓ PÉTER", "Pécs") +
                 entry("Szabó Péter", "Eger"));
    // One undo brings both back.
    QCOMPARE(ChangeHistory::lastChange()->label, QStringLiteral("törlés (2 cím)"));
    QCOMPARE(ChangeHistory::undo(*ChangeHistory::lastChange()).problem, QString());
    QCOMPARE(WorkDir::readFile("cimz.dat"), book);
}

void TestDuplicates::notTheSameIsRememberedAcrossRestarts()
{
    WindowFixture f({{"cimz.dat", book}});
    inDuplicatesWindow(f, [](QDialog *window) {
        window->findChild<QListWidget *>("duplicateGroups")->setCurrentRow(1);
        window->findChild<QPushButton *>("notSameButton")->click();
        QCOMPARE(groupsShown(window), QStringList{"„Kovács Anna” (Győr) – 3 cím"});
    });
    // A new window reads the remembered groups from the settings, as after a restart.
    QStringList shown;
    inDuplicatesWindow(f, [&](QDialog *window) { shown = groupsShown(window); });
    QCOMPARE(shown, QStringList{"„Kovács Anna” (Győr) – 3 cím"});
    // A third Szabó Péter in Pécs makes the group new again.
    WorkDir::writeFile("cimz.dat", book + entry("Szabó  Péter", "Pécs"));
    inDuplicatesWindow(f, [&](QDialog *window) { shown = groupsShown(window); });
    QCOMPARE(shown.size(), 2);
}

void TestDuplicates::aBookWithoutLookAlikesSaysSo()
{
    WindowFixture f({{"cimz.dat", entry("Kovács Anna", "Győr") + entry("Kovács Béla", "Győr")}});
    f.window.findChild<QAction *>("duplicatesAction")->trigger();
    QCOMPARE(f.dialogs.asked().size(), 1);
    QCOMPARE(f.dialogs.asked()[0].text,
             QStringLiteral("A címjegyzékben nincs olyan cím, amely egy másiknak látszik."));
}

QTEST_MAIN(TestDuplicates)
#include "test_duplicates.moc"
