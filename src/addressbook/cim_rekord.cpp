#include "cim_rekord.h"

#include "codepage.h"

QByteArray cim_rekord::fieldBytes(const QString &text, int width)
{
    QByteArray bytes = CodePage::encode(text);
    bytes.truncate(width);
    return bytes.leftJustified(width, ' ');
}

QString cim_rekord::field(const QString &text, int width)
{
    return CodePage::decode(fieldBytes(text, width));
}

cim_rekord cim_rekord::fromTexts(const QString &nev1, const QString &nev2, const QString &helyseg,
                                 const QString &utca, const QString &irszam)
{
    return {field(nev1, nev1Width), field(nev2, nev2Width), field(helyseg, helysegWidth),
            field(utca, utcaWidth), field(irszam, irszamWidth)};
}

cim_rekord cim_rekord::fromBytes(QByteArrayView record)
{
    Q_ASSERT(record.size() == size);
    qsizetype offset = 0;
    const auto next = [&](int width) {
        const QString text = CodePage::decode(record.sliced(offset, width));
        offset += width;
        return text;
    };
    cim_rekord rekord;
    rekord.nev1 = next(nev1Width);
    rekord.nev2 = next(nev2Width);
    rekord.helyseg = next(helysegWidth);
    rekord.utca = next(utcaWidth);
    rekord.irszam = next(irszamWidth);
    return rekord;
}

QByteArray cim_rekord::toBytes() const
{
    return fieldBytes(nev1, nev1Width) + fieldBytes(nev2, nev2Width) +
           fieldBytes(helyseg, helysegWidth) + fieldBytes(utca, utcaWidth) +
           fieldBytes(irszam, irszamWidth);
}
