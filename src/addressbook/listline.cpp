#include "listline.h"

namespace ListLine {

QString of(const QString &nev1, qint64 recordNumber)
{
    return nev1 + QStringLiteral("     ") + QString::number(recordNumber);
}

qint64 recordNumber(const QString &line)
{
    const QStringView digits = QStringView(line).sliced(line.lastIndexOf(u' ') + 1);
    bool ok = false;
    const qint64 number = digits.toLongLong(&ok);
    return ok && number > 0 ? number : 0;
}

} // namespace ListLine
