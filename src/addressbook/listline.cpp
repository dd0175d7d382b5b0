#include "addressbook/listline.h"

#include <algorithm>

namespace ListLine {

namespace {
constexpr qsizetype separator = 5;
}

QString of(QStringView nev1, qint64 recordNumber)
{
    char16_t digits[20];
    qsizetype digitCount = 0;
    for (qint64 rest = recordNumber; rest > 0 || digitCount == 0; rest /= 10)
        digits[digitCount++] = static_cast<char16_t>(u'0' + rest % 10);
    QString line(nev1.size() + separator + digitCount, Qt::Uninitialized);
    QChar *out = std::copy(nev1.begin(), nev1.end(), line.data());
    out = std::fill_n(out, separator, u' ');
    std::reverse_copy(digits, digits + digitCount, out);
    return line;
}

qint64 recordNumber(const QString &line)
{
    const QStringView digits = QStringView(line).sliced(line.lastIndexOf(u' ') + 1);
    bool ok = false;
    const qint64 number = digits.toLongLong(&ok);
    return ok && number > 0 ? number : 0;
}

} // namespace ListLine
