#include "sender/senderlines.h"

#include "files/fieldtext.h"

SenderLines SenderLines::fromAddressRecord(const cim_rekord &rekord)
{
    const QString postcodeAndTown = rekord.irszam + u' ' + rekord.helyseg;
    if (!FieldText::trimmed(rekord.nev2).isEmpty())
        return {{rekord.nev1, rekord.nev2, postcodeAndTown, rekord.utca}};
    return {{rekord.nev1, postcodeAndTown, rekord.utca, QString()}};
}

SenderLines SenderLines::fromOwnAddress(const cim_rekord &rekord)
{
    return {{rekord.nev1, rekord.nev2, rekord.helyseg, rekord.utca}};
}

cim_rekord SenderLines::toOwnAddress() const
{
    return cim_rekord::fromTexts({lines[0], lines[1], lines[2], lines[3], QString()});
}
