#include "files/datafiles.h"
#include "fuzzdir.h"
#include "history/changehistory.h"
#include "history/historyfolder.h"

#include <QDir>
#include <cstdlib>

// Any bytes as the history log, which any program or person can write: what is read names only
// data files and versions by their plain names, writes back to the same entries, and the undo
// the window would offer is one of them.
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
    writeFuzzFile(HistoryFolder::defaultPath + u'/' + HistoryFolder::logName, data, size);
    const std::optional<LoggedChange> last = ChangeHistory::lastChange();
    if (last && !log.entries().contains(*last))
        std::abort();

    // The same bytes as a version's file name.
    if (const auto name = VersionName::parse(QString::fromUtf8(bytes))) {
        if (!DataFiles::isDataFile(name->dataFile))
            std::abort();
    }
    return 0;
}
