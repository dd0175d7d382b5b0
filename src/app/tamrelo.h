#pragma once

#include "addresslisting.h"
#include "listorder.h"
#include "printjob.h"
#include "programstate.h"
#include "senderlines.h"
#include "tamreloui.h"

#include <QMainWindow>

class AddressListView;
class FileError;
class UserDialogs;

/*
 * The main window. Everything the program does starts in one of its slots: each slot reads the
 * controls, calls the widget-free units that own the files (address records, layout settings,
 * envelope drawing) and writes the outcome back into the controls. Questions and errors go
 * through UserDialogs, so tests can answer them. The state that lives for the whole process
 * (the envelope type, its offsets, the selected recipient) is the ProgramState member, which
 * the dimensions dialog shares. Envelopes collect in a PrintJob until the user ends the job;
 * only then is the printer chosen and every page drawn onto it.
 */
class tamrelo : public QMainWindow {
    Q_OBJECT

public:
    explicit tamrelo(UserDialogs &dialogs, QWidget *parent = nullptr);

    const ProgramState &state() const { return m_state; }
    int printedCount() const { return nyomtatott_db; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void clearSender();
    void clearRecipient();
    void chooseEnvelopeType(int index);
    void confirmExit();

    void listAllRecipients();
    void searchRecipients(const QString &key);
    void selectRecipientLine(const QString &line);
    void reloadSelectedRecipient();
    void addRecipientByButton();
    void addRecipient();
    void modifyRecipient();

    void storeOwnAddress();
    void recallOwnAddress();
    void searchSenders(const QString &key);
    void selectSenderLine(const QString &line);

    void importLegacyFile();

    void openDimensionsDialog(int tipus);
    void printEnvelope();

private:
    void load();
    std::optional<AddressListing> listInto(AddressListView *list, const QString &key);
    void showRecipientListing(const QString &key);
    // Reads record n of an address file; reports a refusal and gives nothing when the file
    // fails or does not hold the record.
    std::optional<cim_rekord> readRecord(const QString &fileName, qint64 recordNumber);
    void selectRecipient(qint64 recordNumber);
    void fillRecipientBoxes(const cim_rekord &rekord);
    cim_rekord recipientFromBoxes() const;
    void fillSenderBoxes(const SenderLines &sender);
    SenderLines senderFromBoxes() const;
    void loadEnvelopeType(int tipus);
    void connectEnterKeys();
    void showFileError(const FileError &error);
    // The envelope type whose option button is selected, 0 when none is.
    int chosenEnvelopeType() const;
    void clearEnvelopeTypeOptions();
    EnvelopePage envelopeFromBoxes(int tipus) const;
    void submitPrintJob();

    UserDialogs &m_dialogs;
    TamreloUi m_ui;
    ProgramState m_state;
    // The remembered order of the address book, shared by both lists.
    ListOrder m_listOrder;
    PrintJob m_printJob;
    // Envelopes drawn into the open print job.
    int nyomtatott_db = 0;
    // The print button's tooltip: the recipient of the last envelope asked about.
    QString utolso_cimzett;
};
