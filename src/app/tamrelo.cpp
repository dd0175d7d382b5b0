/*
 * Runs the envelope program's main window. It wires the generated form's buttons, boxes and lists
 * to handlers, and it keeps the sender boxes Text1 to Text4 and the recipient boxes Text6 to
 * Text10 in step with the address book and the own-address file. m_state holds the selected
 * recipient's record number, the envelope type and that type's offsets, and the b_tipus dialog
 * shares it. Printing happens in two steps: printEnvelope adds an envelope to m_printJob and asks
 * whether more will follow, and submitPrintJob prints them all once a printer has been chosen.
 */
#include "tamrelo.h"

#include "addressfile.h"
#include "addresslisting.h"
#include "addresslistview.h"
#include "b_tipus.h"
#include "clickablepicture.h"
#include "fileerror.h"
#include "layoutsettingsfile.h"
#include "legacyimport.h"
#include "listline.h"
#include "textfields.h"
#include "userdialogs.h"
#include "windowfonts.h"
#include "windowplacement.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

tamrelo::tamrelo(UserDialogs &dialogs, QWidget *parent)
    : QMainWindow(parent)
    , m_dialogs(dialogs)
{
    WindowFonts::registerSubstitutes();
    m_ui.setupUi(this);

    connect(m_ui.mnu_kilep, &QAction::triggered, this, &tamrelo::confirmExit);
    connect(m_ui.Command3D1, &QPushButton::clicked, this, &tamrelo::clearSender);
    connect(m_ui.Command3D2, &QPushButton::clicked, this, &tamrelo::clearRecipient);
    // The three envelope-type options map to types 1 to 3 through chooseEnvelopeType.
    for (int i = 0; i < 3; ++i) {
        connect(m_ui.Option1[i], &QRadioButton::clicked, this,
                [this, i] { chooseEnvelopeType(i); });
    }
    connect(m_ui.cmd_cimzett_keres, &QPushButton::clicked, this, &tamrelo::listAllRecipients);
    connect(m_ui.Text11, &QLineEdit::textChanged, this, &tamrelo::searchRecipients);
    connect(m_ui.List2, &AddressListView::lineChosen, this, &tamrelo::selectRecipientLine);
    connect(m_ui.cmdCimzettFelvesz, &QPushButton::clicked, this, &tamrelo::addRecipientByButton);
    connect(m_ui.cmd_cmodosit, &QPushButton::clicked, this, &tamrelo::modifyRecipient);
    connect(m_ui.cmdSajatFelvesz, &QPushButton::clicked, this, &tamrelo::storeOwnAddress);
    connect(m_ui.cmd_felado_keres, &QPushButton::clicked, this, &tamrelo::recallOwnAddress);
    connect(m_ui.Text12, &QLineEdit::textChanged, this, &tamrelo::searchSenders);
    connect(m_ui.List1, &AddressListView::lineChosen, this, &tamrelo::selectSenderLine);
    connect(m_ui.cmd_konvert, &ClickablePicture::clicked, this, &tamrelo::importLegacyFile);
    // The two Image1 pictures open the dimensions dialog for types 1 and 2, and Image2 opens it
    // for type 3.
    connect(m_ui.Image1[0], &ClickablePicture::clicked, this, [this] { openDimensionsDialog(1); });
    connect(m_ui.Image1[1], &ClickablePicture::clicked, this, [this] { openDimensionsDialog(2); });
    connect(m_ui.Image2, &ClickablePicture::clicked, this, [this] { openDimensionsDialog(3); });
    connect(m_ui.cmd_nyomtat, &QPushButton::clicked, this, &tamrelo::printEnvelope);
    // Mouse tracking lets eventFilter see moves even when no button is held, so the print button's
    // tooltip can show the last recipient.
    m_ui.cmd_nyomtat->setMouseTracking(true);
    m_ui.cmd_nyomtat->installEventFilter(this);
    connectEnterKeys();

    load();
}

void tamrelo::connectEnterKeys()
{
    // Enter moves down the sender boxes Text1 to Text4 and the recipient boxes Text6 to Text10.
    // Text4 has no next box, and Enter in Text10 adds the recipient instead.
    const std::array<std::pair<QLineEdit *, QLineEdit *>, 7> nextOnEnter{{
        {m_ui.Text1, m_ui.Text2},
        {m_ui.Text2, m_ui.Text3},
        {m_ui.Text3, m_ui.Text4},
        {m_ui.Text6, m_ui.Text7},
        {m_ui.Text7, m_ui.Text8},
        {m_ui.Text8, m_ui.Text9},
        {m_ui.Text9, m_ui.Text10},
    }};
    for (const auto &[from, next] : nextOnEnter) {
        // Before C++20 a structured binding cannot be captured by a lambda, so the target is first
        // copied into a plain variable.
        QLineEdit *to = next;
        connect(from, &QLineEdit::returnPressed, to, [to] { to->setFocus(); });
    }
    connect(m_ui.Text10, &QLineEdit::returnPressed, this, &tamrelo::addRecipient);
    // Enter in the recipient search box reloads the selected recipient from the file, which
    // replaces any edits in the boxes.
    connect(m_ui.Text11, &QLineEdit::returnPressed, this, &tamrelo::reloadSelectedRecipient);
}

void tamrelo::load()
{
    for (QLineEdit *box : {m_ui.Text1, m_ui.Text2, m_ui.Text3, m_ui.Text4, m_ui.Text6, m_ui.Text7,
                           m_ui.Text8, m_ui.Text9, m_ui.Text10, m_ui.Text11, m_ui.Text12})
        box->clear();
    WindowPlacement::centreOnScreen(*this);
    // Type 1's offsets are loaded at start. Printing takes its type from the checked option, not
    // from this.
    loadEnvelopeType(1);
}

void tamrelo::loadEnvelopeType(int tipus)
{
    meret_rekord rekord;
    // A load error is shown but does not stop the type change. The offsets are then taken from
    // rekord as load left it.
    if (auto error = LayoutSettingsFile::load(rekord))
        showFileError(*error);
    m_state.aktualis_tipus = static_cast<qint16>(tipus);
    m_state.offsets = rekord.group(tipus);
}

void tamrelo::chooseEnvelopeType(int index)
{
    // Option index 0 to 2 becomes type 1 to 3.
    loadEnvelopeType(index + 1);
}

void tamrelo::clearSender()
{
    for (QLineEdit *box : {m_ui.Text1, m_ui.Text2, m_ui.Text3, m_ui.Text4})
        box->clear();
    m_ui.Text1->setFocus();
}

void tamrelo::clearRecipient()
{
    for (QLineEdit *box : {m_ui.Text6, m_ui.Text7, m_ui.Text8, m_ui.Text9, m_ui.Text10})
        box->clear();
    m_ui.Text6->setFocus();
}

void tamrelo::confirmExit()
{
    if (m_dialogs.confirm(QStringLiteral("Biztos befejezi a munkát ?"),
                          QStringLiteral(" Kilépés a programból"))) {
        // closeAllWindows runs before quit so that each window's closeEvent, including the
        // question about waiting envelopes, gets its turn.
        QApplication::closeAllWindows();
        QCoreApplication::quit();
    }
}

void tamrelo::listAllRecipients()
{
    showRecipientListing(QString());
}

void tamrelo::searchRecipients(const QString &key)
{
    // Typing only spaces lists nothing. The whole list comes only from the search button, which
    // passes an empty key.
    if (!TextFields::trimSpaces(key).isEmpty())
        showRecipientListing(key);
}

std::optional<AddressListing> tamrelo::listInto(AddressListView *list, const QString &key)
{
    list->clear();
    AddressListing listing;
    // When the search fails, the list stays cleared and nothing is returned.
    if (auto error = AddressListing::find(key, m_listOrder, listing)) {
        showFileError(*error);
        return std::nullopt;
    }
    list->setLines(listing.lines);
    return listing;
}

void tamrelo::showRecipientListing(const QString &key)
{
    const std::optional<AddressListing> listing = listInto(m_ui.List2, key);
    // A lastMatch of 0 means no match. Otherwise the last matching record becomes the selected
    // recipient and fills the boxes, so modifyRecipient will overwrite that record.
    if (listing && listing->lastMatch > 0) {
        m_state.addressBookBuffer = listing->lastRecord;
        m_state.kijelolt_cimzett = listing->lastMatch;
        fillRecipientBoxes(listing->lastRecord);
    }
}

void tamrelo::selectRecipientLine(const QString &line)
{
    const qint64 recordNumber = ListLine::recordNumber(line);
    // A record number below 1 is ignored.
    if (recordNumber >= 1)
        selectRecipient(recordNumber);
}

void tamrelo::reloadSelectedRecipient()
{
    // A kijelolt_cimzett of 0 means no recipient is selected.
    if (m_state.kijelolt_cimzett >= 1)
        selectRecipient(m_state.kijelolt_cimzett);
}

std::optional<cim_rekord> tamrelo::readRecord(const QString &fileName, qint64 recordNumber)
{
    std::optional<cim_rekord> rekord;
    if (auto error = AddressFile::readRecord(fileName, recordNumber, rekord)) {
        showFileError(*error);
        return std::nullopt;
    }
    return rekord;
}

void tamrelo::selectRecipient(qint64 recordNumber)
{
    // The selection changes only after a successful read, so a failed read keeps the previous
    // recipient selected.
    const std::optional<cim_rekord> rekord = readRecord(AddressFile::addressBook, recordNumber);
    if (!rekord)
        return;
    m_state.kijelolt_cimzett = recordNumber;
    m_state.addressBookBuffer = *rekord;
    fillRecipientBoxes(*rekord);
}

void tamrelo::addRecipientByButton()
{
    // Only Text6 and Text8 are required before adding. Enter in Text10 calls addRecipient directly
    // and skips this check.
    if (TextFields::trimSpaces(m_ui.Text6->text()).isEmpty() ||
        TextFields::trimSpaces(m_ui.Text8->text()).isEmpty()) {
        m_dialogs.error(QStringLiteral("Nincs címzett..."));
        return;
    }
    addRecipient();
}

void tamrelo::addRecipient()
{
    if (!m_dialogs.confirm(QStringLiteral("Biztos felveszi\n\r") + m_ui.Text6->text() +
                               QStringLiteral(" tételt ?"),
                           QStringLiteral(" Felvétel az adatállományban !")))
        return;
    // The buffer takes the boxes' record before the write, so it holds that record even when the
    // append fails.
    m_state.addressBookBuffer = recipientFromBoxes();
    if (auto error = AddressFile::append(AddressFile::addressBook, m_state.addressBookBuffer)) {
        showFileError(*error);
        return;
    }
    // The boxes are cleared only after a successful append, so a failed write leaves the typed
    // address in place for another try.
    clearRecipient();
}

void tamrelo::modifyRecipient()
{
    // Only a recipient picked from the list or found by a search can be modified, because the
    // record number comes from that selection.
    if (m_state.kijelolt_cimzett == 0) {
        m_dialogs.error(QStringLiteral(" Nincs kijelölés a címzettek listából"));
        return;
    }
    if (!m_dialogs.confirm(QStringLiteral("Biztos módosítja\n\r") + m_ui.Text6->text() +
                               QStringLiteral(" tételt ?"),
                           QStringLiteral(" Módosítás az adatállományban !")))
        return;
    m_state.addressBookBuffer = recipientFromBoxes();
    // Overwrites the selected record in place. The boxes keep their text afterwards.
    if (auto error = AddressFile::writeRecord(AddressFile::addressBook, m_state.kijelolt_cimzett,
                                              m_state.addressBookBuffer)) {
        showFileError(*error);
        return;
    }
    m_ui.Text6->setFocus();
}

void tamrelo::fillRecipientBoxes(const cim_rekord &rekord)
{
    m_ui.Text6->setText(rekord.nev1);
    m_ui.Text7->setText(rekord.nev2);
    m_ui.Text8->setText(rekord.helyseg);
    m_ui.Text9->setText(rekord.utca);
    m_ui.Text10->setText(rekord.irszam);
}

cim_rekord tamrelo::recipientFromBoxes() const
{
    return cim_rekord::fromTexts(m_ui.Text6->text(), m_ui.Text7->text(), m_ui.Text8->text(),
                                 m_ui.Text9->text(), m_ui.Text10->text());
}

void tamrelo::storeOwnAddress()
{
    if (TextFields::trimSpaces(m_ui.Text1->text()).isEmpty()) {
        m_dialogs.error(QStringLiteral("Nincs feladó..."));
        return;
    }
    if (!m_dialogs.confirm(QStringLiteral("Biztos felveszi\n\r") + m_ui.Text1->text() +
                               QStringLiteral(" tételt ?"),
                           QStringLiteral(" Saját cím felvétele !")))
        return;
    // The sender boxes are stored in record 1 of the own-address file, replacing whatever was
    // there.
    m_state.ownAddressBuffer = senderFromBoxes().toOwnAddress();
    if (auto error =
            AddressFile::writeRecord(AddressFile::ownAddress, 1, m_state.ownAddressBuffer)) {
        showFileError(*error);
        return;
    }
    clearSender();
}

void tamrelo::recallOwnAddress()
{
    // The sender list is cleared even when the read fails.
    m_ui.List1->clear();
    const std::optional<cim_rekord> rekord = readRecord(AddressFile::ownAddress, 1);
    if (!rekord)
        return;
    m_state.ownAddressBuffer = *rekord;
    fillSenderBoxes(SenderLines::fromOwnAddress(*rekord));
}

void tamrelo::searchSenders(const QString &key)
{
    if (TextFields::trimSpaces(key).isEmpty())
        return;
    const std::optional<AddressListing> listing = listInto(m_ui.List1, key);
    // Unlike a recipient search, this leaves kijelolt_cimzett alone, so modifyRecipient still
    // targets the recipient picked before.
    if (listing && listing->lastMatch > 0) {
        m_state.addressBookBuffer = listing->lastRecord;
        fillSenderBoxes(SenderLines::fromAddressRecord(listing->lastRecord));
    }
}

void tamrelo::selectSenderLine(const QString &line)
{
    const qint64 recordNumber = ListLine::recordNumber(line);
    // A record number below 1 reads nothing, and so does a failed read. Either way the boxes stay
    // unchanged.
    const std::optional<cim_rekord> rekord =
        recordNumber >= 1 ? readRecord(AddressFile::addressBook, recordNumber) : std::nullopt;
    if (!rekord)
        return;
    m_state.addressBookBuffer = *rekord;
    fillSenderBoxes(SenderLines::fromAddressRecord(*rekord));
}

void tamrelo::importLegacyFile()
{
    const LegacyImport::Result result = LegacyImport::run();
    // Any unreadable record counts as unfinished even when there is no error, and the recipient
    // boxes are then kept.
    if (result.error || result.unreadableRecord > 0) {
        m_dialogs.error(LegacyImport::unfinishedMessage(result));
        return;
    }
    clearRecipient();
}

void tamrelo::fillSenderBoxes(const SenderLines &sender)
{
    m_ui.Text1->setText(sender.lines[0]);
    m_ui.Text2->setText(sender.lines[1]);
    m_ui.Text3->setText(sender.lines[2]);
    m_ui.Text4->setText(sender.lines[3]);
}

SenderLines tamrelo::senderFromBoxes() const
{
    return {{m_ui.Text1->text(), m_ui.Text2->text(), m_ui.Text3->text(), m_ui.Text4->text()}};
}

void tamrelo::openDimensionsDialog(int tipus)
{
    // The dialog receives m_state with aktualis_tipus set to the clicked picture's type.
    m_state.aktualis_tipus = static_cast<qint16>(tipus);
    b_tipus dialog(m_state, m_dialogs, this);
    // After an accepted dialog no type option is checked. The next print therefore asks for a type
    // again, and clicking one reloads its offsets.
    if (dialog.exec() == QDialog::Accepted)
        clearEnvelopeTypeOptions();
}

void tamrelo::printEnvelope()
{
    const int tipus = chosenEnvelopeType();
    // A type of 0 means no option is checked.
    if (tipus == 0) {
        m_dialogs.error(QStringLiteral(" Nincs kijelölve boríték típus!"));
        return;
    }
    if (TextFields::trimSpaces(m_ui.Text1->text()).isEmpty() ||
        TextFields::trimSpaces(m_ui.Text6->text()).isEmpty()) {
        m_dialogs.error(QStringLiteral("Nincs feladó vagy címzett..."));
        return;
    }
    // The envelope is added before the question. Yes and No keep it, while Cancel drops the whole
    // job, not just this envelope.
    m_printJob.add(envelopeFromBoxes(tipus));
    // nyomtatott_db counts the envelopes added since the last submit or cancel. For example, three
    // clicks answered Yes followed by a fourth answered No submit four envelopes.
    ++nyomtatott_db;
    const auto answer = m_dialogs.message(
        QStringLiteral("Akarsz még további borítékot nyomtatni? \n\r\n\rEddigi kijelölve: ") +
            QString::number(nyomtatott_db) + QStringLiteral(" db. boríték"),
        QStringLiteral(" Boríték nyomtatás "), UserDialogs::Buttons::YesNoCancel,
        UserDialogs::Icon::Question);
    switch (answer) {
    case UserDialogs::Answer::Yes:
        // Yes keeps the job open for the next click. The print button's tooltip then shows this
        // recipient.
        utolso_cimzett = m_ui.Text6->text();
        break;
    case UserDialogs::Answer::No:
        utolso_cimzett = m_ui.Text6->text();
        submitPrintJob();
        break;
    // Cancel, or closing the box, abandons every envelope collected so far and resets the count.
    default:
        m_printJob.abandon();
        nyomtatott_db = 0;
        break;
    }
}

void tamrelo::submitPrintJob()
{
    // The count restarts before the printer dialog, so it is zero whether the job prints, fails or
    // is abandoned.
    nyomtatott_db = 0;
    QPrinter printer(QPrinter::HighResolution);
    printer.setCopyCount(1);
    if (!m_dialogs.choosePrinter(printer)) {
        m_printJob.abandon();
        return;
    }
    // A failure is reported with its description and its number.
    if (const auto failure = m_printJob.printTo(printer)) {
        m_dialogs.message(failure->description + QStringLiteral("\r\nHibakód száma : ") +
                              QString::number(failure->number),
                          QStringLiteral("!  H I B A  ! "), UserDialogs::Buttons::Ok);
    }
}

bool tamrelo::eventFilter(QObject *watched, QEvent *event)
{
    // The tooltip is reread on each move, so it always shows the latest value of utolso_cimzett.
    if (watched == m_ui.cmd_nyomtat && event->type() == QEvent::MouseMove)
        m_ui.cmd_nyomtat->setToolTip(utolso_cimzett);
    return QMainWindow::eventFilter(watched, event);
}

void tamrelo::closeEvent(QCloseEvent *event)
{
    // The question comes only while a job is open. Otherwise the window closes at once.
    if (m_printJob.isOpen()) {
        // Envelopes confirmed with Yes are still waiting: offer to print them rather than lose
        // them silently.
        const auto answer = m_dialogs.message(
            QStringLiteral("A nyomtatási feladatban %1 db. boríték vár nyomtatásra.\n\r"
                           "Kinyomtatja kilépés előtt?")
                .arg(m_printJob.pageCount()),
            QStringLiteral(" Boríték nyomtatás "), UserDialogs::Buttons::YesNoCancel,
            UserDialogs::Icon::Question);
        if (answer == UserDialogs::Answer::Cancel) {
            // Ignoring the event keeps the window open with the job intact.
            event->ignore();
            return;
        }
        // abandon runs after both Yes and No, so no job is left open once the window closes.
        if (answer == UserDialogs::Answer::Yes)
            submitPrintJob();
        m_printJob.abandon();
    }
    QMainWindow::closeEvent(event);
}

int tamrelo::chosenEnvelopeType() const
{
    // Options 0 to 2 give types 1 to 3, and 0 means none is checked.
    for (int i = 0; i < 3; ++i) {
        if (m_ui.Option1[i]->isChecked())
            return i + 1;
    }
    return 0;
}

void tamrelo::clearEnvelopeTypeOptions()
{
    for (QRadioButton *option : m_ui.Option1) {
        // An auto-exclusive button that is checked cannot be unchecked directly. Exclusivity is
        // lifted for the change and then restored.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

EnvelopePage tamrelo::envelopeFromBoxes(int tipus) const
{
    // The envelope copies the sender lines Text1 to Text4, the recipient lines Text6 to Text10,
    // and the offsets last loaded into m_state.
    return {tipus,
            m_state.offsets,
            {m_ui.Text1->text(), m_ui.Text2->text(), m_ui.Text3->text(), m_ui.Text4->text()},
            {m_ui.Text6->text(), m_ui.Text7->text(), m_ui.Text8->text(), m_ui.Text9->text(),
             m_ui.Text10->text()}};
}

void tamrelo::showFileError(const FileError &error)
{
    m_dialogs.error(error.message());
}
