/*
 * Reads address-book rows from CSV bytes. The bytes are decoded as UTF-8, or through CodePage when
 * that fails, and the separator is judged from the header line. Rows then hands out one row at a
 * time. The headers choose the columns; without a name column only the headers come back. Each
 * row's name is put together from its parts when no whole-name column exists, and its address
 * comes from the first source that holds anything. Blank rows are skipped and over-long rows
 * counted. Reading stops at mostAddresses or when cancelled.
 */
#include "exchange/csvreader.h"

#include "exchange/formulaguard.h"
#include "files/codepage.h"
#include "files/fieldtext.h"
#include "work/workprogress.h"

#include <QStringDecoder>
#include <array>

namespace CsvReader {

namespace {

// Rows read between two reports of the progress.
constexpr qsizetype progressEvery = 4096;

// The rows of RFC 4180 text, one at a time, so that a large file is never held as fields.
class Rows {
public:
    // Only a view of the text is kept, so the text must outlive Rows; read keeps its decoded copy
    // alive for the whole loop.
    Rows(QStringView text, QChar separator)
        : m_text(text)
        , m_separator(separator)
    {
    }

    // Where reading has come to, in characters of the text.
    qsizetype position() const { return m_at; }

    // The next row's fields; false at the end. A row longer than longestRow comes back empty,
    // with tooLong set.
    bool next(QStringList &fields, bool &tooLong)
    {
        fields.clear();
        tooLong = false;
        // A text ending in a newline gives no extra empty row, because the position has already
        // reached the end.
        if (m_at >= m_text.size())
            return false;
        const qsizetype start = m_at;
        QString field;
        bool quoted = false;
        while (m_at < m_text.size()) {
            const QChar c = m_text[m_at++];
            if (quoted) {
                // Inside quotes, a doubled quote stands for one literal quote: "a""b" gives a"b.
                if (c == u'"' && m_at < m_text.size() && m_text[m_at] == u'"') {
                    field.append(c);
                    ++m_at;
                } else if (c == u'"') {
                    quoted = false;
                } else {
                    field.append(c);
                }
            } else if (c == u'"') {
                // A quote in the middle of a field also opens quoting, so x"y,z"w reads as the
                // single field xy,zw.
                quoted = true;
            } else if (c == m_separator) {
                fields.append(std::exchange(field, QString()));
            } else if (c == u'\n') {
                break;
            } else if (c != u'\r') {
                field.append(c);
            }
            // Length is counted in characters from the row's start, quotes and separators
            // included, so an over-long row is cut however its fields are split.
            if (m_at - start > longestRow) {
                tooLong = true;
                skipRestOfRow(quoted);
                fields.clear();
                return true;
            }
        }
        // The last field is added even when it is empty, so "a," gives two fields and an empty
        // line gives one empty field.
        fields.append(field);
        return true;
    }

private:
    void skipRestOfRow(bool quoted)
    {
        while (m_at < m_text.size()) {
            const QChar c = m_text[m_at++];
            // Quotes are still tracked while skipping, so a newline inside quotes does not end the
            // skipped row.
            if (c == u'"')
                quoted = !quoted;
            else if (c == u'\n' && !quoted)
                return;
        }
    }

    QStringView m_text;
    QChar m_separator;
    qsizetype m_at = 0;
};

QString decoded(QByteArrayView data)
{
    if (data.startsWith("\xef\xbb\xbf"))
        data = data.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(data);
    // Decoding is stateless over the whole data, so any invalid sequence sets hasError, and the
    // whole text is then decoded through CodePage instead.
    return utf8.hasError() ? CodePage::decode(data) : text;
}

// The separator the header line uses most: semicolon, comma or tab.
QChar separatorOf(QStringView text)
{
    std::array<std::pair<QChar, int>, 3> counts{{{u';', 0}, {u',', 0}, {u'\t', 0}}};
    bool quoted = false;
    // Characters inside quotes are not counted, and counting stops at the first unquoted newline,
    // so only the header line is weighed.
    for (const QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        if (quoted)
            continue;
        if (c == u'\n')
            break;
        for (auto &[separator, count] : counts)
            count += c == separator ? 1 : 0;
    }
    const auto most =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto &a, const auto &b) { return a.second < b.second; });
    // On a tie, max_element keeps the first candidate: "a;b,c" counts one semicolon and one comma
    // and gives ';'. When none of the three appears, comma is used.
    return most->second > 0 ? most->first : QChar(u',');
}

// A heading as it is compared: lower case, without accents, letters and digits only.
QString plain(const QString &heading)
{
    QString result;
    // Form D splits an accented letter into its base letter and a mark. The mark is neither letter
    // nor number, so "Név" gives "nev".
    for (const QChar c : heading.normalized(QString::NormalizationForm_D)) {
        if (c.isLetterOrNumber())
            result.append(c.toLower());
    }
    return result;
}

// The columns a row is read from; -1 where the file has none.
struct Columns {
    int name = -1, prefix = -1, first = -1, middle = -1, last = -1, suffix = -1, second = -1;
    // Address columns by source, most wanted first: town, street, postcode.
    QList<std::array<int, 3>> addresses;
};

Columns columnsOf(const QStringList &headers)
{
    QStringList plainHeaders;
    for (const QString &header : headers)
        plainHeaders.append(plain(header));
    // The names are tried in order and the first one found wins, so when both "nev" and "name" are
    // headings, the "nev" column is used.
    const auto find = [&](std::initializer_list<const char *> names) {
        for (const char *name : names) {
            const int at = static_cast<int>(plainHeaders.indexOf(QLatin1String(name)));
            if (at >= 0)
                return at;
        }
        return -1;
    };
    Columns columns;
    columns.name = find({"nev", "name", "displayname", "fullname", "teljesnev"});
    columns.prefix = find({"nameprefix", "title", "elotag"});
    columns.first = find({"firstname", "givenname", "keresztnev", "utonev"});
    columns.middle = find({"middlename", "additionalname"});
    columns.last = find({"lastname", "familyname", "surname", "vezeteknev", "csaladnev"});
    columns.suffix = find({"namesuffix", "suffix"});
    columns.second = find({"nev2", "ceg", "cegnev", "company", "organization", "organizationname",
                           "organization1name", "szervezet"});
    const QList<std::array<int, 3>> sources{
        {find({"helyseg", "telepules", "varos", "city"}), find({"utca", "cim", "street"}),
         find({"iranyitoszam", "irsz", "irszam", "postalcode", "zip", "zipcode"})},
        {find({"address1city"}), find({"address1street"}), find({"address1postalcode"})},
        {find({"homecity"}), find({"homestreet"}), find({"homepostalcode"})},
        {find({"businesscity"}), find({"businessstreet"}), find({"businesspostalcode"})},
        {find({"othercity"}), find({"otherstreet"}), find({"otherpostalcode"})},
    };
    // A source is kept when any one of its columns exists. Its missing columns stay -1 and read as
    // empty.
    for (const auto &source : sources) {
        if (source[0] >= 0 || source[1] >= 0 || source[2] >= 0)
            columns.addresses.append(source);
    }
    return columns;
}

bool recognised(const Columns &columns)
{
    return columns.name >= 0 || columns.first >= 0 || columns.last >= 0;
}

QString fieldAt(const QStringList &fields, int column)
{
    // A column beyond the end of a short row reads as empty, because value returns a default
    // string.
    return column >= 0 ? FormulaGuard::unguarded(fields.value(column)) : QString();
}

bool blank(const QString &text)
{
    return FieldText::trimmed(text).isEmpty();
}

AddressRecord::Texts textsOf(const QStringList &fields, const Columns &columns)
{
    QString name = fieldAt(fields, columns.name);
    // When the whole-name field is blank or absent, the parts are joined as prefix, last, first,
    // middle, suffix: "Dr.", "Kovács", "Anna" give "Dr. Kovács Anna".
    if (blank(name)) {
        QStringList parts;
        for (const int column :
             {columns.prefix, columns.last, columns.first, columns.middle, columns.suffix}) {
            if (!blank(fieldAt(fields, column)))
                parts.append(FieldText::trimmed(fieldAt(fields, column)));
        }
        name = parts.join(u' ');
    }
    AddressRecord::Texts texts{name, fieldAt(fields, columns.second)};
    for (const auto &[town, street, postcode] : columns.addresses) {
        const std::array<QString, 3> address{fieldAt(fields, town), fieldAt(fields, street),
                                             fieldAt(fields, postcode)};
        // The first source with any non-blank part supplies all three address texts, placed after
        // the name and second name. Later sources are never mixed in.
        if (std::any_of(address.begin(), address.end(),
                        [](const QString &t) { return !blank(t); })) {
            std::copy(address.begin(), address.end(), texts.begin() + 2);
            break;
        }
    }
    return AddressRecord::singleLine(texts);
}

} // namespace

Result read(QByteArrayView data, qsizetype mostAddresses, WorkProgress *progress)
{
    Result result;
    const QString text = decoded(data);
    Rows rows(text, separatorOf(text));
    bool tooLong = false;
    // An empty text, or a header row that is too long, returns no headers and no addresses. A
    // header that is too long counts as one skipped line.
    if (!rows.next(result.headers, tooLong) || tooLong) {
        result.skippedLines += tooLong ? 1 : 0;
        result.headers.clear();
        return result;
    }
    const Columns columns = columnsOf(result.headers);
    result.recognised = recognised(columns);
    if (!result.recognised)
        return result;
    QStringList fields;
    for (qsizetype row = 0; rows.next(fields, tooLong); ++row) {
        if (progress && row % progressEvery == 0) {
            // Progress is measured in KiB of input: the character position is scaled by the bytes
            // per character of the whole text. For example, 1000 of 2000 characters decoded from
            // 4096 bytes gives 1000*4096/2000/1024 = 2.
            progress->advance(rows.position() * data.size() / std::max<qsizetype>(text.size(), 1) /
                              1024);
            if (progress->isCancelled())
                break;
        }
        if (tooLong) {
            ++result.skippedLines;
            continue;
        }
        const AddressRecord::Texts texts = textsOf(fields, columns);
        if (!std::any_of(texts.begin(), texts.end(), [](const QString &t) { return !blank(t); }))
            continue;
        // The check comes before the append, so at most mostAddresses are kept, and tooMany is set
        // only when one more non-blank row exists. With a limit of 2 and three such rows, two are
        // kept.
        if (result.addresses.size() == mostAddresses) {
            result.tooMany = true;
            break;
        }
        result.addresses.append(texts);
    }
    return result;
}

} // namespace CsvReader
