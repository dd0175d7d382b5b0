/*
 * Carries out the sender side of the main window on the sender boxes in MainWindowForm. It clears
 * the boxes, stores their text as the own address in record 1 of the own-address file, reads that
 * address back, and fills the boxes from the sender list through AddressLists. Errors and
 * questions go through MessageBoxes rather than being returned.
 */
#include "app/senderpanel.h"

#include "addressbook/addresschange.h"
#include "addressbook/addressfile.h"
#include "addressbook/changequestion.h"
#include "app/addresslists.h"
#include "app/mainwindowform.h"
#include "app/messageboxes.h"
#include "files/fieldtext.h"
#include "sender/senderlines.h"

#include <QLineEdit>

SenderPanel::SenderPanel(const MainWindowForm &form, AddressLists &lists, MessageBoxes &messages,
                         QObject *parent)
    : QObject(parent)
    , m_form(form)
    , m_lists(lists)
    , m_messages(messages)
{
}

void SenderPanel::clear()
{
    m_form.senderBoxes.clear();
    // Needs at least one sender box. Focus returns to the first line, ready for typing.
    m_form.senderBoxes.first()->takeFocus();
}

void SenderPanel::storeOwnAddress()
{
    // Only the name line is required, and a name made only of spaces counts as empty.
    if (FieldText::trimmed(m_form.senderName->text()).isEmpty()) {
        m_messages.error(QStringLiteral("Nincs feladó..."));
        return;
    }
    if (!m_messages.confirm(
            ChangeQuestion::about(QStringLiteral("Biztos felveszi"), m_form.senderName->text()),
            QStringLiteral(" Saját cím felvétele !")))
        return;
    const AddressRecord ownAddress = SenderLines{m_form.senderBoxes.texts()}.toOwnAddress();
    const std::optional<FileError> error = AddressFile::writeRecord(
        AddressFile::ownAddress, 1, ownAddress, AddressChange::ownAddress(ownAddress));
    if (error)
        m_messages.error(error->message());
    // Stored but not confirmed on disk or not logged, the own address is in the file all the same.
    if (!error || error->changedFile())
        clear();
}

void SenderPanel::recallOwnAddress()
{
    // The sender list is emptied first, so it ends up cleared even when the read fails or no
    // record exists.
    m_lists.clearSenders();
    const FileResult<std::optional<AddressRecord>> record =
        AddressFile::readRecord(AddressFile::ownAddress, 1);
    // An empty result with no error means no own address has been stored yet. In that case the
    // boxes are left as they were.
    if (!record)
        m_messages.error(record.error()->message());
    else if (*record)
        m_form.senderBoxes.setTexts(SenderLines::fromOwnAddress(**record).lines);
}

void SenderPanel::search(const QString &key)
{
    if (FieldText::trimmed(key).isEmpty())
        return;
    const std::optional<AddressListing> listing = m_lists.showSenders(key);
    // A lastMatch of 0 means nothing matched. Otherwise the boxes take the last matching record.
    if (listing && listing->lastMatch > 0)
        m_form.senderBoxes.setTexts(SenderLines::fromAddressRecord(listing->lastRecord).lines);
}

void SenderPanel::select(const ListedAddress &row)
{
    if (const auto records =
            m_lists.listedRecords({row}, QStringLiteral("a program nem töltötte be")))
        m_form.senderBoxes.setTexts(SenderLines::fromAddressRecord(records->first()).lines);
}
