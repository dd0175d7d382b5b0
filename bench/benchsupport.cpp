/*
 * Builds the generated address book the benchmarks read, and reads the process's memory from
 * Linux's /proc files. A GeneratedAddressBook makes its temporary folder the current directory, so
 * cimz.dat, bytes, restore and every relative name a benchmark uses stay there until it is
 * destroyed. Call resetPeakResident before taking the starting reading, so a later
 * peakResidentBytes counts only the run.
 */
#include "benchsupport.h"

#include "addressbook/addressrecord.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <array>
#include <malloc.h>

namespace {

// 100 surnames from ten stems and ten endings, so that each is one per cent of the book.
const std::array<const char *, 10> stems{"Kov",  "Nagy", "Szab", "Tót",   "Horv",
                                         "Varg", "Kis",  "Moln", "Német", "Fark"};
const std::array<const char *, 10> endings{"ács", "ó",  "ai",  "os",  "ényi",
                                           "ás",  "ár", "ely", "ődi", "úr"};
const std::array<const char *, 8> givenNames{"Péter", "János",  "Anna",   "Éva",
                                             "Ödön",  "Zsófia", "László", "Katalin"};

QString surname(int i)
{
    // The last digit picks the stem and the tens digit the ending, so 0 to 99 give the 100 pairs;
    // surname(42) is stems[2] plus endings[4], "Szabényi".
    return QString::fromUtf8(stems[i % 10]) + QString::fromUtf8(endings[(i / 10) % 10]);
}

} // namespace

GeneratedAddressBook::GeneratedAddressBook(int records)
    : m_previous(QDir::currentPath())
{
    QDir::setCurrent(m_dir.path());
    QFile file(QStringLiteral("cimz.dat"));
    if (!file.open(QIODevice::WriteOnly))
        return;
    for (int i = 0; i < records; ++i) {
        // 37 shares no factor with 100, so i * 37 % 100 meets each surname once in every 100
        // records (0, 37, 74, 11, ...).
        const QString name = surname(i * 37 % 100) + u' ' + QString::fromUtf8(givenNames[i % 8]) +
                             u' ' + QString::number(i);
        file.write(AddressRecord::fromTexts({name, QString(), QStringLiteral("Győr"),
                                             QStringLiteral("Fő utca %1.").arg(i % 200),
                                             QStringLiteral("9021")})
                       .toBytes());
    }
}

GeneratedAddressBook::~GeneratedAddressBook()
{
    QDir::setCurrent(m_previous);
}

QByteArray GeneratedAddressBook::bytes()
{
    QFile file(QStringLiteral("cimz.dat"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void GeneratedAddressBook::restore(const QByteArray &bytes)
{
    QFile file(QStringLiteral("cimz.dat"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QString GeneratedAddressBook::onePercentKey()
{
    return surname(42) + u' ';
}

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field is resident pages, counted as 4096 bytes each; 0 when the file cannot be
    // read.
    return fields.value(1).toLongLong() * 4096;
}

qint64 peakResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

void resetPeakResident()
{
    // Hand freed heap back first, so that what the next run allocates shows as growth.
    malloc_trim(0);
    // Writing 5 sets the peak to the present resident size; if the file cannot be opened the old
    // peak stays.
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}
