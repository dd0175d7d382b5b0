/*
 * Builds one list line in a string allocated once at its final length: the name, then five spaces,
 * then the record number's decimal digits.
 */
#include "addressbook/listline.h"

#include <algorithm>

namespace ListLine {

namespace {
constexpr qsizetype separator = 5;
}

QString of(QStringView name, qint64 recordNumber)
{
    char16_t digits[20];
    qsizetype digitCount = 0;
    // Digits come out lowest first and are copied back reversed, so 305 is stored as 5, 0, 3 and
    // written as "305". The digitCount == 0 test makes 0 give the single digit "0". Twenty slots
    // are enough for any non-negative qint64, which has at most 19 digits.
    for (qint64 rest = recordNumber; rest > 0 || digitCount == 0; rest /= 10)
        digits[digitCount++] = static_cast<char16_t>(u'0' + rest % 10);
    QString line(name.size() + separator + digitCount, Qt::Uninitialized);
    QChar *out = std::copy(name.begin(), name.end(), line.data());
    out = std::fill_n(out, separator, u' ');
    std::reverse_copy(digits, digits + digitCount, out);
    return line;
}

} // namespace ListLine
