/*
 * Reads the addresses out of vCard data. logicalLines cuts the bytes into logical lines and hands
 * each one to read's callback. The callback parses it with parseProperty, opens a Card on
 * BEGIN:VCARD, fills it through take and turns it into texts with textsOf on END:VCARD. take
 * decodes a value with decodedValue and splits structured values with components. The callback
 * returns false to stop logicalLines, which it does on a cancel or when one card more than
 * mostAddresses arrives.
 */
#include "exchange/vcardreader.h"

#include "files/codepage.h"
#include "files/fieldtext.h"
#include "work/workprogress.h"

#include <QStringDecoder>
#include <functional>

namespace VCardReader {

namespace {

// Lines read between two reports of the progress.
constexpr qsizetype progressEvery = 4096;

// One content line: "group.NAME;PARAM=VALUE;BARE:value".
struct Property {
    // Upper case, with any group prefix removed; empty when the line has no colon.
    QByteArray name;
    // The TYPE values other than encodings and pref, in lower case, such as "home".
    QList<QByteArray> types;
    // Upper case, such as "QUOTED-PRINTABLE", "BASE64" or "B"; empty for a plain value.
    QByteArray encoding;
    // As written, handed to QStringDecoder by name.
    QByteArray charset;
    // Set by a PREF parameter of any value or by a pref type.
    bool preferred = false;
    QByteArray value;
};

struct Card {
    // The FN text with its escapes undone.
    QString formattedName;
    // N's components: family; given; additional; prefix; suffix.
    QStringList structuredName;
    QStringList organisation;
    // Set when KIND or X-ABSHOWAS says organisation; the organisation is then not repeated as the
    // second name line.
    bool organisationCard = false;
    struct Address {
        // ADR's components in their order.
        QStringList parts;
        bool home = false;
        bool preferred = false;
    };
    // Every ADR of the card in file order; textsOf picks one.
    QList<Address> addresses;
};

// Whether the line's value is quoted-printable. Only the start of the line is looked at, where
// the name and parameters are, so that the check costs little however long the value grows.
bool isQuotedPrintable(QByteArrayView logicalLine)
{
    // A name with parameters longer than this is taken as not quoted-printable, because its colon
    // lies past the part looked at.
    constexpr qsizetype longestHead = 1024;
    const QByteArrayView start = logicalLine.first(std::min(logicalLine.size(), longestHead));
    const qsizetype colon = start.indexOf(':');
    // The encoding is matched in any case and in either form: ENCODING=QUOTED-PRINTABLE, or vCard
    // 2.1's bare parameter.
    return colon >= 0 && start.first(colon).toByteArray().toUpper().contains("QUOTED-PRINTABLE");
}

// Hands take the logical lines of the file one at a time, with where in the data reading has
// come to: folded lines joined, quoted-printable soft breaks undone, lines longer than
// longestLine left out (and counted). One line at a time, so a file of many short cards is never
// held as lines. Stops when take says so.
void logicalLines(QByteArrayView data, int &skipped,
                  const std::function<bool(const QByteArray &line, qsizetype at)> &take)
{
    // current is the logical line being built. Once tooLong is set it stays set until the line is
    // finished, so the rest of that line's folds are swallowed.
    QByteArray current;
    bool tooLong = false;
    bool stopped = false;
    qsizetype start = 0;
    // finish counts a too-long line as skipped and hands any other non-empty line to take; a false
    // from take ends the loop.
    const auto finish = [&] {
        if (tooLong)
            ++skipped;
        else if (!current.isEmpty())
            stopped = !take(current, start);
        current.clear();
        tooLong = false;
    };
    const auto append = [&](QByteArrayView part) {
        // An append that would pass longestLine drops what was gathered at once, so no more than
        // longestLine bytes of one line are ever held.
        if (tooLong || current.size() + part.size() > longestLine) {
            tooLong = true;
            current.clear();
            return;
        }
        current.append(part);
    };
    while (start < data.size() && !stopped) {
        qsizetype end = data.indexOf('\n', start);
        if (end < 0)
            end = data.size();
        QByteArrayView line = data.sliced(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        // start moves past the line break here, so the at that take receives lies past the
        // physical line that began the next logical line; read uses it only for progress.
        start = end + 1;
        // A card's end is never part of a value, whatever the line before it ends with.
        const bool cardEnds = line.trimmed().toByteArray().toUpper() == "END:VCARD";
        // A soft break is a quoted-printable line ending in "=": the next physical line goes on as
        // it stands. "K=C3=" followed by "=A9" joins to "K=C3=A9".
        const bool softBreak = !tooLong && current.endsWith('=') && isQuotedPrintable(current);
        // Before END:VCARD the trailing "=" is dropped and the line is still finished, so an
        // unfinished soft break cannot swallow the card's end.
        if (softBreak && cardEnds)
            current.chop(1);
        if (softBreak && !cardEnds) {
            current.chop(1);
            append(line);
        } else if (!line.isEmpty() && (line[0] == ' ' || line[0] == '\t') &&
                   (!current.isEmpty() || tooLong)) {
            // A line that starts with a space or tab folds onto the one before and loses that one
            // character; after a too-long line it folds into nothing. With nothing before it, such
            // a line starts a new one.
            append(line.sliced(1));
        } else {
            finish();
            append(line);
        }
    }
    // After a stop, the line in hand is not handed on.
    if (!stopped)
        finish();
}

// The index of the first separator that is not inside double quotes; -1 when there is none.
qsizetype unquotedIndexOf(QByteArrayView text, char separator, qsizetype from = 0)
{
    // Each quote toggles the state, so a colon or semicolon between quotes, as in TYPE="a:b", is
    // passed over.
    bool quoted = false;
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == '"')
            quoted = !quoted;
        else if (text[i] == separator && !quoted)
            return i;
    }
    return -1;
}

Property parseProperty(QByteArrayView line)
{
    Property property;
    const qsizetype colon = unquotedIndexOf(line, ':');
    // A line without a colon gives a Property with an empty name, which neither take nor read
    // matches to anything.
    if (colon < 0)
        return property;
    property.value = line.sliced(colon + 1).toByteArray();
    const QByteArrayView head = line.first(colon);
    qsizetype at = unquotedIndexOf(head, ';');
    QByteArrayView name = at < 0 ? head : head.first(at);
    // A group prefix is dropped at the last dot, so "item1.ADR" is read as ADR.
    if (const qsizetype dot = name.lastIndexOf('.'); dot >= 0)
        name = name.sliced(dot + 1);
    property.name = name.toByteArray().toUpper();
    // Each parameter runs to the next unquoted semicolon: "ADR;TYPE=HOME,pref;CHARSET=UTF-8" gives
    // the types ["home"], preferred, and the charset "UTF-8".
    while (at >= 0) {
        const qsizetype next = unquotedIndexOf(head, ';', at + 1);
        const QByteArrayView parameter =
            head.sliced(at + 1, (next < 0 ? head.size() : next) - at - 1);
        at = next;
        const qsizetype equals = parameter.indexOf('=');
        const QByteArray key =
            (equals < 0 ? QByteArrayView() : parameter.first(equals)).toByteArray().toUpper();
        QByteArray values = (equals < 0 ? parameter : parameter.sliced(equals + 1)).toByteArray();
        // Quotes are taken out of a parameter value, so TYPE="home,work" splits into home and
        // work.
        values.replace('"', "");
        if (key == "ENCODING") {
            property.encoding = values.toUpper();
        } else if (key == "CHARSET") {
            property.charset = values;
        } else if (key == "PREF") {
            property.preferred = true;
        } else if (key.isEmpty() || key == "TYPE") {
            // A bare parameter, as in vCard 2.1's "ADR;HOME;QUOTED-PRINTABLE:", has no key and is
            // read like a TYPE value; other keys are ignored.
            for (const QByteArray &type : values.toLower().split(',')) {
                if (type == "quoted-printable" || type == "base64" || type == "b")
                    property.encoding = type.toUpper();
                else if (type == "pref")
                    property.preferred = true;
                else
                    property.types.append(type);
            }
        }
    }
    return property;
}

QByteArray fromQuotedPrintable(QByteArrayView value)
{
    QByteArray bytes;
    bytes.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char c = value[i];
        // "=C3=A9" gives the two bytes C3 and A9; an "=" without two hex digits after it is kept
        // as a plain character.
        if (c == '=' && i + 2 < value.size()) {
            bool ok = false;
            const int byte = value.sliced(i + 1, 2).toByteArray().toInt(&ok, 16);
            if (ok) {
                bytes.append(static_cast<char>(byte));
                i += 2;
                continue;
            }
        }
        bytes.append(c);
    }
    return bytes;
}

// The value's text: UTF-8 unless the property names another character set; text that is not
// UTF-8 is read as the Central European code page, as older Hungarian programs wrote it.
QString decodedValue(const Property &property)
{
    const QByteArray bytes = property.encoding == "QUOTED-PRINTABLE"
                                 ? fromQuotedPrintable(property.value)
                                 : property.value;
    // A charset that QStringDecoder does not know falls through to the UTF-8 test.
    if (!property.charset.isEmpty()) {
        QStringDecoder decoder(property.charset.constData());
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    // A stateless decoder makes the error flag speak for this value alone; any sequence that is
    // not valid UTF-8 has the whole value read as the code page.
    return utf8.hasError() ? CodePage::decode(bytes) : text;
}

// The components of a structured value (separated by unescaped semicolons), each unescaped.
QStringList components(const QString &value)
{
    // It starts with one empty part, so an empty value gives one empty component and "a;;b" gives
    // three.
    QStringList parts{QString()};
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'\\' && i + 1 < value.size()) {
            const QChar next = value[++i];
            // "\n" and "\N" become a line break and any other escaped character stands for itself,
            // so "\;" and "\," stay as text; a backslash at the very end is kept.
            parts.last().append(next == u'n' || next == u'N' ? QChar(u'\n') : next);
        } else if (c == u';') {
            parts.append(QString());
        } else {
            parts.last().append(c);
        }
    }
    return parts;
}

QString joined(const QStringList &parts, const QString &separator)
{
    QStringList present;
    for (const QString &part : parts) {
        // Parts that are empty or only spaces are left out, so no separator doubles: "Kovács", ""
        // and "János", joined by a space, give "Kovács János".
        if (!FieldText::trimmed(part).isEmpty())
            present.append(part);
    }
    return present.join(separator);
}

void take(Card &card, const Property &property)
{
    // Base64 values, such as photos, are never decoded.
    if (property.encoding == "B" || property.encoding == "BASE64")
        return;
    const QString value = decodedValue(property);
    if (property.name == "FN") {
        // FN's components are joined back with semicolons, which keeps its semicolons and only
        // undoes its escapes.
        card.formattedName = components(value).join(u';');
    } else if (property.name == "N") {
        card.structuredName = components(value);
    } else if (property.name == "ORG") {
        card.organisation = components(value);
    } else if (property.name == "ADR") {
        // The address keeps whether its types include home and whether it was preferred, for
        // textsOf's choice.
        card.addresses.append(
            {components(value), property.types.contains("home"), property.preferred});
    } else if (property.name == "KIND" || property.name == "X-ABSHOWAS") {
        const QString kind = value.trimmed().toLower();
        // Any other kind, such as individual, clears the flag; the last KIND or X-ABSHOWAS line
        // wins.
        card.organisationCard = kind == u"org" || kind == u"organization" || kind == u"company";
    }
}

AddressRecord::Texts textsOf(const Card &card)
{
    // The name from N puts the prefix first, then family, given and additional names and the
    // suffix: N:Kovács;János;;Dr.; gives "Dr. Kovács János".
    const QStringList &n = card.structuredName;
    // N is family; given; additional; prefix; suffix. Hungarian order puts the family name first.
    const QString fromN =
        joined({n.value(3), n.value(0), n.value(1), n.value(2), n.value(4)}, QStringLiteral(" "));
    // FN wins whenever it holds more than spaces; N is used only otherwise.
    const QString name =
        FieldText::trimmed(card.formattedName).isEmpty() ? fromN : card.formattedName;
    const QString organisation = joined(card.organisation, QStringLiteral(", "));
    // A company card, or one whose name equals its organisation apart from case and surrounding
    // spaces, gets an empty second name line.
    const bool organisationCard =
        card.organisationCard || FieldText::trimmed(name).compare(FieldText::trimmed(organisation),
                                                                  Qt::CaseInsensitive) == 0;
    // Name and organisation fill the first two texts; town, street and postcode stay empty unless
    // an address is chosen.
    AddressRecord::Texts texts{name, organisationCard ? QString() : organisation};
    // The first preferred address wins, then the first home address, then the first of all; a card
    // without ADR gets none.
    const auto chosen = [&]() -> const Card::Address * {
        for (const Card::Address &address : card.addresses) {
            if (address.preferred)
                return &address;
        }
        for (const Card::Address &address : card.addresses) {
            if (address.home)
                return &address;
        }
        return card.addresses.isEmpty() ? nullptr : &card.addresses.first();
    }();
    if (chosen) {
        // ADR is PO box; extended address; street; locality; region; postal code; country.
        const QStringList &parts = chosen->parts;
        texts[2] = parts.value(3);
        // The street comes first and the extended address follows after a comma; the PO box,
        // region and country are not used.
        texts[3] = joined({parts.value(2), parts.value(1)}, QStringLiteral(", "));
        texts[4] = parts.value(5);
    }
    return AddressRecord::singleLine(texts);
}

} // namespace

bool looksLikeVCard(QByteArrayView data)
{
    QByteArrayView start = data;
    if (start.startsWith("\xef\xbb\xbf"))
        start = start.sliced(3);
    // Whitespace after a byte order mark is allowed and case does not matter, so " begin:vcard"
    // counts.
    while (!start.isEmpty() && QChar::isSpace(static_cast<uchar>(start.front())))
        start = start.sliced(1);
    return start.first(std::min<qsizetype>(start.size(), 11)).toByteArray().toUpper() ==
           "BEGIN:VCARD";
}

Result read(QByteArrayView data, qsizetype mostAddresses, WorkProgress *progress)
{
    Result result;
    std::optional<Card> card;
    const auto add = [&](const Card &read) {
        // tooMany is set when the list is already full, so the card that would be number
        // mostAddresses plus one is refused, and the callback then returns false.
        result.tooMany = result.addresses.size() == mostAddresses;
        if (!result.tooMany)
            result.addresses.append(textsOf(read));
    };
    qsizetype lineCount = 0;
    bool cancelled = false;
    logicalLines(data, result.skippedLines, [&](const QByteArray &line, qsizetype at) {
        // The first line and every progressEvery-th line after it report the offset in kilobytes
        // and check for a cancel, so a cancel is noticed within 4096 lines.
        if (progress && lineCount++ % progressEvery == 0) {
            progress->advance(at / 1024);
            cancelled = progress->isCancelled();
            if (cancelled)
                return false;
        }
        const Property property = parseProperty(line);
        const QByteArray value = property.value.trimmed().toUpper();
        if (property.name == "BEGIN" && value == "VCARD") {
            // A BEGIN while a card is open counts the open card as lost and starts afresh; an END
            // with no open card is ignored, and lines outside any card are dropped.
            result.lostCards += card ? 1 : 0;
            card.emplace();
        } else if (property.name == "END" && value == "VCARD") {
            if (card)
                add(*card);
            card.reset();
        } else if (card) {
            take(*card, property);
        }
        return !result.tooMany;
    });
    // A card still open at the end of the data is kept as if it ended there, unless reading
    // stopped early.
    if (card && !result.tooMany && !cancelled)
        add(*card);
    return result;
}

} // namespace VCardReader
