/*
 * Maps each Change kind to its shown noun and its plain tag through one table indexed by the
 * kind's enum value. The label and the lookup from a tag back to a kind both read that same table.
 */
#include "history/change.h"

#include <array>

namespace {

struct KindNames {
    Change::Kind kind;
    const char16_t *noun;
    const char *tag;
};

// The rows must stay in the order of Change::Kind's enumerators, because namesOf indexes the table
// by the enum's value; a new kind needs its row at the same place.
constexpr std::array kindNames{
    KindNames{Change::Kind::Add, u"felvétel", "felvetel"},
    KindNames{Change::Kind::Modify, u"módosítás", "modositas"},
    KindNames{Change::Kind::Delete, u"törlés", "torles"},
    KindNames{Change::Kind::Import, u"importálás", "importalas"},
    KindNames{Change::Kind::LegacyImport, u"régi címállomány átvétele", "atvetel"},
    KindNames{Change::Kind::OwnAddress, u"saját cím", "sajatcim"},
    KindNames{Change::Kind::EnvelopeOffsets, u"borítékméretek", "boritekmeretek"},
    KindNames{Change::Kind::Restore, u"visszaállítás", "visszaallitas"},
    KindNames{Change::Kind::Undo, u"visszavonás", "visszavonas"},
    KindNames{Change::Kind::PrinterSetup, u"nyomtatóbeállítás", "nyomtato"},
};

const KindNames &namesOf(Change::Kind kind)
{
    return kindNames[static_cast<std::size_t>(kind)];
}

} // namespace

QString Change::label() const
{
    const QString noun = nounOf(kind);
    return subject.isEmpty() ? noun : noun + QStringLiteral(" (") + subject + u')';
}

QString Change::nounOf(Kind kind)
{
    return QString::fromUtf16(namesOf(kind).noun);
}

QString Change::tagOf(Kind kind)
{
    return QLatin1String(namesOf(kind).tag);
}

// A linear search over the ten rows with an exact comparison, so an unknown tag, or a known one in
// other letter case, gives nothing.
std::optional<Change::Kind> Change::kindOfTag(const QString &tag)
{
    for (const KindNames &names : kindNames) {
        if (tag == QLatin1String(names.tag))
            return names.kind;
    }
    return std::nullopt;
}
