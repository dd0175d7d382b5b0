/*
 * Builds the confirmation texts shown before address-book records are changed or deleted. Each
 * text names the records as stored and joins its lines with lineBreak.
 */
#include "addressbook/changequestion.h"

#include "files/fieldtext.h"

namespace ChangeQuestion {

namespace {

const QString lineBreak = QStringLiteral("\n\r");
// Beyond this many, the delete question counts the rest instead of naming them.
constexpr qsizetype namesListed = 8;

} // namespace

QString about(const QString &question, const QString &name)
{
    return question + lineBreak + name + QStringLiteral(" tételt ?");
}

QString modify(const AddressRecord &stored, const AddressRecord &changed)
{
    // The stored name goes in untrimmed, with its field's trailing spaces.
    const QString question = about(QStringLiteral("Biztos módosítja"), stored.name);
    // Only a changed name adds the new texts. Empty fields are left out and the rest are joined by
    // commas.
    if (FieldText::trimmed(stored.name) == FieldText::trimmed(changed.name))
        return question;
    QStringList texts;
    for (const QString &text : changed.texts()) {
        if (const QString shown = FieldText::trimmed(text); !shown.isEmpty())
            texts.append(shown);
    }
    return question + lineBreak + QStringLiteral("Új adatok: ") + texts.join(QStringLiteral(", "));
}

QString remove(const QList<AddressRecord> &records)
{
    if (records.size() == 1)
        return about(QStringLiteral("Biztos törli"), records.first().name);
    QStringList lines{QStringLiteral("Biztos törli a kijelölt %1 tételt ?").arg(records.size())};
    // Example: for 11 records, the question names the first 8, then adds a line counting the other
    // 3.
    for (const AddressRecord &record : records.first(std::min(records.size(), namesListed)))
        lines.append(FieldText::trimmed(record.name));
    if (records.size() > namesListed)
        lines.append(QStringLiteral("és még %1").arg(records.size() - namesListed));
    return lines.join(lineBreak);
}

} // namespace ChangeQuestion
