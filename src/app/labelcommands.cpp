/*
 * Starts label printing for the selected recipients, the whole address book or the sender. Each
 * path builds the label texts and opens LabelDialog, whose actions come back to act(). act() has
 * m_printing lay out the sheets and then preview or print them. The template catalog is read on
 * first use and kept while it has products. After a successful preview or print, the position the
 * job reports is stored as the product's first label in m_memory.
 */
#include "app/labelcommands.h"

#include "addressbook/wholebook.h"
#include "app/longwork.h"
#include "app/messageboxes.h"

namespace {

// Beyond this a label job is taken for a mistake: 400 sheets of 24 labels, more than a day's
// printing on an office printer.
constexpr qint64 mostLabels = 10000;

} // namespace

// An empty templateFolders list means the catalog's default folders are read.
LabelCommands::LabelCommands(MessageBoxes &messages, PrintDialogs &printDialogs, LongWork &work,
                             const QString &memoryPath, QStringList templateFolders)
    : m_messages(messages)
    , m_work(work)
    , m_printing(messages, printDialogs, work)
    , m_memory(memoryPath)
    , m_templateFolders(std::move(templateFolders))
{
}

void LabelCommands::labelRecipients(const QList<AddressRecord> &recipients)
{
    labelAddresses(
        recipients,
        QStringLiteral("Címkék a kijelölt címzetteknek (%1 cím)").arg(recipients.size()));
}

void LabelCommands::labelWholeBook(const QString &addressBookFile)
{
    std::optional<FileResult<QList<AddressRecord>>> book;
    // Reading the book runs as long work. The command stops when the work did not run to its end
    // or produced no result.
    if (!m_work.runToEnd(
            QStringLiteral("Címkék"),
            [&](WorkProgress &progress) {
                book = WholeBook::inListOrder(addressBookFile, &progress);
            },
            m_messages) ||
        !book)
        return;
    if (const auto error = book->error()) {
        m_messages.error(error->message());
        return;
    }
    if ((*book)->isEmpty()) {
        m_messages.error(QStringLiteral("A címjegyzék üres, nincs mit címkére nyomtatni."));
        return;
    }
    // For example, a book of 12,000 addresses is refused with a request to select recipients and
    // print in parts. Exactly 10,000 are still accepted.
    if ((*book)->size() > mostLabels) {
        m_messages.error(QStringLiteral("A címjegyzékben %1 cím van; egy címkefeladatba "
                                        "legfeljebb %2 fér. Jelölje ki a címzetteket, és "
                                        "nyomtasson részletekben.")
                             .arg((*book)->size())
                             .arg(mostLabels));
        return;
    }
    labelAddresses(**book,
                   QStringLiteral("Címkék a teljes címjegyzékből (%1 cím)").arg((*book)->size()));
}

void LabelCommands::labelAddresses(const QList<AddressRecord> &addresses, const QString &title)
{
    QList<LabelText> texts;
    texts.reserve(addresses.size());
    for (const AddressRecord &record : addresses)
        texts.append(LabelText::recipient(AddressRecord::singleLine(record.texts())));
    openDialog(title, texts, false);
}

void LabelCommands::labelSender(const LabelText &sender)
{
    if (sender.lines.isEmpty()) {
        m_messages.error(QStringLiteral("A feladó adatai üresek: előbb töltse ki a feladó "
                                        "mezőit."));
        return;
    }
    // askCount is true, so the dialog asks how many sender labels to print, and act() repeats this
    // single text that many times.
    openDialog(QStringLiteral("Feladócímkék"), {sender}, true);
}

const QList<LabelTemplate> *LabelCommands::products()
{
    // The catalog is read once and cached. When it has no products it is dropped again, so the
    // next dialog reads the folders anew.
    if (!m_catalog)
        m_catalog = TemplateCatalog::read(m_templateFolders.isEmpty() ? TemplateCatalog::folders()
                                                                      : m_templateFolders);
    if (m_catalog->products.isEmpty()) {
        m_messages.error(QStringLiteral(
            "A program nem talál címkeív-leírást: a címkékhez a glabels-data csomag kell "
            "(/usr/share/libglabels-3.0/templates)."));
        m_catalog.reset();
        return nullptr;
    }
    return &m_catalog->products;
}

void LabelCommands::openDialog(const QString &title, const QList<LabelText> &texts, bool askCount)
{
    const QList<LabelTemplate> *all = products();
    if (!all)
        return;
    LabelDialog dialog(
        title, *all, askCount ? 0 : static_cast<int>(texts.size()), m_memory,
        [&](LabelDialog::Action action, const LabelDialog::Choice &choice) {
            // The lambda holds texts by reference, which stays valid because exec() returns before
            // openDialog does.
            return act(action, choice, texts, askCount);
        },
        m_parent);
    dialog.exec();
}

bool LabelCommands::act(LabelDialog::Action action, const LabelDialog::Choice &choice,
                        const QList<LabelText> &texts, bool askCount)
{
    // A test sheet is printed from the product and correction alone, and gives false like every
    // action that yields no next label position.
    if (action == LabelDialog::Action::TestSheet) {
        m_printing.printTestSheet(choice.product, choice.correction);
        return false;
    }
    LabelJob job{choice.product, choice.firstLabel, choice.correction,
                 askCount ? QList<LabelText>(choice.count, texts.first()) : texts};
    const std::optional<LabelSheets> sheets = m_printing.lay(job);
    // Layout gives nothing when the job cannot be laid out, so nothing is previewed, printed or
    // remembered.
    if (!sheets)
        return false;
    const std::optional<int> next = action == LabelDialog::Action::Preview
                                        ? m_printing.preview(*sheets)
                                        : m_printing.print(*sheets);
    // Preview and print give nothing when the labels were not printed, which leaves the stored
    // first label unchanged.
    if (!next)
        return false;
    m_memory.setFirstLabel(choice.product, *next);
    return true;
}
