/*
 * Builds a label's lines from address fields. Each field is trimmed and kept as a line only when
 * something is left, in the given order and style; the owner is the first field, trimmed.
 */
#include "labels/labeltext.h"

#include "files/fieldtext.h"

namespace {

// The envelope's sizes: the recipient in 14-point type, the sender in 10-point type.
constexpr qreal recipientPoints = 14;
constexpr qreal senderPoints = 10;

void append(LabelText &label, const QString &field, LabelText::Style style)
{
    // A field that is blank after trimming adds no line.
    const QString text = FieldText::trimmed(field);
    if (!text.isEmpty())
        label.lines.append({text, style});
}

} // namespace

LabelText LabelText::recipient(const std::array<QString, 5> &fields)
{
    const auto &[name, secondName, town, street, postcode] = fields;
    LabelText label{FieldText::trimmed(name), recipientPoints, {}};
    append(label, name, Style::Plain);
    append(label, secondName, Style::Plain);
    // The town is trimmed and upper-cased before append trims it again.
    append(label, FieldText::trimmed(town).toUpper(), Style::Town);
    append(label, street, Style::Plain);
    append(label, postcode, Style::Postcode);
    return label;
}

LabelText LabelText::sender(const std::array<QString, 4> &lines)
{
    // The owner is the first line even when that line is empty and so left out of the lines.
    LabelText label{FieldText::trimmed(lines[0]), senderPoints, {}};
    for (const QString &line : lines)
        append(label, line, Style::Plain);
    return label;
}
