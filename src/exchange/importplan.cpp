/*
 * Judges the incoming addresses against the address book before anything is stored. findInBook
 * turns the incoming texts into identities, and findIn scans the book once, keeping only the
 * identities it meets. The constructor takes that set, stores each acceptable address as a
 * fixed-width record in m_accepted, and counts what it leaves out or changes. records gives those
 * records back, with or without the ones that have no town, and summary turns the counts into
 * Hungarian text. An identity covers name, town and street only, so a postcode or a second name
 * line never makes two addresses differ.
 */
#include "exchange/importplan.h"

#include "addressbook/addressfile.h"
#include "files/codepage.h"
#include "files/fieldtext.h"
#include "work/workprogress.h"

#include <array>

namespace {

// In the order of a record's five texts, so widths[i] is the stored width of texts[i].
constexpr std::array<int, 5> widths{AddressRecord::nameWidth, AddressRecord::name2Width,
                                    AddressRecord::townWidth, AddressRecord::streetWidth,
                                    AddressRecord::postcodeWidth};

// Blank means nothing left once FieldText trims the text, so a name of only spaces counts as no
// name.
bool blank(const QString &text)
{
    return FieldText::trimmed(text).isEmpty();
}

bool fourDigits(const QString &postcode)
{
    const QString code = FieldText::unpadded(postcode);
    // Only trailing padding is dropped before counting, so "1011  " is four digits but " 1011" is
    // not.
    return code.size() == 4 &&
           std::all_of(code.begin(), code.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

QString ImportPlan::identity(const AddressRecord &record)
{
    const auto part = [](const QString &field) {
        return FieldText::trimmed(field).toCaseFolded();
    };
    // Each part is trimmed and case folded, so "Kovács " in "Budapest" gives the same key as
    // "KOVÁCS" in "budapest" with the same street. The line breaks keep the parts apart, so "ab"
    // with "c" and "a" with "bc" give different keys.
    return part(record.name) + u'\n' + part(record.town) + u'\n' + part(record.street);
}

FileResult<QSet<QString>> ImportPlan::findInBook(const QString &fileName,
                                                 const QList<AddressRecord::Texts> &incoming,
                                                 WorkProgress *progress)
{
    QSet<QString> wanted;
    // The incoming texts go through fromTexts, so their keys are built from the same stored form
    // as those of the book's records.
    for (const AddressRecord::Texts &texts : incoming)
        wanted.insert(identity(AddressRecord::fromTexts(texts)));
    AddressFile book(fileName);
    if (auto error = book.open(RecordFile::Access::Read))
        return *error;
    return findIn(book, wanted, progress);
}

FileResult<QSet<QString>> ImportPlan::findIn(AddressFile &book, const QSet<QString> &wanted,
                                             WorkProgress *progress)
{
    if (progress) {
        progress->start(QStringLiteral("Összevetés a címjegyzékkel"), book.recordCount(),
                        QStringLiteral("cím"));
    }
    QSet<QString> inBook;
    // The scan visits every record; after a cancel each call returns at once, and the set gathered
    // so far is given back.
    if (auto error = book.scan([&](qint64 n, QByteArrayView record) {
            if (progress) {
                if (progress->isCancelled())
                    return;
                progress->advance(n);
            }
            const QString key = identity(AddressRecord::fromBytes(record));
            // Only keys in wanted are kept, so the set never grows past the number of incoming
            // addresses, however large the book.
            if (wanted.contains(key))
                inBook.insert(key);
        }))
        return *error;
    return inBook;
}

ImportPlan::ImportPlan(const QList<AddressRecord::Texts> &incoming, const QSet<QString> &inBook,
                       WorkProgress *progress)
    : m_total(static_cast<int>(incoming.size()))
{
    if (progress)
        progress->start(QStringLiteral("A címek előkészítése"), m_total, QStringLiteral("cím"));
    // The copy grows with each accepted address, so an address repeated later in the same file
    // also counts as a duplicate.
    QSet<QString> present = inBook;
    for (qsizetype i = 0; i < incoming.size(); ++i) {
        if (progress) {
            // A cancel leaves the counts and m_accepted as far as they had come.
            if (progress->isCancelled())
                return;
            progress->advance(i + 1);
        }
        AddressRecord::Texts texts = incoming[i];
        // Spaces around a postcode are not part of it (vCard's own example has "; 94043;"):
        // kept, they would push its last digit out of the field.
        texts[4] = FieldText::trimmed(texts[4]);
        // Names and towns are judged as stored: a name of many spaces before its letters is
        // none once it is cut to its width.
        AddressRecord stored = AddressRecord::fromTexts(texts);
        // A second name line that only repeats the name (a company's card gives its name as
        // its organisation too) is left empty.
        if (FieldText::trimmed(stored.name2)
                .compare(FieldText::trimmed(stored.name), Qt::CaseInsensitive) == 0)
            stored.name2 = AddressRecord().name2;
        // The name is checked before the duplicate test, so a nameless address is counted only as
        // without name, never as a duplicate.
        if (blank(stored.name)) {
            ++m_withoutName;
            continue;
        }
        const QString key = identity(stored);
        if (present.contains(key)) {
            ++m_duplicates;
            continue;
        }
        // Addresses without a town are accepted and counted here; records decides later whether
        // they are kept.
        present.insert(key);
        m_accepted += stored.toBytes();
        m_withoutTown += blank(stored.town) ? 1 : 0;
        bool replaced = false;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Spaces after the text are padding either way.
            const QString text = FieldText::unpadded(texts[i]);
            // Each text is encoded as the code page stores it. More bytes than widths[i] means the
            // field will be cut, and a decode that differs from the text means a letter the code
            // page lacks was replaced. Any one such field counts the whole address once.
            const QByteArray bytes = CodePage::encode(text);
            m_fieldsCut += bytes.size() > widths[i] ? 1 : 0;
            replaced = replaced || CodePage::decode(bytes) != text;
        }
        m_lettersReplaced += replaced ? 1 : 0;
        // A postcode longer than its width is counted as cut and not also as odd; a blank postcode
        // is neither, and "123" or "12a4" is odd.
        if (FieldText::unpadded(texts[4]).size() > AddressRecord::postcodeWidth)
            ++m_postcodesCut;
        else if (!blank(texts[4]) && !fourDigits(texts[4]))
            ++m_oddPostcodes;
    }
}

QByteArray ImportPlan::records(bool withoutTown) const
{
    if (withoutTown)
        return m_accepted;
    // In a stored record the town field starts right after name and name2, so its offset is their
    // two widths added together. A record whose town bytes are all spaces is the one left out.
    constexpr int townAt = AddressRecord::nameWidth + AddressRecord::name2Width;
    const QByteArray noTown(AddressRecord::townWidth, ' ');
    QByteArray records;
    // m_accepted holds whole records back to back, so stepping by AddressRecord::size lands on the
    // start of each record.
    for (qsizetype at = 0; at < m_accepted.size(); at += AddressRecord::size) {
        const QByteArrayView record = QByteArrayView(m_accepted).sliced(at, AddressRecord::size);
        if (record.sliced(townAt, AddressRecord::townWidth) != noTown)
            records += record;
    }
    return records;
}

QString ImportPlan::summary(int skippedLines, int lostCards) const
{
    // The first two lines always appear, and each count adds a line only when it is above zero, so
    // a plan with nothing odd gives just the total and the accepted number.
    QStringList lines{QStringLiteral("A fájlban %1 cím van.").arg(m_total),
                      QStringLiteral("Felvehető: %1.").arg(accepted())};
    const auto count = [&](int number, const QString &text) {
        if (number > 0)
            lines.append(text.arg(number));
    };
    count(m_duplicates, QStringLiteral("Már szerepel a címjegyzékben, kimarad: %1."));
    count(m_withoutName, QStringLiteral("Név nélküli, kimarad: %1."));
    count(m_withoutTown, QStringLiteral("Helység nélküli (csak névvel kerülne be): %1."));
    count(m_fieldsCut, QStringLiteral("Mező, amely nem fér el, és le lesz vágva: %1."));
    count(m_postcodesCut, QStringLiteral("Négy karakternél hosszabb irányítószám, csak az első "
                                         "négy karaktere kerül be: %1."));
    count(m_oddPostcodes,
          QStringLiteral("Nem négyjegyű irányítószám (úgy kerül be, ahogy áll): %1."));
    count(m_lettersReplaced,
          QStringLiteral("Cím, amelyben a kódlapon nem szereplő betű „?” lesz: %1."));
    count(skippedLines, QStringLiteral("Túl hosszú, ki nem olvasott sor: %1."));
    count(lostCards, QStringLiteral("Befejezetlen, ki nem olvasott névjegy: %1."));
    return lines.join(QStringLiteral("\n\r"));
}
