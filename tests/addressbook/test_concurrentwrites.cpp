#include "addressbook/addressfile.h"
#include "support/workdir.h"

#include <QProcess>
#include <QSet>
#include <QTest>

namespace {

// Starts another copy of the program that appends count records named "prefix i".
std::unique_ptr<QProcess> startAppending(const QString &prefix, int count)
{
    auto process = std::make_unique<QProcess>();
    process->start(QStringLiteral(TAMRELO_APPENDER), {prefix, QString::number(count)});
    return process;
}

// The names of the whole records in the address book; the file must hold nothing else.
QStringList namesInBook()
{
    const QByteArray book = WorkDir::readFile(AddressFile::addressBook);
    if (book.size() % AddressRecord::size != 0)
        return {QStringLiteral("a torn record")};
    QStringList names;
    for (qsizetype at = 0; at < book.size(); at += AddressRecord::size)
        names.append(AddressRecord::fromBytes(QByteArrayView(book).sliced(at, AddressRecord::size))
                         .name.trimmed());
    return names;
}

QStringList expectedNames(const QString &prefix, int from, int to)
{
    QStringList names;
    for (int i = from; i < to; ++i)
        names.append(QStringLiteral("%1 %2").arg(prefix).arg(i));
    return names;
}

} // namespace

// Two copies of the program writing the same address book at the same time.
class TestConcurrentWrites : public QObject {
    Q_OBJECT

private slots:
    void twoCopiesAppendingKeepEveryRecord();
    void appendingWhileAnotherCopyDeletesLosesNothing();
};

void TestConcurrentWrites::twoCopiesAppendingKeepEveryRecord()
{
    WorkDir dir;
    const auto first = startAppending(QStringLiteral("Első"), 500);
    const auto second = startAppending(QStringLiteral("Második"), 500);
    QVERIFY(first->waitForFinished(60000) && second->waitForFinished(60000));
    QCOMPARE(first->exitCode(), 0);
    QCOMPARE(second->exitCode(), 0);

    const QStringList names = namesInBook();
    QCOMPARE(names.size(), 1000);
    const QStringList expected = expectedNames("Első", 0, 500) + expectedNames("Második", 0, 500);
    QCOMPARE(QSet<QString>(names.begin(), names.end()),
             QSet<QString>(expected.begin(), expected.end()));
}

void TestConcurrentWrites::appendingWhileAnotherCopyDeletesLosesNothing()
{
    // A delete puts a new file in the book's place; a copy waiting to append must append to it.
    QByteArray book;
    for (const QString &name : expectedNames("Régi", 0, 100))
        book += AddressRecord::fromTexts({name}).toBytes();
    WorkDir dir({{AddressFile::addressBook, book}});
    const auto appender = startAppending(QStringLiteral("Új"), 500);
    for (int i = 0; i < 50; ++i) {
        const AddressRecord first = AddressRecord::fromBytes(
            WorkDir::readFile(AddressFile::addressBook).left(AddressRecord::size));
        const auto error = AddressFile::deleteRecords(AddressFile::addressBook, {{1, first}});
        QVERIFY2(!error, qPrintable(error ? error->message() : QString()));
    }
    QVERIFY(appender->waitForFinished(60000));
    QCOMPARE(appender->exitCode(), 0);

    QCOMPARE(namesInBook(), expectedNames("Régi", 50, 100) + expectedNames("Új", 0, 500));
}

QTEST_GUILESS_MAIN(TestConcurrentWrites)
#include "test_concurrentwrites.moc"
