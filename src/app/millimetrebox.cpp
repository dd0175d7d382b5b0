/*
 * Lets a millimetre spin box take a typed dot where the locale's decimal separator is something
 * else: validation and parsing both first replace each dot with that separator.
 */
#include "app/millimetrebox.h"

MillimetreBox::MillimetreBox(const QString &name, double lowest, double highest, QWidget *parent)
    : QDoubleSpinBox(parent)
{
    setObjectName(name);
    setRange(lowest, highest);
    setDecimals(1);
    setSingleStep(0.5);
    setSuffix(QStringLiteral(" mm"));
}

QString MillimetreBox::withDecimalComma(QString text) const
{
    const QString separator = locale().decimalPoint();
    if (separator != QStringLiteral("."))
        text.replace(u'.', separator);
    return text;
}

QValidator::State MillimetreBox::validate(QString &text, int &position) const
{
    // The text is changed in place, so the box shows the comma while the user is still typing.
    text = withDecimalComma(text);
    return QDoubleSpinBox::validate(text, position);
}

double MillimetreBox::valueFromText(const QString &text) const
{
    // Parsing applies the same replacement, so a dot that reaches it is never read by the locale
    // as something other than the decimal separator.
    return QDoubleSpinBox::valueFromText(withDecimalComma(text));
}
