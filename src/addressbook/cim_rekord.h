#pragma once

#include <QByteArray>
#include <QString>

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

    QString nev1 = QString(nev1Width, u' ');
    QString nev2 = QString(nev2Width, u' ');
    QString helyseg = QString(helysegWidth, u' ');
    QString utca = QString(utcaWidth, u' ');
    QString irszam = QString(irszamWidth, u' ');

    // Stores each text into its field: left-aligned, padded with spaces or cut to the width.
    static cim_rekord fromTexts(const QString &nev1, const QString &nev2, const QString &helyseg,
                                const QString &utca, const QString &irszam);
    // record must be 134 bytes long.
    static cim_rekord fromBytes(QByteArrayView record);
    QByteArray toBytes() const;

    // The text as the field of the given width holds it once stored: in the code page, cut or
    // padded with spaces.
    static QString field(const QString &text, int width);
    // The field bytes of a text: encoded, then cut or padded with spaces.
    static QByteArray fieldBytes(const QString &text, int width);

    friend bool operator==(const cim_rekord &, const cim_rekord &) = default;
};
