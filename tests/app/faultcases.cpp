/*
 * Defines the fault-injection table for the app tests. Conditions damage or block a data file or
 * its history folder, given the target path. Operations drive the main window to write that file,
 * queuing ScriptedDialogs answers before each click because a button click runs its action at
 * once. expectedAfter computes the bytes a file should hold after an operation on intact data,
 * following the same record-length rules the conditions use to cut files.
 */
#include "app/faultcases.h"

#include "app/addresslistview.h"
#include "app/clickablepicture.h"
#include "app/dimensionsdialog.h"
#include "envelope/envelopeoffsetsrecord.h"
#include "exchange/importplan.h"
#include "import/legacyimport.h"
#include "support/windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QTimer>

using Answer = MessageBoxes::Answer;

namespace {

// These two addresses are written both by vCards() and into the vCard import expectation, so both
// stay in step.
const QList<AddressRecord::Texts> vCardAddresses{{"Első Névjegy", "", "Eger", "Út 1.", "3300"},
                                                 {"Második Névjegy", "", "Pécs", "Út 2.", "7621"}};

// Record length used to cut or fill a target: EnvelopeOffsetsRecord::size for settings,
// LegacyImport::recordLength for legacy, and AddressRecord::size for any other file.
int recordLengthOf(const QString &file)
{
    if (file == settings)
        return EnvelopeOffsetsRecord::size;
    return file == legacy ? LegacyImport::recordLength : AddressRecord::size;
}

QLineEdit *box(MainWindow &window, const char *name)
{
    return window.findChild<QLineEdit *>(name);
}

} // namespace

QByteArray vCards()
{
    QByteArray cards;
    // Each address becomes a vCard 3.0 card with CRLF line ends. ADR puts texts[3] in the street
    // field, texts[2] in the locality and texts[4] in the postal code, leaving region and country
    // empty.
    for (const AddressRecord::Texts &texts : vCardAddresses)
        cards += "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" + texts[0].toUtf8() + "\r\nADR:;;" +
                 texts[3].toUtf8() + ';' + texts[2].toUtf8() + ";;" + texts[4].toUtf8() +
                 ";\r\nEND:VCARD\r\n";
    return cards;
}

QByteArray legacyLine(int i)
{
    // A fixed-width line: the numbered name padded to 80 bytes, two 30-byte fields, a 4-byte
    // postcode and CRLF, 146 bytes in all; leftJustified pads but never truncates.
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

QList<Condition> conditions()
{
    // Replaces the target by removing it and writing the given content.
    const auto bytes = [](const QString &target, const QByteArray &content) {
        QFile::remove(target);
        WorkDir::writeFile(target, content);
    };
    return {
        {"disk full", false, true, {}},
        {"write cut short", false, false, {}, true},
        {"read-only file", true, false,
         [](const QString &target) {
             // With every write bit cleared, the file stays readable but cannot be written.
             QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
         }},
        {"read-only folder, file missing", true, false,
         [](const QString &target) {
             QFile::remove(target);
         }},
        {"permission denied", true, false,
         [](const QString &target) {
             // An empty permission set takes away read access too.
             QFile::setPermissions(target, {});
         }},
        {"read-only history folder", true, false,
         [](const QString &) {
             QDir().mkdir("mentes");
             // Read and execute bits only, so the folder can be entered and listed but nothing can
             // be created in it.
             QFile::setPermissions("mentes", QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                 QFile::ExeGroup | QFile::ReadOther |
                                                 QFile::ExeOther);
         }},
        {"a file in the history folder's place", false, false,
         [](const QString &) {
             // A plain file named mentes stands where the history folder would go.
             WorkDir::writeFile("mentes", "not a folder");
         }},
        {"folder in its place", false, false,
         [](const QString &target) {
             QFile::remove(target);
             // The target path becomes a directory, so opening it as a file fails.
             QDir().mkdir(target);
         }},
        {"fragment", false, false,
         [bytes](const QString &target) {
             const QByteArray content = WorkDir::readFile(target);
             // Keeps two whole records and a third of the next; with a record length of 300, that
             // is 600 + 100 = 700 bytes.
             bytes(target, content.left(recordLengthOf(target) * 2 + recordLengthOf(target) / 3));
         }},
        {"random bytes", false, false,
         [bytes](const QString &target) {
             // The fixed seed gives the same bytes on every run; the size of three records plus 17
             // bytes is not a whole number of records.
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
             // The first record is repeated 10000 times per block and written in 100 blocks, one
             // million copies; if the file cannot be opened for writing, it is left alone.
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

QList<Operation> operations()
{
    const auto add = [](MainWindow &window, ScriptedDialogs &dialogs) {
        box(window, "Text6")->setText(QStringLiteral("Új Címzett"));
        box(window, "Text8")->setText(QStringLiteral("Pécs"));
        dialogs.answer({Answer::Yes});
        window.findChild<QPushButton *>("cmdCimzettFelvesz")->click();
    };
    const auto modify = [](MainWindow &window, ScriptedDialogs &dialogs) {
        // The full list selects its last line, so the modified record is the one the list showed
        // last.
        window.findChild<QPushButton *>("cmd_cimzett_keres")->click();
        box(window, "Text8")->setText(QStringLiteral("Módosított"));
        dialogs.answer({Answer::Yes});
        window.findChild<QPushButton *>("cmd_cmodosit")->click();
    };
    const auto remove = [](MainWindow &window, ScriptedDialogs &dialogs) {
        window.findChild<QPushButton *>("cmd_cimzett_keres")->click();
        // The line of the last whole record, which a delete that succeeds leaves out.
        auto *list = window.findChild<AddressListView *>("List2");
        const ListedAddresses &rows = list->rows();
        // Picks the row with the highest record number wherever it sits in the sorted list; an
        // empty list leaves the current index as it was.
        const auto last =
            std::max_element(rows.begin(), rows.end(), [](const auto &a, const auto &b) {
                return a.recordNumber < b.recordNumber;
            });
        if (last != rows.end())
            list->setCurrentIndex(list->model()->index(static_cast<int>(last - rows.begin()), 0));
        dialogs.answer({Answer::Yes});
        window.findChild<QAction *>("deleteAction")->trigger();
    };
    const auto storeOwn = [](MainWindow &window, ScriptedDialogs &dialogs) {
        box(window, "Text1")->setText(QStringLiteral("Saját Név"));
        dialogs.answer({Answer::Yes});
        window.findChild<QPushButton *>("cmdSajatFelvesz")->click();
    };
    const auto dimensions = [](MainWindow &window, ScriptedDialogs &) {
        // The picture click opens the dialog modally, so filling it is queued with a zero-time
        // single shot that runs inside the dialog's event loop.
        QTimer::singleShot(0, &window, [] {
            auto *dialog = qobject_cast<DimensionsDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Text1_0 to Text1_3 get 1 to 4, the group that expectedAfter writes.
            for (int i = 0; i < 4; ++i)
                dialog->findChild<QLineEdit *>(QStringLiteral("Text1_%1").arg(i))
                    ->setText(QString::number(i + 1));
            dialog->findChild<QPushButton *>("cmd_ok")->click();
            // If OK left the dialog open, it is rejected so the click returns.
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
        // No answers are queued for this action.
        QTest::mouseClick(window.findChild<ClickablePicture *>("cmd_konvert"), Qt::LeftButton);
    };
    // Import appears twice, aimed once at the address book and once at the legacy file, so a
    // condition can hit either.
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

// Operations not matched below, including the import aimed at the legacy file and start-up, leave
// the file unchanged.
QByteArray expectedAfter(const QString &operation, const QString &file, const QByteArray &before,
                         const QByteArray &legacyBefore)
{
    // Length of the whole records only: with a record size of 100 and a 250-byte file, whole is
    // 200, and add, vCard import and import drop the 50-byte fragment.
    const qsizetype whole = before.size() / AddressRecord::size * AddressRecord::size;
    if (operation == "add") {
        return before.left(whole) + addressRecordBytes({"Új Címzett", {}, "Pécs"});
    }
    if (operation == "modify") {
        // The last record as the boxes showed it (each box one line) with the new town.
        QByteArray after = before;
        if (whole > 0) {
            const qsizetype last = whole - AddressRecord::size;
            AddressRecord::Texts texts = AddressRecord::singleLine(
                AddressRecord::fromBytes(before.sliced(last, 134)).texts());
            texts[2] = QStringLiteral("Módosított");
            after.replace(last, AddressRecord::size, AddressRecord::fromTexts(texts).toBytes());
        }
        return after;
    }
    if (operation == "delete") {
        // The line of the last whole record was selected; a trailing fragment stays.
        QByteArray after = before;
        if (whole > 0)
            after.remove(whole - AddressRecord::size, AddressRecord::size);
        return after;
    }
    // Storing replaces the first 134 bytes with the new record and keeps the rest of the file.
    if (operation == "own-address store")
        return addressRecordBytes({"Saját Név"}) + before.mid(134);
    if (operation == "dimensions OK") {
        // Only group 1 takes the dialog's 1, 2, 3, 4; bytes past the record's size are kept.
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
        // Each address once, and none the address book holds already.
        QByteArray after = before.left(whole);
        QSet<QString> present;
        // The identities of every whole record already in the book seed the set.
        for (qsizetype at = 0; at < whole; at += AddressRecord::size)
            present.insert(ImportPlan::identity(
                AddressRecord::fromBytes(QByteArrayView(before).sliced(at, AddressRecord::size))));
        // The layout is taken once from the whole legacy file and used for every line.
        const auto layout = LegacyImport::layoutOf(legacyBefore);
        // Only whole legacy records are read, and the first one that fails to convert ends the
        // import.
        for (qsizetype i = 0; i + LegacyImport::recordLength <= legacyBefore.size();
             i += LegacyImport::recordLength) {
            const auto record = LegacyImport::convert(
                QByteArrayView(legacyBefore).sliced(i, LegacyImport::recordLength), layout);
            if (!record)
                break;
            // Each identity is added as its record is appended, which also drops duplicates within
            // the legacy file.
            if (!present.contains(ImportPlan::identity(*record))) {
                present.insert(ImportPlan::identity(*record));
                after += record->toBytes();
            }
        }
        return after;
    }
    return before;
}
