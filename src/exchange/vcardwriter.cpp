#include "exchange/vcardwriter.h"

#include "files/fieldtext.h"

#include <QStringList>

namespace {

constexpr qsizetype foldAt = 75;

QString escaped(const QString &text)
{
    QString result;
    for (const QChar c : text) {
        if (c == u'\\' || c == u',' || c == u';')
            result.append(u'\\');
        result.append(c == u'\n' ? QStringLiteral("\\n") : QString(c));
    }
    return result;
}

// The line in UTF-8, folded so that no line is longer than 75 octets and no character is split.
QByteArray folded(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    QByteArray result;
    qsizetype start = 0;
    // A continuation line begins with the space that marks it.
    for (qsizetype room = foldAt; bytes.size() - start > room; room = foldAt - 1) {
        qsizetype end = start + room;
        while ((static_cast<quint8>(bytes[end]) & 0xc0) == 0x80)
            --end;
        result += bytes.sliced(start, end - start) + "\r\n ";
        start = end;
    }
    return result + bytes.sliced(start) + "\r\n";
}

// N of a name in Hungarian order: the titles before it ("Dr.", "ifj.": words ending in a full
// stop) as the prefix, the next word as the family name and the rest as the given name.
QString nameParts(const QString &name)
{
    QStringList words = name.split(u' ', Qt::SkipEmptyParts);
    QStringList prefix;
    while (words.size() > 1 && words.first().endsWith(u'.'))
        prefix.append(words.takeFirst());
    const QString family = words.isEmpty() ? QString() : words.takeFirst();
    return QStringLiteral("%1;%2;;%3;")
        .arg(escaped(family), escaped(words.join(u' ')), escaped(prefix.join(u' ')));
}

} // namespace

void VCardWriter::add(const AddressRecord &record)
{
    const QString name = FieldText::unpadded(record.name);
    const QString second = FieldText::unpadded(record.name2);
    QStringList lines{QStringLiteral("BEGIN:VCARD"), QStringLiteral("VERSION:4.0"),
                      QStringLiteral("FN:") + escaped(name),
                      QStringLiteral("N:") + nameParts(name)};
    if (!FieldText::trimmed(second).isEmpty())
        lines.append(QStringLiteral("ORG:") + escaped(second));
    lines.append(QStringLiteral("ADR:;;%1;%2;;%3;")
                     .arg(escaped(FieldText::unpadded(record.street)),
                          escaped(FieldText::unpadded(record.town)),
                          escaped(FieldText::unpadded(record.postcode))));
    lines.append(QStringLiteral("END:VCARD"));
    for (const QString &line : lines)
        m_bytes += folded(line);
}
