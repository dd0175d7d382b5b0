#pragma once

#include "app/addressexchange.h"
#include "app/addresslists.h"
#include "app/envelopeprinting.h"
#include "app/labelcommands.h"
#include "app/mainwindowform.h"
#include "app/programstate.h"

#include <QMainWindow>

class AddressCheckWindow;
class HistoryCommands;
class SenderPanel;
class FileError;
class LongWork;
class MessageBoxes;
struct ListedAddress;
struct UserDialogs;

/*
 * The main window. Everything the program does starts in one of its slots: each slot reads the
 * controls (built and named by MainWindowForm), calls the widget-free units that own the files
 * (address records, envelope settings, envelope drawing) and writes the outcome back into the
 * controls. The four sender boxes and the five recipient boxes are each one TextBoxGroup, filled
 * from and read into the address record in one step.
 *
 * Questions, errors, the file dialog and the print dialogs go through UserDialogs, so tests can
 * answer them. The state that lives for the whole process (the envelope type, its offsets, the
 * chosen recipient) is the ProgramState member; RecipientSelection owns the chosen recipient and
 * writes a change at its number only while the file still holds that record as it was read.
 * AddressLists fills the two lists from the address book, rows that carry their record numbers,
 * and keeps the book's order; a click, a delete and a batch act on list rows, each read again and
 * checked against its line first, while a modify acts on the chosen recipient. EnvelopePrinting
 * owns the print job (the one place its count lives) and the dialogs around it; envelopes collect
 * in it until the user ends the job, and only then is the printer chosen and every page drawn for
 * it, under the chosen printer's setup for each envelope type (edited in PrinterSetupDialog,
 * kept by PrinterSetupsFile). PostcodeHint watches the recipient's postcode and town as they are
 * typed or shown; AddressCheckWindow checks the whole address book. SenderPanel owns the sender
 * half: its boxes, the own address and the sender list. Every change of a data file keeps the way
 * back to the file as it was (see ChangeHistory); HistoryCommands offers it in the "Címtár" menu,
 * and the window shows a file put back as it is now.
 *
 * Every way of leaving (the "Kilépés" menu answered Yes, the window's close button, the session
 * ending) closes the window, and closeEvent alone decides whether it may close: with envelopes
 * waiting it offers to print them first.
 */
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(const UserDialogs &dialogs, QWidget *parent = nullptr);

    const ProgramState &state() const { return m_state; }
    const PrintJob &printJob() const { return m_printing.job(); }

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void clearRecipient();
    void chooseEnvelopeType(int envelopeType);
    void confirmExit();

    void listAllRecipients();
    void searchRecipients(const QString &key);
    void selectListedRecipient(const ListedAddress &row);
    void reloadSelectedRecipient();
    void addRecipientByButton();
    void addRecipient();
    void modifyRecipient();
    void deleteRecipient();

    // After an undo or a restore, shows the data file as it is now.
    void showRestoredFile(const QString &dataFile);

    void importLegacyFile();
    void importAddresses();
    void exportAddresses();
    void checkAddressBook();
    void findDuplicates();
    void showAbout();

    void openDimensionsDialog(int envelopeType);
    void printEnvelope();
    void printForSelectedRecipients();
    void labelSelectedRecipients();
    void showSelectionCount(int count);
    void previewEnvelopes();
    void printTestSheet();
    void openPrinterSetups();

private:
    void connectControls();
    void load();

    void showRecipientListing(const QString &key);
    // Reads record n of an address file; reports a refusal and gives nothing when the file
    // fails or does not hold the record.
    std::optional<AddressRecord> readRecord(const QString &fileName, qint64 recordNumber);
    void showSelectedRecipient(qint64 recordNumber, const AddressRecord &record);
    AddressRecord recipientFromBoxes() const;

    EnvelopePage envelopeFromBoxes(int envelopeType) const;
    // The envelope of a type from the boxes, with the type's offsets as the settings file holds
    // them.
    EnvelopePage envelopeWithStoredOffsets(int envelopeType);
    // The envelope that the boxes, the chosen type and its offsets make now, when they make one:
    // a type is chosen and there is a sender and a recipient. Otherwise nothing, and the refusal
    // is shown when asked for.
    std::optional<EnvelopePage> envelopeToPrint(bool showRefusal);
    // Why no envelope can be printed now: no type chosen, or no sender (or, when it is needed
    // from the boxes, no recipient); empty when one can.
    QString printRefusal(int envelopeType, bool recipientFromBoxes) const;
    // After an envelope or a batch went to the job, the print button's tooltip names the
    // recipient of the last one.
    void showLastRecipient(EnvelopePrinting::Outcome outcome, const QString &name);

    // Shows a file operation that the system refused; true when there was one.
    bool refused(const std::optional<FileError> &error);
    // Whether a change of the address book reached the file. A refusal is shown; when a record
    // was no longer the one read, or a write stopped part way, the lists are made again. A change
    // the system could not confirm on disk is told, and counts as made.
    bool applied(const std::optional<FileError> &error);

    MessageBoxes &m_messages;
    MainWindowForm m_form;
    ProgramState m_state;
    // Made once the form has made the lists.
    std::optional<AddressLists> m_lists;
    EnvelopePrinting m_printing;
    AddressExchange m_exchange;
    LabelCommands m_labels;
    LongWork &m_work;
    SenderPanel *m_senders = nullptr;
    HistoryCommands *m_history = nullptr;
    // Made when the address book is first checked; kept, with its sorting, until the program ends.
    AddressCheckWindow *m_checkWindow = nullptr;
};
