#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// One address as stored in "cimz.dat" and "felad.dat": five fixed-width fields, 134 bytes on
// disk with no gaps. In memory each field holds its whole fixed-width text, trailing spaces
// included, exactly as it reads back from the file.
struct cim_rekord {
    static constexpr int nev1Width = 35;
    static constexpr int nev2Width = 35;
    static constexpr int helysegWidth = 20;
    static constexpr int utcaWidth = 40;
    static constexpr int irszamWidth = 4;
    static constexpr int size = nev1Width + nev2Width + helysegWidth + utcaWidth + irszamWidth;

    // The five texts in field order: name, second name line, town, street address, postcode.
    using Texts = std::array<QString, 5>;

    QString nev1 = QString(nev1Width, u' ');
    QString nev2 = QString(nev2Width, u' ');
    QString helyseg = QString(helysegWidth, u' ');
    QString utca = QString(utcaWidth, u' ');
    QString irszam = QString(irszamWidth, u' ');

    // Stores each text into its field: left-aligned, padded with spaces or cut to the width.
    static cim_rekord fromTexts(const Texts &texts);
    // record must be 134 bytes long.
    static cim_rekord fromBytes(QByteArrayView record);
    QByteArray toBytes() const;
    Texts texts() const { return {nev1, nev2, helyseg, utca, irszam}; }
    // The texts each on one line, as a text box shows them (see FieldText::singleLine).
    static Texts singleLine(Texts texts);

    friend bool operator==(const cim_rekord &, const cim_rekord &) = default;
};
