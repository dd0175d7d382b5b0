/*
 * Turns text into the fixed-width bytes of a field and back again, and trims, unpads or flattens
 * texts onto one line.
 */
#include "files/fieldtext.h"

#include "files/codepage.h"

namespace FieldText {

QByteArray bytes(QStringView text, int width)
{
    // Encoding gives one byte per character, so the width counts characters: "Kovács" in width 4
    // becomes "Ková", and in width 8 it becomes "Kovács" followed by two spaces.
    QByteArray encoded = CodePage::encode(text);
    encoded.truncate(width);
    return encoded.leftJustified(width, ' ');
}

QString stored(QStringView text, int width)
{
    return CodePage::decode(bytes(text, width));
}

QString trimmed(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

QString unpadded(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.first(end);
}

QString singleLine(QStringView text)
{
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // The CR of a CR LF pair is dropped so that the LF alone becomes the space: "a\r\nb" gives
        // "a b".
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;
        line.append(c < 0x20 || c == 0x7f ? u' ' : QChar(c));
    }
    return line;
}

} // namespace FieldText
