#include "app/clickablepicture.h"
#include "app/dimensionsdialog.h"
#include "envelope/envelopeoffsetsrecord.h"
#include "files/fieldtext.h"
#include "import/legacyimport.h"
#include "support/environmentskip.h"
#include "support/unprivileged.h"
#include "support/windowfixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <unistd.h>

using Answer = MessageBoxes::Answer;

namespace {

const QString addressBook = QStringLiteral("cimz.dat");
const QString ownAddress = QStringLiteral("felad.dat");
const QString settings = QStringLiteral("tamrelo.dat");
const QString legacy = QStringLiteral("cim.dat");
const QString vCardSource = QStringLiteral("névjegyek.vcf");
const QList<AddressRecord::Texts> vCardAddresses{{"Első Névjegy", "", "Eger", "Út 1.", "3300"},
                                              {"Második Névjegy", "", "Pécs", "Út 2.", "7621"}};

QByteArray vCards()
{
    QByteArray cards;
    for (const AddressRecord::Texts &texts : vCardAddresses)
        cards += "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" + texts[0].toUtf8() + "\r\nADR:;;" +
                 texts[3].toUtf8() + ';' + texts[2].toUtf8() + ";;" + texts[4].toUtf8() +
                 ";\r\nEND:VCARD\r\n";
    return cards;
}

QByteArray legacyLine(int i)
{
    return (QByteArray("R\xe9gi N\xe9v ") + QByteArray::number(i)).leftJustified(80) +
           QByteArray("P\xe9\x63s").leftJustified(30) +
           QByteArray("F\xf5 utca 1.").leftJustified(30) + "7621\r\n";
}

QByteArray seededAddressBook()
{
    QByteArray book;
    // 30 records end 76 bytes short of a 4096-byte page, so that on a full disk the next
    // record is cut off part way: the torn write the program must not leave behind.
    for (int i = 1; i <= 30; ++i)
        book +=
            addressRecordBytes({QStringLiteral("Címzett %1").arg(i), {}, "Győr", "Út 1.", "9021"});
    return book;
}

int recordLengthOf(const QString &file)
{
    if (file == settings)
        return EnvelopeOffsetsRecord::size;
    return file == legacy ? LegacyImport::recordLength : AddressRecord::size;
}

// One way the file system can fail or a file can be damaged.
struct Condition {
    QString name;
    bool unprivileged = false;
    bool diskFull = false;
    // Turns the seeded target file (in the current folder) into the damaged one.
    std::function<void(const QString &target)> damage;
};

QList<Condition> conditions()
{
    const auto bytes = [](const QString &target, const QByteArray &content) {
        QFile::remove(target);
        WorkDir::writeFile(target, content);
    };
    return {
        {"disk full", false, true, {}},
        {"read-only file", true, false,
         [](const QString &target) {
             QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
         }},
        {"read-only folder, file missing", true, false,
         [](const QString &target) {
             QFile::remove(target);
         }},
        {"permission denied", true, false,
         [](const QString &target) {
             QFile::setPermissions(target, {});
         }},
        {"folder in its place", false, false,
         [](const QString &target) {
             QFile::remove(target);
             QDir().mkdir(target);
         }},
        {"fragment", false, false,
         [bytes](const QString &target) {
             const QByteArray content = WorkDir::readFile(target);
             bytes(target, content.left(recordLengthOf(target) * 2 + recordLengthOf(target) / 3));
         }},
        {"random bytes", false, false,
         [bytes](const QString &target) {
             QRandomGenerator random(42);
             QByteArray content(recordLengthOf(target) * 3 + 17, '\0');
             for (char &byte : content)
                 byte = static_cast<char>(random.bounded(256));
             bytes(target, content);
         }},
        {"0 bytes", false, false,
         [bytes](const QString &target) {
             bytes(target, {});
         }},
        {"a million records", false, false,
         [](const QString &target) {
             const QByteArray record = WorkDir::readFile(target).left(recordLengthOf(target));
             QFile file(target);
             if (!file.open(QIODevice::WriteOnly))
                 return;
             const QByteArray block = record.repeated(10000);
             for (int i = 0; i < 100; ++i)
                 file.write(block);
         }},
    };
}

// What an operation does and what it leaves in the file it writes when it succeeds.
struct Operation {
    QString name;
    QString target;
    std::function<void(MainWindow &window, ScriptedDialogs &dialogs)> run;
};

QLineEdit *box(MainWindow &window, const char *name)
{
    return window.findChild<QLineEdit *>(name);
}

QList<Operation> operations()
{
    const auto add = [](MainWindow &window, ScriptedDialogs &dialogs) {
        box(window, "Text6")->setText(QStringLiteral("Új Címzett"));
        box(window, "Text8")->setText(QStringLiteral("Pécs"));
        dialogs.answer({Answer::Yes});
        window.findChild<QPushButton *>("cmdCimzettFelvesz")->click();
    };
    const auto modify = [](MainWindow &window, ScriptedDialogs &dialogs) {
        window.findChild<QPushButton *>("cmd_cimzett_keres")->click();
        box(window, "Text8")->setText(QStringLiteral("Módosított"));
        dialogs.answer({Answer::Yes});
        window.findChild<QPushButton *>("cmd_cmodosit")->click();
    };
    const auto remove = [](MainWindow &window, ScriptedDialogs &dialogs) {
        window.findChild<QPushButton *>("cmd_cimzett_keres")->click();
        dialogs.answer({Answer::Yes});
        window.findChild<QAction *>("deleteAction")->trigger();
    };
    const auto storeOwn = [](MainWindow &window, ScriptedDialogs &dialogs) {
        box(window, "Text1")->setText(QStringLiteral("Saját Név"));
        dialogs.answer({Answer::Yes});
        window.findChild<QPushButton *>("cmdSajatFelvesz")->click();
    };
    const auto dimensions = [](MainWindow &window, ScriptedDialogs &) {
        QTimer::singleShot(0, &window, [] {
            auto *dialog = qobject_cast<DimensionsDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            for (int i = 0; i < 4; ++i)
                dialog->findChild<QLineEdit *>(QStringLiteral("Text1_%1").arg(i))
                    ->setText(QString::number(i + 1));
            dialog->findChild<QPushButton *>("cmd_ok")->click();
            if (dialog->isVisible())
                dialog->reject();
        });
        QTest::mouseClick(window.findChild<ClickablePicture *>("Image1_0"), Qt::LeftButton);
    };
    // The vCard file and the export's folder lie beside the data folder, out of the conditions'
    // reach.
    const auto importVCards = [](MainWindow &window, ScriptedDialogs &dialogs) {
        dialogs.answerFileDialog(
            FileChooser::ChosenFile{"../" + vCardSource, ExchangeFile::Format::VCard});
        dialogs.answer({Answer::Yes});
        window.findChild<QAction *>("importAction")->trigger();
    };
    const auto exportCsv = [](MainWindow &window, ScriptedDialogs &dialogs) {
        dialogs.answerFileDialog(
            FileChooser::ChosenFile{"../export/címek.csv", ExchangeFile::Format::Csv});
        window.findChild<QAction *>("exportAction")->trigger();
    };
    const auto import = [](MainWindow &window, ScriptedDialogs &) {
        QTest::mouseClick(window.findChild<ClickablePicture *>("cmd_konvert"), Qt::LeftButton);
    };
    return {
        {"add", addressBook, add},
        {"modify", addressBook, modify},
        {"delete", addressBook, remove},
        {"own-address store", ownAddress, storeOwn},
        {"dimensions OK", settings, dimensions},
        {"import", addressBook, import},
        {"import", legacy, import},
        {"vCard import", addressBook, importVCards},
        {"CSV export", addressBook, exportCsv},
        {"start-up", settings,
         [](MainWindow &, ScriptedDialogs &) {
         }},
    };
}

// The bytes a successful operation leaves in the file it writes, from the bytes before.
QByteArray expectedAfter(const QString &operation, const QString &file, const QByteArray &before,
                         const QByteArray &legacyBefore)
{
    const qsizetype whole = before.size() / AddressRecord::size * AddressRecord::size;
    if (operation == "add") {
        return before.left(whole) + addressRecordBytes({"Új Címzett", {}, "Pécs"});
    }
    if (operation == "modify") {
        // The last record as the boxes showed it (each box one line) with the new town.
        QByteArray after = before;
        if (whole > 0) {
            const qsizetype last = whole - AddressRecord::size;
            AddressRecord::Texts texts =
                AddressRecord::singleLine(AddressRecord::fromBytes(before.sliced(last, 134)).texts());
            texts[2] = QStringLiteral("Módosított");
            after.replace(last, AddressRecord::size, AddressRecord::fromTexts(texts).toBytes());
        }
        return after;
    }
    if (operation == "delete") {
        // The full list selected the last whole record; a trailing fragment stays.
        QByteArray after = before;
        if (whole > 0)
            after.remove(whole - AddressRecord::size, AddressRecord::size);
        return after;
    }
    if (operation == "own-address store")
        return addressRecordBytes({"Saját Név"}) + before.mid(134);
    if (operation == "dimensions OK") {
        EnvelopeOffsetsRecord record = EnvelopeOffsetsRecord::fromBytes(before);
        record.setGroup(1, {1, 2, 3, 4});
        return record.toBytes() + before.mid(EnvelopeOffsetsRecord::size);
    }
    if (operation == "vCard import") {
        QByteArray after = before.left(whole);
        for (const AddressRecord::Texts &texts : vCardAddresses)
            after += addressRecordBytes(texts);
        return after;
    }
    if (operation == "import" && file == addressBook) {
        QByteArray after = before.left(whole);
        const auto layout = LegacyImport::layoutOf(legacyBefore);
        for (qsizetype i = 0; i + LegacyImport::recordLength <= legacyBefore.size();
             i += LegacyImport::recordLength) {
            const auto record = LegacyImport::convert(
                QByteArrayView(legacyBefore).sliced(i, LegacyImport::recordLength), layout);
            if (!record)
                break;
            after += record->toBytes();
        }
        return after;
    }
    return before;
}

struct Row {
    QString condition;
    QString operation;
    QString file;
    QString outcome;
};

bool mountSmallTmpfs(const QString &path)
{
    QDir().mkpath(path);
    return QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=256k", "tmpfs", path}) == 0;
}

void fillDisk(const QString &path)
{
    QFile filler(path + "/filler");
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray page(4096, 'x');
    while (filler.write(page) == page.size()) {
    }
    while (filler.write("x", 1) == 1) {
    }
}

} // namespace

// Every operation that writes a file, run by the real window code against a failing file system
// and damaged files: a refusal is reported in Hungarian and changes nothing, a success writes
// exactly its whole records, and nothing crashes.
class TestFaultMatrix : public QObject {
    Q_OBJECT

private slots:
    void matrix_data();
    void matrix();
    void cleanupTestCase();

private:
    QList<Row> m_rows;
};

void TestFaultMatrix::matrix_data()
{
    QTest::addColumn<int>("conditionIndex");
    QTest::addColumn<int>("operationIndex");
    const QList<Condition> allConditions = conditions();
    const QList<Operation> allOperations = operations();
    for (int c = 0; c < allConditions.size(); ++c) {
        for (int o = 0; o < allOperations.size(); ++o) {
            const QString tag = allConditions[c].name + ": " + allOperations[o].name + " (" +
                                allOperations[o].target + ")";
            QTest::newRow(qPrintable(tag)) << c << o;
        }
    }
}

void TestFaultMatrix::matrix()
{
    QFETCH(int, conditionIndex);
    QFETCH(int, operationIndex);
    const Condition condition = conditions()[conditionIndex];
    const Operation operation = operations()[operationIndex];
    Row row{condition.name, operation.name, operation.target, {}};

    WorkDir top;
    const QString folder = top.path() + "/data";
    if (condition.diskFull && !mountSmallTmpfs(folder)) {
        row.outcome = "not run: mounting a tmpfs needs root";
        m_rows.append(row);
        if (qEnvironmentVariableIsSet("TAMRELO_REQUIRE_FAULTS"))
            QFAIL("a small tmpfs could not be mounted");
        SKIP_FOR_ENVIRONMENT("a small tmpfs could not be mounted");
    }
    QDir().mkpath(folder);
    QDir().mkpath(top.path() + "/export");
    QFile::setPermissions(top.path() + "/export", QFile::Permissions(0x7777));
    QDir::setCurrent(folder);
    WorkDir::writeFile("../" + vCardSource, vCards());
    const auto unmount = qScopeGuard([&] {
        QDir::setCurrent(top.path());
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (condition.diskFull)
            QProcess::execute("umount", {folder});
    });

    WorkDir::writeFile(addressBook, seededAddressBook());
    WorkDir::writeFile(ownAddress, addressRecordBytes({"Régi Saját"}));
    WorkDir::writeFile(settings, QByteArray::fromHex("0a000a003c006400").repeated(3));
    WorkDir::writeFile(legacy, legacyLine(1) + legacyLine(2));
    if (condition.unprivileged) {
        for (const QString &file : {addressBook, ownAddress, settings, legacy})
            QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                            QFile::WriteOther | QFile::ReadGroup |
                                            QFile::WriteGroup);
        const bool writableFolder = !condition.name.startsWith("read-only folder");
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                          QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup |
                                          (writableFolder ? QFile::WriteOwner | QFile::WriteOther
                                                          : QFile::Permissions()));
        QFile::setPermissions(top.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ExeOther | QFile::ExeGroup);
    }
    if (condition.damage)
        condition.damage(operation.target);
    if (condition.diskFull)
        fillDisk(folder);

    const QByteArray targetBefore = WorkDir::readFile(operation.target);
    const QByteArray addressBookBefore = WorkDir::readFile(addressBook);
    const QByteArray legacyBefore = WorkDir::readFile(legacy);
    const bool targetWasDir = QFileInfo(operation.target).isDir();

    ScriptedDialogs dialogs;
    {
        std::optional<Unprivileged> nobody;
        if (condition.unprivileged)
            nobody.emplace();
        MainWindow window(dialogs.all());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        operation.run(window, dialogs);
        QVERIFY(window.isVisible());
    }

    QStringList errors;
    for (const ScriptedDialogs::Message &message : dialogs.asked()) {
        if (message.title == QStringLiteral("! H I B A ! "))
            errors.append(message.text);
    }
    for (const QString &error : errors) {
        if (!error.contains(QStringLiteral("A rendszer válasza:")))
            continue;
        QVERIFY2(error.contains(QRegularExpression("„(cimz|felad|tamrelo|cim)\\.dat”")),
                 qPrintable(error));
        QVERIFY2(!error.section(QStringLiteral("A rendszer válasza:"), 1).trimmed().isEmpty(),
                 qPrintable(error));
    }

    const QString writtenFile = operation.target == legacy ? addressBook : operation.target;
    const QByteArray writtenBefore = operation.target == legacy ? addressBookBefore : targetBefore;
    const QByteArray after = WorkDir::readFile(writtenFile);
    const QByteArray expected =
        expectedAfter(operation.name, writtenFile, writtenBefore, legacyBefore);
    if (targetWasDir) {
        QVERIFY(QFileInfo(operation.target).isDir());
    } else if (errors.isEmpty()) {
        QCOMPARE(after.size(), expected.size());
        QVERIFY(after == expected);
    } else if (operation.name == "import") {
        // Stopped part way: whatever was appended is whole records of the import, in order.
        QVERIFY(expected.startsWith(after) || after == writtenBefore);
        QCOMPARE(after.size() % AddressRecord::size,
                 writtenBefore.size() / AddressRecord::size * AddressRecord::size % AddressRecord::size);
    } else {
        QVERIFY2(after == writtenBefore, "a refused operation changed the file");
    }
    if (!targetWasDir && operation.target == legacy)
        QVERIFY(WorkDir::readFile(legacy) == legacyBefore);

    row.outcome = QStringLiteral("done, file as expected");
    if (!errors.isEmpty()) {
        const QString &error = errors.first();
        const QString reason =
            error.section(QStringLiteral("A rendszer válasza: "), 1).section(u'\n', 0, 0);
        row.outcome = QStringLiteral("refused, file unchanged: ") +
                      error.section(u'\n', 0, 0).trimmed() +
                      (reason.isEmpty() ? QString() : QStringLiteral(" (") + reason + u')');
    }
    m_rows.append(row);
}

void TestFaultMatrix::cleanupTestCase()
{
    std::printf("\n| case | operation | file | outcome |\n|---|---|---|---|\n");
    for (const Row &row : m_rows) {
        std::printf("| %s | %s | %s | %s |\n", qPrintable(row.condition), qPrintable(row.operation),
                    qPrintable(row.file), qPrintable(row.outcome));
    }
    std::fflush(stdout);
}

QTEST_MAIN_WITH_ENVIRONMENT_SKIPS(TestFaultMatrix)
#include "test_faultmatrix.moc"
