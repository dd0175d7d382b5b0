#pragma once

#include <QByteArray>
#include <QString>

// Text in the fixed-width fields of the data files. A field holds its text left-aligned, padded
// with spaces or cut to the field's width, one byte per character in the code page; reading it
// back gives the padded text, and trimming takes the padding off again.
namespace FieldText {

// The field bytes of a text: encoded, then cut or padded with spaces to the width.
QByteArray bytes(QStringView text, int width);
// The text as a field of the given width holds it once stored.
QString stored(QStringView text, int width);
// Removes leading and trailing space characters only; tabs and other white space stay.
QString trimmed(const QString &text);
// Removes the spaces that pad a field on the right; leading spaces stay.
QString unpadded(const QString &text);
// The text on one line: each line break (CR LF, CR or LF), tab or other control character
// becomes one space.
QString singleLine(QStringView text);

} // namespace FieldText
