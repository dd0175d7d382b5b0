#pragma once

#include <QByteArray>
#include <QTemporaryDir>

// A temporary folder, made the current directory, holding a generated address book.
class GeneratedAddressBook {
public:
    explicit GeneratedAddressBook(int records);
    ~GeneratedAddressBook();

    // A key that matches about one record in a hundred.
    static QString onePercentKey();
    // The address book's bytes as they are now, and putting earlier ones back.
    static QByteArray bytes();
    static void restore(const QByteArray &bytes);

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// The resident memory of the process in bytes, now and at its highest since the last reset.
qint64 residentBytes();
qint64 peakResidentBytes();
// Returns freed heap memory to the system and starts a new peak.
void resetPeakResident();
