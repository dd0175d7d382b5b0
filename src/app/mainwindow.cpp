/*
 * Implements the main window's address-book slots and the window's own life. The constructor
 * builds the form, then the lists, sender panel and history commands that take its controls, wires
 * every control and sets the starting state. Recipient slots read the boxes or a listed row, call
 * AddressFile, and write the outcome back into the boxes and m_state.recipient. File outcomes pass
 * through refused and applied, which decide from a FileError whether to show an error, remake the
 * lists and count the change as made. After a delete or a restored address book, the chosen
 * recipient is cleared and the lists are shown again.
 */
#include "app/mainwindow.h"

#include "addressbook/addressfile.h"
#include "addressbook/changequestion.h"
#include "app/abouttext.h"
#include "app/addresscheckwindow.h"
#include "app/addresslistview.h"
#include "app/clickablepicture.h"
#include "app/dimensionsdialog.h"
#include "app/duplicateswindow.h"
#include "app/historycommands.h"
#include "app/messageboxes.h"
#include "app/postcodehint.h"
#include "app/senderpanel.h"
#include "app/userdialogs.h"
#include "app/windowfonts.h"
#include "app/windowplacement.h"
#include "envelope/envelopesettingsfile.h"
#include "files/fieldtext.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A box whose text FieldText::trimmed leaves empty counts as blank, so a name of only spaces
// counts as missing.
bool isBlank(const QLineEdit *box)
{
    return FieldText::trimmed(box->text()).isEmpty();
}

} // namespace

// The order of the body matters: each step uses controls or members made by the step before it.
MainWindow::MainWindow(const UserDialogs &dialogs, QWidget *parent)
    : QMainWindow(parent)
    , m_messages(dialogs.messages)
    , m_printing(dialogs.messages, dialogs.printing, dialogs.work)
    , m_exchange(dialogs.messages, dialogs.files, dialogs.work)
    , m_labels(dialogs.messages, dialogs.printing, dialogs.work)
    , m_work(dialogs.work)
{
    WindowFonts::registerSubstitutes();
    // setupUi must come first, because the lists, sender panel and history commands below are
    // given controls it creates.
    m_form.setupUi(this);
    // m_lists is an optional so it can be emplaced here, once both list views exist, rather than
    // in the initializer list.
    m_lists.emplace(m_form.recipientList, m_form.senderList, m_messages);
    m_senders = new SenderPanel(m_form, *m_lists, m_messages, this);
    m_labels.setParent(this);
    m_history = new HistoryCommands(m_messages, m_form.undoAction, m_form.versionsAction, this);
    connectControls();
    // load comes last so the starting state is set on a window that is fully built and wired.
    load();
}

// Only makes connections, apart from the two moveFocusOnEnter calls and the PostcodeHint made at
// the end.
void MainWindow::connectControls()
{
    const MainWindowForm &form = m_form;
    connect(form.exitAction, &QAction::triggered, this, &MainWindow::confirmExit);
    connect(form.previewAction, &QAction::triggered, this, &MainWindow::previewEnvelopes);
    connect(form.testPrintAction, &QAction::triggered, this, &MainWindow::printTestSheet);
    connect(form.printerSetupAction, &QAction::triggered, this, &MainWindow::openPrinterSetups);
    connect(form.deleteAction, &QAction::triggered, this, &MainWindow::deleteRecipient);
    connect(form.importAction, &QAction::triggered, this, &MainWindow::importAddresses);
    connect(form.exportAction, &QAction::triggered, this, &MainWindow::exportAddresses);
    connect(form.checkAction, &QAction::triggered, this, &MainWindow::checkAddressBook);
    connect(form.duplicatesAction, &QAction::triggered, this, &MainWindow::findDuplicates);
    connect(form.aboutAction, &QAction::triggered, this, &MainWindow::showAbout);
    connect(form.selectionPrintAction, &QAction::triggered, this,
            &MainWindow::printForSelectedRecipients);
    connect(form.waitingPrintAction, &QAction::triggered, this,
            [this] { m_printing.printWaitingEnvelopes(); });
    // The waiting-envelope command is enabled or disabled from the print job each time the menu
    // opens, not kept in step with every change of the job.
    connect(form.envelopeMenu, &QMenu::aboutToShow, this,
            [this] { m_form.waitingPrintAction->setEnabled(m_printing.job().isOpen()); });
    connect(form.selectionLabelsAction, &QAction::triggered, this,
            &MainWindow::labelSelectedRecipients);
    connect(form.bookLabelsAction, &QAction::triggered, this,
            [this] { m_labels.labelWholeBook(AddressFile::addressBook); });
    connect(form.senderLabelsAction, &QAction::triggered, this,
            [this] { m_labels.labelSender(LabelText::sender(m_form.senderBoxes.texts())); });
    connect(form.recipientList, &AddressListView::selectionCountChanged, this,
            &MainWindow::showSelectionCount);

    connect(form.addressBookMenu, &QMenu::aboutToShow, m_history, &HistoryCommands::refresh);
    connect(m_history, &HistoryCommands::fileRestored, this, &MainWindow::showRestoredFile);

    // The sender controls go straight to SenderPanel, so the window itself never handles them.
    connect(form.clearSenderButton, &QPushButton::clicked, m_senders, &SenderPanel::clear);
    connect(form.storeOwnAddressButton, &QPushButton::clicked, m_senders,
            &SenderPanel::storeOwnAddress);
    connect(form.recallOwnAddressButton, &QPushButton::clicked, m_senders,
            &SenderPanel::recallOwnAddress);
    connect(form.senderSearch, &QLineEdit::textChanged, m_senders, &SenderPanel::search);
    connect(form.senderList, &AddressListView::rowChosen, m_senders, &SenderPanel::select);
    form.senderBoxes.moveFocusOnEnter();

    // Types are numbered 1 to 3 while both arrays are indexed 0 to 2. Each lambda captures its own
    // number, so the second option calls chooseEnvelopeType(2) and the second picture calls
    // openDimensionsDialog(2).
    for (int envelopeType = 1; envelopeType <= 3; ++envelopeType) {
        connect(form.envelopeTypeOptions[envelopeType - 1], &QRadioButton::clicked, this,
                [this, envelopeType] { chooseEnvelopeType(envelopeType); });
        connect(form.envelopePictures[envelopeType - 1], &ClickablePicture::clicked, this,
                [this, envelopeType] { openDimensionsDialog(envelopeType); });
    }
    connect(form.printButton, &QPushButton::clicked, this, &MainWindow::printEnvelope);
    connect(form.legacyImportBox, &ClickablePicture::clicked, this, &MainWindow::importLegacyFile);

    connect(form.clearRecipientButton, &QPushButton::clicked, this, &MainWindow::clearRecipient);
    connect(form.fullListButton, &QPushButton::clicked, this, &MainWindow::listAllRecipients);
    connect(form.recipientSearch, &QLineEdit::textChanged, this, &MainWindow::searchRecipients);
    // Enter in the search box reads the chosen recipient again from the file, replacing whatever
    // was typed into the boxes since.
    connect(form.recipientSearch, &QLineEdit::returnPressed, this,
            &MainWindow::reloadSelectedRecipient);
    connect(form.recipientList, &AddressListView::rowChosen, this,
            &MainWindow::selectListedRecipient);
    connect(form.addRecipientButton, &QPushButton::clicked, this,
            &MainWindow::addRecipientByButton);
    connect(form.modifyRecipientButton, &QPushButton::clicked, this, &MainWindow::modifyRecipient);
    form.recipientBoxes.moveFocusOnEnter();
    // Enter in the postcode box, the last recipient line, calls addRecipient directly and does not
    // pass through addRecipientByButton's check for a name and a town.
    connect(form.recipientPostcode, &QLineEdit::returnPressed, this, &MainWindow::addRecipient);
    new PostcodeHint(form.recipientPostcode, form.recipientTown);
}

// Both box groups start empty, and envelope type 1 (the option the form checks) is made current
// with its stored offsets.
void MainWindow::load()
{
    m_form.senderBoxes.clear();
    m_form.recipientBoxes.clear();
    WindowPlacement::centreOnScreen(*this);
    chooseEnvelopeType(1);
}

// Reads the settings file on every call, so the offsets are the ones on disk now. A load error is
// shown but does not stop the call: the type is still set, and the offsets fall back to a
// default-made EnvelopeOffsets.
void MainWindow::chooseEnvelopeType(int envelopeType)
{
    const FileResult<EnvelopeOffsetsRecord> settings = EnvelopeSettingsFile::load();
    refused(settings.error());
    m_state.envelopeType = static_cast<qint16>(envelopeType);
    m_state.offsets = settings ? settings->group(envelopeType) : EnvelopeOffsets{};
}

// Only the boxes are cleared, not m_state.recipient, so a later modify still targets the record
// chosen before.
void MainWindow::clearRecipient()
{
    m_form.recipientBoxes.clear();
    m_form.recipientBoxes.first()->takeFocus();
}

// Only calls close(); whether the window really closes is left to closeEvent.
void MainWindow::confirmExit()
{
    if (m_messages.confirm(QStringLiteral("Biztos befejezi a munkát ?"),
                           QStringLiteral(" Kilépés a programból")))
        close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A true from offerWaitingEnvelopes lets the window close; a false keeps it open through
    // ignore().
    if (m_printing.offerWaitingEnvelopes())
        event->accept();
    else
        event->ignore();
}

void MainWindow::listAllRecipients()
{
    // searchRecipients never passes an empty key, so the full-list button is the only way to reach
    // the listing with one.
    showRecipientListing(QString());
}

void MainWindow::searchRecipients(const QString &key)
{
    // A key of only spaces, or a cleared box, leaves the list as it is instead of listing
    // everything.
    if (!FieldText::trimmed(key).isEmpty())
        showRecipientListing(key);
}

void MainWindow::showRecipientListing(const QString &key)
{
    const std::optional<AddressListing> listing = m_lists->showRecipients(key);
    // A listing whose lastMatch is above 0 chooses and shows that record. No listing, or a
    // lastMatch of 0, leaves the current choice untouched.
    if (listing && listing->lastMatch > 0)
        showSelectedRecipient(listing->lastMatch, listing->lastRecord);
}

void MainWindow::showSelectedRecipient(qint64 recordNumber, const AddressRecord &record)
{
    // The choice and the boxes are set together, so a modify compares against the same record that
    // is shown.
    m_state.recipient.select(recordNumber, record);
    m_form.recipientBoxes.setTexts(record.texts());
}

void MainWindow::selectListedRecipient(const ListedAddress &row)
{
    // The row is read again through listedRecords, which is given the text to show on failure. A
    // failed read changes nothing; on success the single row gives first().
    if (const auto records =
            m_lists->listedRecords({row}, QStringLiteral("a program nem töltötte be")))
        showSelectedRecipient(row.recordNumber, records->first());
}

void MainWindow::reloadSelectedRecipient()
{
    // With no chosen recipient, Enter in the search box does nothing.
    if (m_state.recipient.isEmpty())
        return;
    const qint64 recordNumber = m_state.recipient.recordNumber();
    if (const std::optional<AddressRecord> record =
            readRecord(AddressFile::addressBook, recordNumber))
        showSelectedRecipient(recordNumber, *record);
}

std::optional<AddressRecord> MainWindow::readRecord(const QString &fileName, qint64 recordNumber)
{
    // The result holds either an error or an optional record. When the file reads but holds no
    // record at that number, the empty optional is passed on and the caller shows nothing.
    const FileResult<std::optional<AddressRecord>> record =
        AddressFile::readRecord(fileName, recordNumber);
    if (refused(record.error()))
        return std::nullopt;
    return *record;
}

void MainWindow::addRecipientByButton()
{
    // Both the name and the town must hold more than whitespace before the confirmation is asked.
    if (isBlank(m_form.recipientName) || isBlank(m_form.recipientTown)) {
        m_messages.error(QStringLiteral("Nincs címzett..."));
        return;
    }
    addRecipient();
}

void MainWindow::addRecipient()
{
    if (!m_messages.confirm(
            ChangeQuestion::about(QStringLiteral("Biztos felveszi"), m_form.recipientName->text()),
            QStringLiteral(" Felvétel az adatállományban !")))
        return;
    // Added but not confirmed on disk or not logged, the recipient is in the book all the same.
    const std::optional<FileError> error =
        AddressFile::append(AddressFile::addressBook, recipientFromBoxes());
    // An error whose changedFile() is true has already been shown by refused, yet the boxes are
    // still cleared because the record is in the book. Any other error keeps the boxes, so nothing
    // typed is lost.
    if (refused(error) && !error->changedFile())
        return;
    clearRecipient();
}

void MainWindow::modifyRecipient()
{
    if (m_state.recipient.isEmpty()) {
        m_messages.error(QStringLiteral(" Nincs kijelölés a címzettek listából"));
        return;
    }
    const AddressRecord changed = recipientFromBoxes();
    if (!m_messages.confirm(ChangeQuestion::modify(m_state.recipient.record(), changed),
                            QStringLiteral(" Módosítás az adatállományban !")))
        return;
    // On false, applied has already told the user, and the boxes keep the edit.
    if (!applied(m_state.recipient.modify(changed)))
        return;
    // The lists show the new name.
    m_lists->showAgain();
    m_form.recipientName->takeFocus();
}

void MainWindow::deleteRecipient()
{
    const ListedAddresses rows = m_lists->selectedRecipientRows();
    if (rows.isEmpty()) {
        m_messages.error(QStringLiteral(" Nincs kijelölés a címzettek listából"));
        return;
    }
    const auto records =
        m_lists->listedRecords(rows, QStringLiteral("a program nem törölt semmit"));
    if (!records || !m_messages.confirm(ChangeQuestion::remove(*records),
                                        QStringLiteral(" Törlés az adatállományból !")))
        return;
    // Each row's number is paired by index with the record read for it, so listedRecords must give
    // one record per row in row order.
    QList<AddressFile::NumberedRecord> toDelete;
    for (qsizetype i = 0; i < rows.size(); ++i)
        toDelete.append({rows[i].recordNumber, records->at(i)});
    if (!applied(AddressFile::deleteRecords(AddressFile::addressBook, toDelete)))
        return;
    // The records after them moved up: nothing stays chosen, and the lists show the new numbers.
    m_state.recipient.clear();
    m_lists->showAgain();
}

// Worked cases. No error gives true. changedFile: the error is told and the change counts as made.
// mayHaveChangedFile: the lists are remade and the result is false. A stale record: the lists are
// remade, the user is asked to choose again, and the result is false.
bool MainWindow::applied(const std::optional<FileError> &error)
{
    if (!error)
        return true;
    if (error->changedFile()) {
        m_messages.error(error->message() + QStringLiteral("\nA lista újra elkészült."));
        return true;
    }
    // Part of the change may be in the file: the lists show it as it is, the boxes stay.
    if (error->mayHaveChangedFile()) {
        m_lists->showAgain();
        m_messages.error(error->message() + QStringLiteral("\nA lista újra elkészült."));
        return false;
    }
    if (!error->isStaleRecord())
        return !refused(error);
    m_lists->showAgain();
    m_messages.error(error->message() +
                     QStringLiteral("\nA lista frissült: válassza ki újra a címzettet."));
    return false;
}

AddressRecord MainWindow::recipientFromBoxes() const
{
    return AddressRecord::fromTexts(m_form.recipientBoxes.texts());
}

void MainWindow::showRestoredFile(const QString &dataFile)
{
    // The two names are tested in turn. A restored settings file reloads the offsets for the
    // current type; a file that is neither does nothing.
    if (dataFile == EnvelopeSettingsFile::fileName)
        chooseEnvelopeType(m_state.envelopeType);
    if (dataFile != AddressFile::addressBook)
        return;
    // Records may have moved: nothing stays chosen, and the lists show the file as it is now.
    m_state.recipient.clear();
    m_lists->showAgain();
}

void MainWindow::importLegacyFile()
{
    const bool finished = m_exchange.importLegacyFile();
    // Whatever came in shows in the lists.
    m_lists->showAgain();
    // Only a finished import clears the recipient boxes; after a partial one, the boxes keep their
    // text.
    if (finished)
        clearRecipient();
}

// Unlike the legacy import, the lists are remade only when importFile reports true.
void MainWindow::importAddresses()
{
    // The new names show in whatever the lists show now.
    if (m_exchange.importFile())
        m_lists->showAgain();
}

void MainWindow::exportAddresses()
{
    // An export does not change the book, so nothing is shown again.
    m_exchange.exportFile();
}

void MainWindow::findDuplicates()
{
    // Read anew each time: another copy of the program may have marked groups meanwhile.
    NotSameGroups notSame(NotSameGroups::defaultPath());
    // The window lives on the stack and runs modally, so its connection ends when the function
    // returns.
    DuplicatesWindow window(m_messages, m_work, notSame, this);
    connect(&window, &DuplicatesWindow::addressBookChanged, this, [this] { m_lists->showAgain(); });
    // exec runs only when search gives true; otherwise the window is never shown.
    if (window.search())
        window.exec();
}

void MainWindow::checkAddressBook()
{
    // The window is made once and reused, so its connection is made once too. A record chosen in
    // it fills the boxes and the choice, as a click in the list does.
    if (!m_checkWindow) {
        m_checkWindow = new AddressCheckWindow(m_messages, m_work, this);
        connect(m_checkWindow, &AddressCheckWindow::recordChosen, this,
                &MainWindow::showSelectedRecipient);
    }
    // The check sends the user to the recipient boxes and "Módosít": it leaves them in view.
    m_checkWindow->checkAndShow(m_form.recipientCorrectionArea());
}

void MainWindow::showAbout()
{
    m_messages.message(AboutText::text(), QStringLiteral("Névjegy"), MessageBoxes::Buttons::Ok,
                       MessageBoxes::Icon::Information);
}

void MainWindow::openDimensionsDialog(int envelopeType)
{
    // The clicked type becomes current without reloading its offsets. An accepted dialog unchecks
    // every option, so chosenEnvelopeType then gives 0 and printing asks for a type again.
    m_state.envelopeType = static_cast<qint16>(envelopeType);
    DimensionsDialog dialog(envelopeType, m_messages, this);
    if (dialog.exec() == QDialog::Accepted)
        m_form.clearEnvelopeTypeOptions();
}

void MainWindow::labelSelectedRecipients()
{
    // Labels are made only for records read; a failed read stops here, showing the given text.
    if (const auto recipients = m_lists->listedRecords(m_lists->selectedRecipientRows(),
                                                       QStringLiteral("nem készült címke")))
        m_labels.labelRecipients(*recipients);
}

// Example: a count of 0 disables both selection commands. A count of 1 enables them and leaves the
// label empty; a count of 3 also shows the number.
void MainWindow::showSelectionCount(int count)
{
    m_form.selectionPrintAction->setEnabled(count >= 1);
    m_form.selectionLabelsAction->setEnabled(count >= 1);
    m_form.selectionCount->setText(count > 1 ? QStringLiteral("%1 címzett kijelölve").arg(count)
                                             : QString());
}

// Shows the message when there is an error. The returned bool lets callers stop or choose their
// next step.
bool MainWindow::refused(const std::optional<FileError> &error)
{
    if (error)
        m_messages.error(error->message());
    return error.has_value();
}
