#pragma once

#include "app/mainwindow.h"
#include "support/scripteddialogs.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

// The cases of the fault matrix: the ways a file system can fail or a file be damaged, and the
// operations of the window that write a file, with what each leaves behind when it succeeds.

inline const QString addressBook = QStringLiteral("cimz.dat");
inline const QString ownAddress = QStringLiteral("felad.dat");
inline const QString settings = QStringLiteral("tamrelo.dat");
inline const QString legacy = QStringLiteral("cim.dat");
inline const QString vCardSource = QStringLiteral("névjegyek.vcf");

// The vCards the "vCard import" operation reads from ../vCardSource.
QByteArray vCards();
// Line i of the older address file the import reads.
QByteArray legacyLine(int i);
// An address book of 30 records.
QByteArray seededAddressBook();

// One way the file system can fail or a file can be damaged.
struct Condition {
    QString name;
    bool unprivileged = false;
    bool diskFull = false;
    // Turns the seeded target file (in the current folder) into the damaged one.
    std::function<void(const QString &target)> damage;
    // The first write to a file in the data folder stops half way with EIO, and so does every
    // attempt to write its rest; the disk takes any other write.
    bool cutWrite = false;
};

QList<Condition> conditions();

// What an operation does and what it leaves in the file it writes when it succeeds.
struct Operation {
    QString name;
    QString target;
    std::function<void(MainWindow &window, ScriptedDialogs &dialogs)> run;
};

QList<Operation> operations();

// The bytes a successful operation leaves in the file it writes, from the bytes before.
QByteArray expectedAfter(const QString &operation, const QString &file, const QByteArray &before,
                         const QByteArray &legacyBefore);
