/*
 * Builds the CSV file in memory: the constructor starts it with a byte order mark and the header
 * line, and each add appends one record's fields, quoted where needed, as one CR LF line.
 */
#include "exchange/csvwriter.h"

#include "exchange/formulaguard.h"
#include "files/fieldtext.h"

#include <QStringList>

namespace {

QString field(const QString &text)
{
    const QString value = FormulaGuard::guarded(FieldText::unpadded(text));
    // Quoting is needed only when a semicolon, quote or line break would split the field; a quote
    // inside is doubled, so a"b is written as "a""b".
    if (!value.contains(u';') && !value.contains(u'"') && !value.contains(u'\n') &&
        !value.contains(u'\r'))
        return value;
    return u'"' + QString(value).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

} // namespace

CsvWriter::CsvWriter()
    : m_bytes("\xef\xbb\xbf" + QStringLiteral("név;név2;helység;utca;irányítószám\r\n").toUtf8())
{
}

void CsvWriter::add(const AddressRecord &record)
{
    QStringList fields;
    for (const QString &value : record.texts())
        fields.append(field(value));
    m_bytes += (fields.join(u';') + QStringLiteral("\r\n")).toUtf8();
}
