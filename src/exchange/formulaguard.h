#pragma once

#include <QString>

// A spreadsheet takes a CSV field that begins with "=", "+", "-" or "@" as a formula and runs it,
// so such a field is written with an apostrophe in front, which makes the spreadsheet show it as
// text. Reading takes the apostrophe off again; a field that already began with apostrophes gets
// one more, so that every text comes back as it was written.
namespace FormulaGuard {

QString guarded(const QString &field);
QString unguarded(const QString &field);

} // namespace FormulaGuard
