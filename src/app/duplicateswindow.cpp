/*
 * Shows groups of look-alike address book entries and lets the user settle them one group at a
 * time. search() reads the whole book and runs DuplicateFinder as long work. It keeps the records
 * in m_book and, as m_groups, the index groups that NotSameGroups does not already hold, then
 * fills the group list. Choosing a group row fills the table with one column per entry. keepChosen
 * deletes the group's other entries from the file and searches again, because indices shift.
 * markNotSame remembers the group and drops it. The dialog accepts itself when no group is left.
 */
#include "app/duplicateswindow.h"

#include "addressbook/addressfile.h"
#include "app/envelopepictures.h"
#include "app/longwork.h"
#include "app/messageboxes.h"
#include "duplicates/duplicatefinder.h"
#include "files/fieldtext.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString title = QStringLiteral("Ismétlődő címek");
// Row headers of the entries table. showGroup fills row r from the r-th text of a record, so this
// order has to follow AddressRecord::Texts.
const QStringList fieldNames{QStringLiteral("Név"), QStringLiteral("Név (2. sor)"),
                             QStringLiteral("Helység"), QStringLiteral("Cím"),
                             QStringLiteral("Irányítószám")};

// "„Kovács Anna” (Győr)".
QString named(const AddressRecord &record)
{
    // When the town is blank the parenthesis is left out, leaving only the quoted name.
    const QString town = FieldText::trimmed(record.town);
    return u'„' + FieldText::trimmed(record.name) + u'”' +
           (town.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(town));
}

} // namespace

DuplicatesWindow::DuplicatesWindow(MessageBoxes &messages, LongWork &work, NotSameGroups &notSame,
                                   QWidget *parent)
    : QDialog(parent)
    , m_messages(messages)
    , m_work(work)
    , m_notSame(notSame)
    , m_summary(new QLabel(this))
    , m_groupList(new QListWidget(this))
    , m_entries(new QTableWidget(this))
    , m_keepButton(new QPushButton(QStringLiteral("Ezt tartom &meg..."), this))
    , m_notSameButton(new QPushButton(QStringLiteral("&Nem ugyanaz"), this))
{
    setObjectName(QStringLiteral("duplicatesWindow"));
    setWindowTitle(title);
    setWindowIcon(EnvelopePictures::windowIcon());
    m_summary->setObjectName(QStringLiteral("duplicatesSummary"));
    m_summary->setWordWrap(true);
    m_groupList->setObjectName(QStringLiteral("duplicateGroups"));
    m_groupList->setAccessibleName(QStringLiteral("Hasonló címek csoportjai"));
    auto *groupsLabel = new QLabel(QStringLiteral("&Csoportok:"), this);
    groupsLabel->setBuddy(m_groupList);

    m_entries->setObjectName(QStringLiteral("duplicateEntries"));
    m_entries->setAccessibleName(QStringLiteral("A csoport címei egymás mellett"));
    // Fields run down the rows and entries across the columns, so selecting one column selects one
    // entry to keep.
    m_entries->setRowCount(static_cast<int>(fieldNames.size()));
    m_entries->setVerticalHeaderLabels(fieldNames);
    m_entries->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_entries->setSelectionBehavior(QAbstractItemView::SelectColumns);
    m_entries->setSelectionMode(QAbstractItemView::SingleSelection);
    m_entries->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The corner over the field names would select every entry, which means nothing here.
    m_entries->setCornerButtonEnabled(false);
    // The corner button, found as a button child of the table, gets a name for screen readers.
    if (auto *corner = m_entries->findChild<QAbstractButton *>())
        corner->setAccessibleName(QStringLiteral("Mezők"));
    auto *entriesLabel =
        new QLabel(QStringLiteral("A csoport &címei (ami eltér, pirossal; válassza ki, melyik "
                                  "marad):"),
                   this);
    entriesLabel->setBuddy(m_entries);

    m_keepButton->setObjectName(QStringLiteral("keepButton"));
    m_notSameButton->setObjectName(QStringLiteral("notSameButton"));
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(m_keepButton, QDialogButtonBox::ActionRole);
    buttons->addButton(m_notSameButton, QDialogButtonBox::ActionRole);
    // Only this button has the reject role, so it and Esc close the window through reject().
    buttons->addButton(QStringLiteral("Bezárás"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_keepButton, &QPushButton::clicked, this, &DuplicatesWindow::keepChosen);
    connect(m_notSameButton, &QPushButton::clicked, this, &DuplicatesWindow::markNotSame);
    connect(m_groupList, &QListWidget::currentRowChanged, this, &DuplicatesWindow::showGroup);

    auto *groups = new QVBoxLayout;
    groups->addWidget(groupsLabel);
    groups->addWidget(m_groupList);
    auto *entries = new QVBoxLayout;
    entries->addWidget(entriesLabel);
    entries->addWidget(m_entries);
    auto *panes = new QHBoxLayout;
    panes->addLayout(groups, 1);
    panes->addLayout(entries, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addLayout(panes, 1);
    layout->addWidget(buttons);
    resize(900, 420);
}

bool DuplicatesWindow::search()
{
    std::optional<FileError> error;
    QList<AddressRecord> book;
    QList<QList<qsizetype>> groups;
    // When runToEnd returns false, the search ends with false and m_book and m_groups stay as they
    // were.
    if (!m_work.runToEnd(
            title,
            [&](WorkProgress &progress) {
                AddressFile file(AddressFile::addressBook);
                // An open failure is left in error and reported once the long work is over.
                if ((error = file.open(RecordFile::Access::Read)))
                    return;
                progress.start(QStringLiteral("A címjegyzék beolvasása"), file.recordCount(),
                               QStringLiteral("cím"));
                // Progress advances only on every 4096th record. Once cancelling is requested, the
                // remaining records are still scanned but no longer kept.
                error = file.scan([&](qint64 n, QByteArrayView record) {
                    if (n % 4096 == 0)
                        progress.advance(n);
                    if (!progress.cancelRequested())
                        book.append(AddressRecord::fromBytes(record));
                });
                // Groups are looked for only in a book read fully and without error.
                if (!error && !progress.isCancelled())
                    groups = DuplicateFinder::groups(book, &progress);
            },
            m_messages))
        return false;
    if (error) {
        m_messages.error(error->message());
        return false;
    }
    // m_book is replaced only here, together with m_groups, so the indices in m_groups always
    // point into the book they were found in.
    m_book = std::move(book);
    m_groups.clear();
    for (const QList<qsizetype> &group : std::as_const(groups)) {
        QList<AddressRecord> records;
        for (const qsizetype i : group)
            records.append(m_book[i]);
        // Groups marked as not the same are compared by their records, not their indices, so a
        // mark survives records moving.
        if (!m_notSame.contains(records))
            m_groups.append(group);
    }
    if (m_groups.isEmpty()) {
        m_messages.message(QStringLiteral("A címjegyzékben nincs olyan cím, amely egy másiknak "
                                          "látszik."),
                           title, MessageBoxes::Buttons::Ok, MessageBoxes::Icon::Information);
        return false;
    }
    showGroups();
    return true;
}

void DuplicatesWindow::showGroups()
{
    m_summary->setText(
        QStringLiteral("%1 csoportban vannak olyan címek, amelyek ugyanannak a címzettnek "
                       "látszanak.")
            .arg(m_groups.size()));
    m_groupList->clear();
    for (const QList<qsizetype> &group : std::as_const(m_groups)) {
        m_groupList->addItem(
            QStringLiteral("%1 – %2 cím").arg(named(m_book[group.first()])).arg(group.size()));
    }
    // clear() leaves no current row, so setting row 0 emits currentRowChanged and showGroup fills
    // the table.
    m_groupList->setCurrentRow(0);
    m_groupList->setFocus();
}

QList<AddressRecord> DuplicatesWindow::shownRecords() const
{
    QList<AddressRecord> records;
    const int row = m_groupList->currentRow();
    // The row is -1 when the list is empty; an empty group list leaves the table without columns.
    if (row < 0 || row >= m_groups.size())
        return records;
    for (const qsizetype i : m_groups[row])
        records.append(m_book[i]);
    return records;
}

void DuplicatesWindow::showGroup()
{
    const QList<AddressRecord> records = shownRecords();
    m_entries->setColumnCount(static_cast<int>(records.size()));
    for (int column = 0; column < records.size(); ++column) {
        const AddressRecord::Texts texts = AddressRecord::singleLine(records[column].texts());
        // Each column is compared with the first entry, so the first column is never marked. For
        // example, a third entry with another postcode gets only that cell in red.
        const AddressRecord::Texts first = AddressRecord::singleLine(records.first().texts());
        m_entries->setHorizontalHeaderItem(
            column, new QTableWidgetItem(QStringLiteral("%1. cím").arg(column + 1)));
        for (int row = 0; row < static_cast<int>(texts.size()); ++row) {
            auto *item = new QTableWidgetItem(FieldText::trimmed(texts[row]));
            if (FieldText::trimmed(texts[row]) != FieldText::trimmed(first[row])) {
                item->setForeground(QColor(0xdc, 0, 0));
                // An empty field that differs shows by its colour too.
                item->setBackground(QColor(0xfd, 0xe8, 0xe8));
                item->setToolTip(QStringLiteral("Eltér az 1. címtől."));
            }
            m_entries->setItem(row, column, item);
        }
    }
    // Selecting column 0 gives keepChosen a chosen entry before the user clicks anything.
    m_entries->setCurrentCell(0, 0);
    // With no entries shown, both buttons are disabled.
    m_keepButton->setEnabled(!records.isEmpty());
    m_notSameButton->setEnabled(!records.isEmpty());
}

void DuplicatesWindow::keepChosen()
{
    const int row = m_groupList->currentRow();
    const int kept = m_entries->currentColumn();
    // Both a group and a chosen column are needed.
    if (row < 0 || kept < 0)
        return;
    const QList<qsizetype> &group = m_groups[row];
    QList<AddressFile::NumberedRecord> toDelete;
    QStringList names;
    for (int i = 0; i < group.size(); ++i) {
        // Columns follow the group's order, so the chosen column number is also the kept entry's
        // position in the group.
        if (i == kept)
            continue;
        // The book is read from record 1 on, in order.
        toDelete.append({group[i] + 1, m_book[group[i]]});
        names.append(named(m_book[group[i]]));
    }
    if (!m_messages.confirm(QStringLiteral("Megtartja ezt: %1, és törli ezeket: %2?")
                                .arg(named(m_book[group[kept]]), names.join(QStringLiteral(", "))),
                            title))
        return;
    const std::optional<FileError> error =
        AddressFile::deleteRecords(AddressFile::addressBook, toDelete);
    if (error)
        m_messages.error(error->message());
    // The signal is also sent when deleting failed after it had already changed the file.
    if (!error || error->changedFile())
        emit addressBookChanged();
    // The records after the deleted ones moved up: the groups are looked for again.
    if (!search())
        accept();
}

void DuplicatesWindow::markNotSame()
{
    const int row = m_groupList->currentRow();
    if (row < 0)
        return;
    // The group is stored first; if storing fails, it stays in the list.
    if (const std::optional<FileError> error = m_notSame.add(shownRecords())) {
        m_messages.error(error->message());
        return;
    }
    // m_groups and the list rows share one order, so removing by row keeps them matched.
    // showGroups then rebuilds the list and shows the first group.
    m_groups.removeAt(row);
    if (m_groups.isEmpty()) {
        accept();
        return;
    }
    showGroups();
}
