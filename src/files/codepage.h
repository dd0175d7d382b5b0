#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The data files hold one byte per character in Windows-1250, the Central European code page.
// The tables behind these functions are built once from Qt's own converter.
namespace CodePage {

// Whether Qt's Windows-1250 converter is there and works: one character for every byte, and the
// Hungarian letters where they belong. Without it every letter would be stored as "?", so the
// program must not touch its files.
bool isAvailable();

// A character the code page cannot hold becomes "?"; a character made of a surrogate pair
// still takes one byte.
QByteArray encode(QStringView text);
QString decode(QByteArrayView bytes);
// Decodes into text, reusing its storage.
void decodeInto(QByteArrayView bytes, QString &text);
// The byte of the upper-case form of the character a byte stands for, where the code page holds
// it; otherwise the byte itself. The accented Hungarian letters are included.
char toUpper(char byte);

} // namespace CodePage
