#pragma once

#include <QString>
#include <QStringList>

// The program's data files, each by its bare name in the current folder.
namespace DataFiles {

// The address book.
inline const QString addressBook = QStringLiteral("cimz.dat");
// The user's own return address.
inline const QString ownAddress = QStringLiteral("felad.dat");
// The offsets of the three envelope types.
inline const QString envelopeSettings = QStringLiteral("tamrelo.dat");
// How each printer feeds each envelope type.
inline const QString printerSetups = QStringLiteral("nyomtatok.dat");

inline QStringList all()
{
    return {addressBook, ownAddress, envelopeSettings, printerSetups};
}

inline bool isDataFile(const QString &name)
{
    return all().contains(name);
}

// Whether the file is one of 134-byte address records.
inline bool holdsAddresses(const QString &name)
{
    return name == addressBook || name == ownAddress;
}

} // namespace DataFiles
