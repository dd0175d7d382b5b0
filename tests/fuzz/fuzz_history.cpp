#include "addressbook/addressfile.h"
#include "files/datafiles.h"
#include "fuzzdir.h"
#include "history/changehistory.h"
#include "history/historyfolder.h"

#include <QDir>
#include <cstdlib>

// Any bytes as the history log, which any program or person can write: what is read names only
// data files and versions by their plain names, writes back to the same entries, and the undo
// the window would offer is one of them, its pending changes settled. Every fourth input is
// put behind a link instead, which is neither read nor written through.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    enterFuzzDir();
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const ChangeLog log = ChangeLog::fromJson(bytes);
    for (const LoggedChange &entry : log.entries()) {
        const std::optional<VersionName> name = VersionName::parse(entry.version);
        if (!name || !DataFiles::isDataFile(entry.dataFile) || entry.version.contains(u'/') ||
            name->dataFile != entry.dataFile)
            std::abort();
        if (VersionName::parse(name->fileName())->time != name->time)
            std::abort();
    }
    if (ChangeLog::fromJson(log.toJson()).entries() != log.entries())
        std::abort();

    QDir().mkpath(HistoryFolder::defaultPath);
    const QString logPath = HistoryFolder::defaultPath + u'/' + HistoryFolder::logName;
    QFile::remove(logPath);
    if (size > 0 && data[0] % 4 == 0) {
        writeFuzzFile(QStringLiteral("linked.json"), data, size);
        QFile::link(QStringLiteral("../linked.json"), logPath);
        if (ChangeHistory::lastChange())
            std::abort();
        const std::optional<FileError> error = AddressFile::append(
            AddressFile::addressBook, AddressRecord::fromTexts({"Név", {}, "Győr", {}, {}}));
        if (!error || !error->changedFile() || readFuzzFile(QStringLiteral("linked.json")) != bytes)
            std::abort();
        QFile::remove(logPath);
        return 0;
    }
    writeFuzzFile(logPath, data, size);
    ChangeLog settled = log;
    settled.settle([](const QString &dataFile) { return FileState::ofPath(dataFile); });
    const std::optional<LoggedChange> last = ChangeHistory::lastChange();
    if (last && !settled.entries().contains(*last))
        std::abort();

    // The same bytes as a version's file name.
    if (const auto name = VersionName::parse(QString::fromUtf8(bytes))) {
        if (!DataFiles::isDataFile(name->dataFile))
            std::abort();
    }
    return 0;
}
