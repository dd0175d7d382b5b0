#pragma once

#include <QString>

// The program's three data files, each by its bare name in the current folder.
namespace DataFiles {

// The address book.
inline const QString addressBook = QStringLiteral("cimz.dat");
// The user's own return address.
inline const QString ownAddress = QStringLiteral("felad.dat");
// The offsets of the three envelope types.
inline const QString envelopeSettings = QStringLiteral("tamrelo.dat");

inline bool isDataFile(const QString &name)
{
    return name == addressBook || name == ownAddress || name == envelopeSettings;
}

// Whether the file is one of 134-byte address records.
inline bool holdsAddresses(const QString &name)
{
    return name == addressBook || name == ownAddress;
}

} // namespace DataFiles
