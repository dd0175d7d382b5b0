/*
 * Builds the postcode table from tab-separated text and answers lookups by postcode value.
 * fromText fills a hash from postcode to two lists kept side by side: the names as written and
 * their case-folded forms, which serves compares against. shipped reads the table bundled as a Qt
 * resource once and hands out the same book afterwards.
 */
#include "postcodes/postcodebook.h"

#include <QFile>

std::optional<int> PostcodeBook::valueOf(QStringView digits)
{
    // For example, "9021" gives 9021 and "0123" gives 123, while "902", " 9021" and "90a1" give
    // nothing.
    if (digits.size() != 4)
        return std::nullopt;
    int value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

PostcodeBook PostcodeBook::fromText(QByteArrayView text)
{
    PostcodeBook book;
    for (const QByteArray &line : text.toByteArray().split('\n')) {
        if (line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.trimmed().split('\t');
        const std::optional<int> postcode = valueOf(QString::fromLatin1(fields.first()));
        if (!postcode || fields.size() < 2)
            continue;
        // operator[] joins repeated lines for one postcode into one entry. Names already there,
        // compared exactly, are skipped, so names and foldedNames keep the same length and order.
        Entry &entry = book.m_entries[*postcode];
        for (qsizetype i = 1; i < fields.size(); ++i) {
            const QString name = QString::fromUtf8(fields[i]).trimmed();
            if (name.isEmpty() || entry.names.contains(name))
                continue;
            entry.names.append(name);
            entry.foldedNames.append(name.toCaseFolded());
        }
        // An entry left with no names is dropped, so postcodeCount counts only postcodes with at
        // least one name.
        if (entry.names.isEmpty())
            book.m_entries.remove(*postcode);
    }
    return book;
}

const PostcodeBook &PostcodeBook::shipped()
{
    static const PostcodeBook book = [] {
        QFile table(QStringLiteral(":/postcodes/hu-postcodes.tsv"));
        // A resource that cannot be opened leaves an empty book, in which every postcode is
        // unknown.
        return table.open(QIODevice::ReadOnly) ? fromText(table.readAll()) : PostcodeBook();
    }();
    return book;
}

const QStringList &PostcodeBook::settlements(int postcode) const
{
    // Unknown postcodes get a reference to this static empty list, so the returned reference stays
    // valid.
    static const QStringList none;
    const auto found = m_entries.constFind(postcode);
    return found == m_entries.cend() ? none : found->names;
}

bool PostcodeBook::serves(int postcode, QStringView foldedName) const
{
    const auto found = m_entries.constFind(postcode);
    // The name must already be case-folded: it is compared exactly against foldedNames.
    return found != m_entries.cend() && found->foldedNames.contains(foldedName);
}
