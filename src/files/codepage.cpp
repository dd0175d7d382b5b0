/*
 * Builds lookup tables for Windows-1250 from Qt's converter and answers every conversion by
 * indexing them: byte to character, UTF-16 code unit to byte, and byte to the byte of its
 * upper-case form. The tables are built on the first call of any function and only read after
 * that.
 */
#include "files/codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

namespace CodePage {

namespace {

constexpr char unmappable = '?';

struct Tables {
    // Indexed by the byte; a byte that gives no single character holds U+FFFD.
    std::array<char16_t, 256> toUnicode{};
    // One entry for every UTF-16 code unit, so any QChar can index it; a code unit that no byte
    // decodes to keeps "?".
    std::array<char, 65536> fromUnicode{};
    std::array<char, 256> upper{};
    bool complete = true;

    Tables()
    {
        QStringDecoder decoder("windows-1250");
        complete = decoder.isValid();
        fromUnicode.fill(unmappable);
        for (int byte = 0; byte < 256; ++byte) {
            const char in = static_cast<char>(byte);
            const QString decoded = decoder.decode(QByteArrayView(&in, 1));
            // Each byte is decoded alone, and a byte that yields anything but one character marks
            // the tables incomplete.
            complete = complete && decoded.size() == 1;
            toUnicode[byte] = decoded.size() == 1 ? decoded.at(0).unicode() : u'\uFFFD';
        }
        // Walk backwards so that a character shared by two bytes maps to the lower one.
        for (int byte = 255; byte >= 0; --byte) {
            if (toUnicode[byte] != u'\uFFFD')
                fromUnicode[toUnicode[byte]] = static_cast<char>(byte);
        }
        // The letters the program is for, as a check that the converter is the right one.
        complete = complete && toUnicode[0xf5] == u'ő' && toUnicode[0xfb] == u'ű' &&
                   toUnicode[0xd5] == u'Ő' && toUnicode[0xdb] == u'Ű';
        // For example, 0xf5 decodes to ő, whose upper case Ő maps back to 0xd5, so toUpper(0xf5)
        // gives 0xd5. A "?" result counts as held only when the upper case really is "?", because
        // "?" also marks characters with no byte.
        for (int byte = 0; byte < 256; ++byte) {
            const char16_t upperChar = QChar::toUpper(toUnicode[byte]);
            const char upperByte = fromUnicode[upperChar];
            const bool held = upperByte != unmappable || upperChar == u'?';
            upper[byte] = held ? upperByte : static_cast<char>(byte);
        }
    }
};

const Tables &tables()
{
    // A function-local static is built on its first use, and C++ builds it only once even when
    // several threads reach it together.
    static const Tables instance;
    return instance;
}

} // namespace

bool isAvailable()
{
    return tables().complete;
}

QByteArray encode(QStringView text)
{
    const Tables &t = tables();
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            bytes.append(unmappable);
            ++i;
            continue;
        }
        bytes.append(t.fromUnicode[c.unicode()]);
    }
    return bytes;
}

QString decode(QByteArrayView bytes)
{
    QString text;
    decodeInto(bytes, text);
    return text;
}

void decodeInto(QByteArrayView bytes, QString &text)
{
    const Tables &t = tables();
    text.resize(bytes.size());
    QChar *out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(t.toUnicode[static_cast<quint8>(byte)]);
}

char toUpper(char byte)
{
    return tables().upper[static_cast<quint8>(byte)];
}

} // namespace CodePage
