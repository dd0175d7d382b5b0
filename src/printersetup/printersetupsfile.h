#pragma once

#include "files/datafiles.h"
#include "files/fileresult.h"
#include "printersetup/printersetups.h"

#include <functional>
#include <optional>

// The setups file "nyomtatok.dat" beside the other data files. A missing file is no setups at
// all; every change of it is kept in the history first, like the other data files' changes.
namespace PrinterSetupsFile {

inline const QString &fileName = DataFiles::printerSetups;

FileResult<PrinterSetups> load();

// Reads the setups with the file locked, lets change alter them, and writes them back in one
// step when they changed; `what` names the change for the history ("HP_LaserJet, 1. boríték").
std::optional<FileError> change(const QString &what,
                                const std::function<void(PrinterSetups &)> &change);

} // namespace PrinterSetupsFile
