#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// One address as stored in "cimz.dat" and "felad.dat": five fixed-width fields, 134 bytes on
// disk with no gaps. In memory each field holds its whole fixed-width text, trailing spaces
// included, exactly as it reads back from the file.
struct AddressRecord {
    static constexpr int nameWidth = 35;
    static constexpr int name2Width = 35;
    static constexpr int townWidth = 20;
    static constexpr int streetWidth = 40;
    static constexpr int postcodeWidth = 4;
    static constexpr int size = nameWidth + name2Width + townWidth + streetWidth + postcodeWidth;

    // The five texts in field order: name, second name line, town, street address, postcode.
    using Texts = std::array<QString, 5>;

    QString name = QString(nameWidth, u' ');
    QString name2 = QString(name2Width, u' ');
    QString town = QString(townWidth, u' ');
    QString street = QString(streetWidth, u' ');
    QString postcode = QString(postcodeWidth, u' ');

    // Stores each text into its field: left-aligned, padded with spaces or cut to the width.
    static AddressRecord fromTexts(const Texts &texts);
    // record must be 134 bytes long.
    static AddressRecord fromBytes(QByteArrayView record);
    QByteArray toBytes() const;
    Texts texts() const { return {name, name2, town, street, postcode}; }
    // The texts each on one line, as a text box shows them (see FieldText::singleLine).
    static Texts singleLine(Texts texts);

    friend bool operator==(const AddressRecord &, const AddressRecord &) = default;
};
