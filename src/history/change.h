#pragma once

#include <QString>
#include <optional>

// A change of one of the data files, as the history names it: its kind and what it touched
// ("törlés (Kovács Anna)", "importálás (812 cím)").
struct Change {
    enum class Kind {
        Add,
        Modify,
        Delete,
        Import,
        LegacyImport,
        OwnAddress,
        EnvelopeOffsets,
        Restore,
        Undo,
        PrinterSetup,
    };

    Kind kind;
    // The names or the count the change touched; may be empty.
    QString subject;

    // "törlés (Kovács Anna)", or the kind's noun alone when there is no subject.
    QString label() const;
    // The kind in plain letters, as version file names carry it ("torles").
    QString tag() const { return tagOf(kind); }

    static QString nounOf(Kind kind);
    static QString tagOf(Kind kind);
    // The kind a version file's tag names; nothing for a tag the program does not write.
    static std::optional<Kind> kindOfTag(const QString &tag);
};
