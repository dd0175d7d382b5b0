#pragma once

#include "addressbook/addressrecord.h"
#include "app/labeldialog.h"
#include "app/labelprinting.h"
#include "labels/labelmemory.h"
#include "labels/labeltext.h"
#include "labels/templatecatalog.h"

#include <optional>

class LongWork;
class MessageBoxes;
class PrintDialogs;
class QWidget;

// The label commands: labels for the highlighted recipients, for the whole address book, and
// return-address labels. Each opens the label dialog over the products of the label template
// database, read the first time a label dialog opens, and prints through LabelPrinting; the
// start on the first sheet moves on by each job printed.
class LabelCommands {
public:
    // Without template folders, the system's and the user's are read (see TemplateCatalog).
    LabelCommands(MessageBoxes &messages, PrintDialogs &printDialogs, LongWork &work,
                  const QString &memoryPath = LabelMemory::defaultPath(),
                  QStringList templateFolders = {});

    void setParent(QWidget *parent) { m_parent = parent; }

    // Labels of the recipients given, in order.
    void labelRecipients(const QList<AddressRecord> &recipients);
    // Labels of every address of the address book file, in list order.
    void labelWholeBook(const QString &addressBookFile);
    // As many labels of the sender block as the user asks for.
    void labelSender(const LabelText &sender);

private:
    // The products, read when first needed; nothing (the user told) when there are none.
    const QList<LabelTemplate> *products();
    void labelAddresses(const QList<AddressRecord> &addresses, const QString &title);
    void openDialog(const QString &title, const QList<LabelText> &texts, bool askCount);
    bool act(LabelDialog::Action action, const LabelDialog::Choice &choice,
             const QList<LabelText> &texts, bool askCount);

    MessageBoxes &m_messages;
    LongWork &m_work;
    LabelPrinting m_printing;
    LabelMemory m_memory;
    QStringList m_templateFolders;
    std::optional<TemplateCatalog> m_catalog;
    QWidget *m_parent = nullptr;
};
