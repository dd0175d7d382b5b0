// The main window's envelope printing: the print button, the batch for the selected recipients,
// the preview, the test sheet and the printer setups.
#include "app/mainwindow.h"

#include "app/messageboxes.h"
#include "app/printersetupdialog.h"
#include "envelope/envelopesettingsfile.h"
#include "files/fieldtext.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The same blank test as in mainwindow.cpp, kept local to this file's anonymous namespace.
bool isBlank(const QLineEdit *box)
{
    return FieldText::trimmed(box->text()).isEmpty();
}

} // namespace

void MainWindow::printEnvelope()
{
    // Passing true makes envelopeToPrint show why nothing can print; otherwise the envelope goes
    // to the job, and the outcome decides the tooltip.
    const std::optional<EnvelopePage> envelope = envelopeToPrint(true);
    if (!envelope)
        return;
    showLastRecipient(m_printing.add(*envelope), m_form.recipientName->text());
}

void MainWindow::printForSelectedRecipients()
{
    const int envelopeType = m_form.chosenEnvelopeType();
    // Passing false checks only the type and the sender, since the recipients come from the
    // selected rows, not from the boxes.
    if (const QString refusal = printRefusal(envelopeType, false); !refusal.isEmpty()) {
        m_messages.error(refusal);
        return;
    }
    const std::optional<QList<AddressRecord>> recipients =
        m_lists->listedRecords(m_lists->selectedRecipientRows(),
                               QStringLiteral("egy boríték sem került a nyomtatási feladatba"));
    if (!recipients)
        return;
    QList<EnvelopePage> envelopes;
    for (const AddressRecord &record : *recipients)
        envelopes.append({envelopeType, m_state.offsets, m_form.senderBoxes.texts(),
                          AddressRecord::singleLine(record.texts())});
    // The tooltip gets the first recipient line of the last envelope in the batch.
    showLastRecipient(m_printing.addBatch(envelopes), envelopes.last().recipient[0]);
}

void MainWindow::showLastRecipient(EnvelopePrinting::Outcome outcome, const QString &name)
{
    // Only the Waiting and JobEnded outcomes change the tooltip; any other outcome leaves the name
    // shown before.
    if (outcome == EnvelopePrinting::Outcome::Waiting ||
        outcome == EnvelopePrinting::Outcome::JobEnded)
        m_form.printButton->setToolTip(name);
}

void MainWindow::previewEnvelopes()
{
    const bool nothingWaiting = !m_printing.job().isOpen();
    // The refusal is shown only when no job is open. With envelopes waiting, preview is called
    // with no envelope and no message.
    if (m_printing.preview(envelopeToPrint(nothingWaiting)))
        m_form.printButton->setToolTip(m_form.recipientName->text());
}

void MainWindow::printTestSheet()
{
    const int envelopeType = m_form.chosenEnvelopeType();
    if (envelopeType == 0) {
        m_messages.error(QStringLiteral(" Nincs kijelölve boríték típus!"));
        return;
    }
    m_printing.printTestSheet(envelopeFromBoxes(envelopeType));
}

void MainWindow::openPrinterSetups()
{
    PrinterSetupDialog dialog(
        m_messages, m_printing,
        [this](int envelopeType) { return envelopeWithStoredOffsets(envelopeType); }, this);
    dialog.exec();
}

std::optional<EnvelopePage> MainWindow::envelopeToPrint(bool showRefusal)
{
    const int envelopeType = m_form.chosenEnvelopeType();
    const QString refusal = printRefusal(envelopeType, true);
    if (refusal.isEmpty())
        return envelopeFromBoxes(envelopeType);
    if (showRefusal)
        m_messages.error(refusal);
    return std::nullopt;
}

// Example: type 2, a sender name, and a blank recipient name. With recipientFromBoxes true the
// second message comes back; with false, an empty string.
QString MainWindow::printRefusal(int envelopeType, bool recipientFromBoxes) const
{
    if (envelopeType == 0)
        return QStringLiteral(" Nincs kijelölve boríték típus!");
    if (isBlank(m_form.senderName) || (recipientFromBoxes && isBlank(m_form.recipientName)))
        return QStringLiteral("Nincs feladó vagy címzett...");
    return QString();
}

EnvelopePage MainWindow::envelopeFromBoxes(int envelopeType) const
{
    return {envelopeType, m_state.offsets, m_form.senderBoxes.texts(),
            m_form.recipientBoxes.texts()};
}

// Unlike envelopeFromBoxes, the offsets come from the settings file at the moment of the call
// rather than from m_state. This is the envelope handed to PrinterSetupDialog.
EnvelopePage MainWindow::envelopeWithStoredOffsets(int envelopeType)
{
    const FileResult<EnvelopeOffsetsRecord> settings = EnvelopeSettingsFile::load();
    refused(settings.error());
    return {envelopeType, settings ? settings->group(envelopeType) : EnvelopeOffsets{},
            m_form.senderBoxes.texts(), m_form.recipientBoxes.texts()};
}
