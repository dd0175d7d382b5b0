/*
 * Both directions share looksLikeFormula, which first skips every leading apostrophe. So "'=1" is
 * guarded to "''=1" and unguarded back to "'=1", while "-5" becomes "'-5".
 */
#include "exchange/formulaguard.h"

namespace FormulaGuard {

namespace {

bool looksLikeFormula(QStringView field)
{
    while (field.startsWith(u'\''))
        field = field.sliced(1);
    return !field.isEmpty() && QStringView(u"=+-@").contains(field.front());
}

} // namespace

QString guarded(const QString &field)
{
    return looksLikeFormula(field) ? u'\'' + field : field;
}

QString unguarded(const QString &field)
{
    return field.startsWith(u'\'') && looksLikeFormula(field) ? field.sliced(1) : field;
}

} // namespace FormulaGuard
