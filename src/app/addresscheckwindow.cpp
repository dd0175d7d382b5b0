/*
 * A separate top-level window that runs the address book's postcode check as long work, lists the
 * flagged addresses in a sortable table, and hands a chosen row back as the recipient.
 * checkAndShow runs refresh first and shows the window only when the check finished and the book
 * could be read. The first showing places the window beside the main window. refresh replaces the
 * model's rows and re-applies the sort that the header shows. chooseRow reads the record again and
 * compares it with the checked one before emitting recordChosen.
 */
#include "app/addresscheckwindow.h"

#include "addressbook/addressfile.h"
#include "addressbook/addresslistmodel.h"
#include "app/longwork.h"
#include "app/messageboxes.h"
#include "postcodes/addressbookcheck.h"
#include "postcodes/addressproblemmodel.h"
#include "postcodes/postcodebook.h"

#include <QAccessibleWidget>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Screen readers meet the check window as a window named by its title, not an unnamed pane.
QAccessibleInterface *accessibleWindow(const QString &className, QObject *object)
{
    // Returning null for any other class name, or for a non-widget, leaves that object to other
    // factories or to Qt's default.
    if (className != QLatin1String("AddressCheckWindow") || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
}

} // namespace

AddressCheckWindow::AddressCheckWindow(MessageBoxes &messages, LongWork &work, QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Window)
    , m_messages(messages)
    , m_work(work)
    , m_summary(new QLabel(this))
    , m_table(new QTableView(this))
    , m_problems(new AddressProblemModel(this))
{
    setObjectName(QStringLiteral("addressCheckWindow"));
    setWindowTitle(QStringLiteral("Címjegyzék ellenőrzése"));
    // The installed factory gives widgets of this class an interface with the Window role.
    QAccessible::installFactory(accessibleWindow);
    m_summary->setObjectName(QStringLiteral("checkSummary"));
    m_summary->setWordWrap(true);

    m_table->setObjectName(QStringLiteral("checkTable"));
    m_table->setAccessibleName(QStringLiteral("Gyanús irányítószámú címek"));
    m_table->setModel(m_problems);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    // One line of text a row, so a long list shows many at once.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row gets a fixed height of one font line plus 6 pixels.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSortingEnabled(true);
    // Rows start in ascending record-number order; with sorting enabled, the header shows this as
    // its sort indicator.
    m_table->sortByColumn(AddressProblemModel::RecordNumber, Qt::AscendingOrder);
    // Enter and a double-click both activate a row.
    connect(m_table, &QTableView::activated, this, &AddressCheckWindow::chooseRow);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *refreshButton =
        buttons->addButton(QStringLiteral("&Frissítés"), QDialogButtonBox::ActionRole);
    refreshButton->setObjectName(QStringLiteral("refreshButton"));
    // A shortcut of the button's own would take the place of its underlined letter.
    new QShortcut(QKeySequence::Refresh, refreshButton,
                  [refreshButton] { refreshButton->click(); });
    // The lambda drops refresh's bool result, which the clicked signal has no use for.
    connect(refreshButton, &QPushButton::clicked, this, [this] { refresh(); });
    QPushButton *closeButton = buttons->addButton(QDialogButtonBox::Close);
    closeButton->setText(QStringLiteral("&Bezárás"));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes the window, just as the Close button does.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_table, 1);
    layout->addWidget(buttons);
    // This is only the starting size; placeBesideMainWindow may make it narrower.
    resize(660, 380);
}

void AddressCheckWindow::checkAndShow(const QRect &keepVisible)
{
    // When refresh fails, the window is not shown and is not placed.
    if (!refresh())
        return;
    // The window is placed only on its first showing, and after that it stays wherever it was
    // left.
    if (!m_placed) {
        placeBesideMainWindow(keepVisible);
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
}

bool AddressCheckWindow::refresh()
{
    // check and error are declared here because the work lambda fills them in.
    AddressBookCheck check;
    std::optional<FileError> error;
    const PostcodeBook &postcodes = PostcodeBook::shipped();
    // When runToEnd reports false, refresh stops before it touches the table or the summary.
    if (!m_work.runToEnd(
            windowTitle(),
            [&](WorkProgress &progress) {
                error = check.run(AddressFile::addressBook, postcodes, &progress);
            },
            m_messages))
        return false;
    if (error) {
        // On a read failure the table is emptied and hidden, the summary says the book cannot be
        // read, and the error is shown in a message box.
        m_problems->setProblems({});
        m_table->hide();
        m_summary->setText(QStringLiteral("A címjegyzék nem olvasható."));
        m_messages.error(error->message());
        return false;
    }
    const qsizetype found = check.problems().size();
    m_problems->setProblems(check.problems());
    // The rows come in record order; they keep the order the user chose.
    const QHeaderView *header = m_table->horizontalHeader();
    // Sorting by the header's current indicator keeps the column and direction the user chose
    // across each refresh.
    m_problems->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
    // When nothing is flagged the table is hidden, leaving only the summary.
    m_table->setVisible(found > 0);
    // There are three summaries: an empty book, a book with nothing flagged (with its record
    // count), and the number flagged out of the total.
    if (check.recordCount() == 0)
        m_summary->setText(QStringLiteral("A címjegyzék üres."));
    else if (found == 0)
        m_summary->setText(QStringLiteral("Minden irányítószám illik a helységéhez (%1 cím).")
                               .arg(check.recordCount()));
    else
        m_summary->setText(QStringLiteral("%1 címnél érdemes megnézni az irányítószámot "
                                          "(összesen %2 cím). Dupla kattintásra vagy Enterre a "
                                          "cím a címzett mezőibe kerül: ott javítható, majd "
                                          "„Módosít”.")
                               .arg(found)
                               .arg(check.recordCount()));
    // Column widths are measured again because the rows have just been replaced.
    m_table->resizeColumnsToContents();
    return true;
}

void AddressCheckWindow::placeBesideMainWindow(const QRect &keepVisible)
{
    const QWidget *mainWindow = parentWidget();
    // frameGeometry includes the title bar and frame, so the gap is measured from the visible
    // edge.
    const QRect main = mainWindow->frameGeometry();
    const QRect screen = mainWindow->screen()->availableGeometry();
    constexpr int gap = 8;
    constexpr int narrowest = 320;
    // The window goes to the right of the main window when it fits there, otherwise to the left,
    // and otherwise to the fallback below.
    int left = main.right() + gap;
    if (left + width() > screen.right()) {
        left = main.left() - gap - width();
        if (left < screen.left()) {
            // No room on either side: over the sender half, clear of what must stay in view.
            left = screen.left();
            // The width is set to the room between the screen's left edge and keepVisible, less
            // the gap, clamped between 320 and the current width. With the screen's left edge at
            // 0, keepVisible's left edge at 500 and a width of 660, room is 492, so the width
            // becomes 492. A room of 200 gives 320, which then overlaps keepVisible.
            const int room = keepVisible.left() - gap - screen.left();
            resize(qBound(narrowest, room, width()), height());
        }
    }
    // The top edge follows the main window's top, limited so the bottom stays on screen. qMax
    // keeps the upper limit at or below screen.top() when the window is taller than the screen,
    // and the window then sits at the top.
    move(left, qBound(screen.top(), main.top(), qMax(screen.top(), screen.bottom() - height())));
}

void AddressCheckWindow::chooseRow(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const qint64 recordNumber = index.data(AddressListModel::RecordNumberRole).toLongLong();
    const FileResult<std::optional<AddressRecord>> record =
        AddressFile::readRecord(AddressFile::addressBook, recordNumber);
    // When the record cannot be read, the error is shown and nothing is chosen.
    if (!record) {
        m_messages.error(record.error()->message());
        return;
    }
    // A row is what the book held when it was checked; a delete since then moved the records up.
    if (*record != m_problems->problem(index.row()).record) {
        // The check runs again first, so the table already shows the current book when the message
        // appears.
        refresh();
        m_messages.error(QStringLiteral("A címjegyzék megváltozott az ellenőrzés óta, ezért az "
                                        "ellenőrzés újra lefutott: válassza ki újra a címet."));
        return;
    }
    // recordChosen carries the number together with the record just read, which matched the
    // checked row.
    emit recordChosen(recordNumber, **record);
}
