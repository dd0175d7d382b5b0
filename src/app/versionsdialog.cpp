/*
 * Shows the saved earlier versions of the address files in a list, explains the keeping rule in
 * text above it, and lets the user pick one to restore. Each row is built from one Version in
 * m_versions, in the same order, so a row index is also an index into the list. With no versions,
 * a single placeholder row is shown; the restore button, item activation and chosen() all check
 * for this case, so the placeholder is never returned.
 */
#include "app/versionsdialog.h"

#include "addressbook/addressfile.h"
#include "history/keepingrule.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The columns are save time, data file, reason, address count and size. The count comes from
// AddressFile::addressCount for that file at the saved size, and an en dash stands in when it
// gives none. The size uses the Hungarian locale with one decimal.
QStringList rowTexts(const ChangeHistory::Version &version)
{
    const std::optional<qint64> count =
        AddressFile::addressCount(version.name.dataFile, version.size);
    return {version.name.shownTime(), version.name.dataFile, version.label,
            count ? QString::number(*count) : QStringLiteral("–"),
            QLocale(QLocale::Hungarian).formattedDataSize(version.size, 1)};
}

} // namespace

VersionsDialog::VersionsDialog(QList<ChangeHistory::Version> versions, const QString &folder,
                               QWidget *parent)
    : QDialog(parent)
    , m_versions(std::move(versions))
    , m_list(new QTreeWidget(this))
    , m_restoreButton(new QPushButton(QStringLiteral("&Visszaállítás..."), this))
{
    setObjectName(QStringLiteral("versionsDialog"));
    setWindowTitle(QStringLiteral("Korábbi változatok"));
    // The numbers come from KeepingRule. The byte limit is shown in MB by two integer divisions,
    // so a limit that is not a whole number of mebibytes is shown rounded down.
    auto *rule = new QLabel(
        QStringLiteral("Minden változás előtt a program megőrzi a változó fájl addigi tartalmát "
                       "ebben a mappában:\n%1\nMegmarad az utolsó %2 változat, az utolsó %3 nap "
                       "minden napjáról fájlonként legalább egy, és együtt legfeljebb %4 MB; a "
                       "többit a program törli, a legrégebbit először.")
            .arg(folder)
            .arg(KeepingRule::newestKept)
            .arg(KeepingRule::daysKept)
            .arg(KeepingRule::mostBytes / 1024 / 1024),
        this);
    rule->setWordWrap(true);
    rule->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_list->setObjectName(QStringLiteral("versionList"));
    m_list->setAccessibleName(QStringLiteral("Korábbi változatok"));
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->setHeaderLabels({QStringLiteral("Mentve"), QStringLiteral("Fájl"),
                             QStringLiteral("A mentés oka"), QStringLiteral("Címek"),
                             QStringLiteral("Méret")});
    for (const ChangeHistory::Version &version : m_versions) {
        auto *row = new QTreeWidgetItem(rowTexts(version));
        // Counts and sizes line up on their last digit.
        for (const int column : {3, 4})
            row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        m_list->addTopLevelItem(row);
    }
    // The placeholder row has no Version behind it, which is why restoring is disabled and
    // activation does nothing when the list is empty.
    if (m_versions.isEmpty())
        m_list->addTopLevelItem(
            new QTreeWidgetItem({QStringLiteral("Még nincs korábbi változat.")}));
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A row always exists here, either a version or the placeholder, so the first one becomes
    // current and chosen() has an answer without a click.
    m_list->setCurrentItem(m_list->topLevelItem(0));

    m_restoreButton->setObjectName(QStringLiteral("restoreButton"));
    m_restoreButton->setEnabled(!m_versions.isEmpty());
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(m_restoreButton, QDialogButtonBox::AcceptRole);
    QPushButton *close =
        buttons->addButton(QStringLiteral("&Bezárás"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Double-click or Enter on a row accepts the dialog, just as the restore button does, but only
    // when real versions exist.
    connect(m_list, &QTreeWidget::itemActivated, this, [this] {
        if (!m_versions.isEmpty())
            accept();
    });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(rule);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    resize(760, 420);
    // Focus starts in the list, so the arrow keys move through the versions at once.
    m_list->setFocus();
}

std::optional<ChangeHistory::Version> VersionsDialog::chosen() const
{
    // indexOfTopLevelItem gives −1 when there is no current item. The isEmpty check keeps the
    // placeholder's row 0 from indexing an empty list.
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    if (m_versions.isEmpty() || row < 0)
        return std::nullopt;
    return m_versions[row];
}
