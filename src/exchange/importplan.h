#pragma once

#include "addressbook/addressrecord.h"
#include "files/fileresult.h"

#include <QList>
#include <QSet>
#include <QString>
#include <optional>

class WorkProgress;

class AddressFile;

// What an import of addresses into the address book would do, before anything is written. A
// second name line that only repeats the name is left empty. An address without a name is left
// out, and so is one already in the address book (or earlier in
// the same file): same name, town and street, compared without surrounding spaces and without
// regard to case. An address without a town goes in with what it has only when the user agrees.
// The plan also counts what storing changes: fields cut to their width, postcodes longer than four
// characters (their first four are stored), other postcodes that are not four digits (stored as
// they come), and addresses with letters the code page lacks (stored as "?", as typing them
// would).
class ImportPlan {
public:
    // inBook holds the identities of the addresses the address book has (see identity); those of
    // the incoming addresses are enough.
    // The progress counts the addresses judged; a cancelled plan is left unfinished.
    ImportPlan(const QList<AddressRecord::Texts> &incoming, const QSet<QString> &inBook,
               WorkProgress *progress = nullptr);

    // What makes two addresses the same one: name, town and street as they are stored, so that
    // texts that differ only beyond a field's width or in letters the code page lacks are one
    // address.
    static QString identity(const AddressRecord &record);
    // Reads the address book file for the identities of the incoming addresses that it holds;
    // only those are kept, so that a large address book costs no memory.
    // The progress counts the records of the address book read.
    static FileResult<QSet<QString>> findInBook(const QString &fileName,
                                                const QList<AddressRecord::Texts> &incoming,
                                                WorkProgress *progress = nullptr);
    // The identities of wanted that the open address file holds.
    static FileResult<QSet<QString>> findIn(AddressFile &book, const QSet<QString> &wanted,
                                            WorkProgress *progress = nullptr);

    int total() const { return m_total; }
    int duplicates() const { return m_duplicates; }
    int withoutName() const { return m_withoutName; }
    int withoutTown() const { return m_withoutTown; }
    int fieldsCut() const { return m_fieldsCut; }
    int postcodesCut() const { return m_postcodesCut; }
    int oddPostcodes() const { return m_oddPostcodes; }
    int lettersReplaced() const { return m_lettersReplaced; }

    int accepted() const { return static_cast<int>(m_accepted.size() / AddressRecord::size); }
    // The records to append, one after another, with or without the addresses that have no town.
    QByteArray records(bool withoutTown) const;

    // The Hungarian summary shown before the question, with what reading the file left out: lines
    // too long to read, and cards that could not be read whole.
    QString summary(int skippedLines, int lostCards) const;

private:
    // The records as stored, one after another: a tenth of the memory of their texts.
    QByteArray m_accepted;
    int m_total = 0;
    int m_duplicates = 0;
    int m_withoutName = 0;
    int m_withoutTown = 0;
    int m_fieldsCut = 0;
    int m_postcodesCut = 0;
    int m_oddPostcodes = 0;
    int m_lettersReplaced = 0;
};
