#include "files/codepage.h"
#include "files/fieldtext.h"

#include <QList>
#include <cstdlib>

// Every byte string survives decoding and encoding unchanged; any UTF-16 text encodes to one
// byte per character, and a field always comes out at its width.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString decoded = CodePage::decode(bytes);
    if (decoded.size() != bytes.size() || CodePage::encode(decoded) != bytes)
        std::abort();

    const QString text(reinterpret_cast<const QChar *>(data), static_cast<qsizetype>(size / 2));
    const QByteArray encoded = CodePage::encode(text);
    if (encoded.size() != text.toUcs4().size())
        std::abort();
    for (int width : {4, 20, 35, 40}) {
        if (FieldText::bytes(text, width).size() != width ||
            FieldText::stored(text, width).size() != width)
            std::abort();
    }
    for (const char byte : bytes)
        CodePage::toUpper(byte);
    return 0;
}
