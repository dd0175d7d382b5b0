/*
 * Keeps one book's whole list order in the cache folder, in a file named by a SHA-1 of the book's
 * absolute path. The file holds a magic number, a description of the collation, the name bytes and
 * the record numbers as 32-bit values. load gives nothing unless all of these read cleanly, the
 * magic and collation match the current ones, and the records are a permutation of 1 to count.
 * save goes through QSaveFile, so a failed write never leaves a half-written order behind.
 */
#include "addressbook/listorderstore.h"

#include "addressbook/addressrecord.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <unicode/uversion.h>

namespace {

constexpr quint32 formatMagic = 0x544c4f31; // "TLO1"

// What the order depends on besides the names: the collation, which Qt takes from ICU. An upgrade
// of either may sort differently.
QString collation()
{
    // The Qt and ICU version strings go into every saved file, and a different pair at load time
    // discards the stored order.
    UVersionInfo icu;
    u_getVersion(icu);
    char icuVersion[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(icu, icuVersion);
    return QStringLiteral("hu_HU case-insensitive, Qt %1, ICU %2")
        .arg(QLibraryInfo::version().toString(), QString::fromLatin1(icuVersion));
}

bool isWhole(const ListOrderStore::Order &order)
{
    // The order is whole when the names split into whole fields, there is one record per field,
    // and each number from 1 to count appears once. For example, three fields with records {2, 3,
    // 1} pass, while {1, 1, 3} fails on the repeated 1.
    const qint64 count = order.names.size() / AddressRecord::nameWidth;
    if (order.names.size() % AddressRecord::nameWidth != 0 ||
        static_cast<qint64>(order.records.size()) != count)
        return false;
    std::vector<bool> seen(count + 1);
    for (const qint64 n : order.records) {
        if (n < 1 || n > count || seen[n])
            return false;
        seen[n] = true;
    }
    return true;
}

} // namespace

ListOrderStore::ListOrderStore(const QString &addressBookFileName)
{
    // Using the absolute path means the same book, opened from different current directories,
    // shares one cache file.
    const QByteArray book = QFileInfo(addressBookFileName).absoluteFilePath().toUtf8();
    const QString id = QCryptographicHash::hash(book, QCryptographicHash::Sha1).toHex();
    m_path = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
             QStringLiteral("/listorder-") + id + QStringLiteral(".bin");
}

std::optional<ListOrderStore::Order> ListOrderStore::load() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDataStream in(&file);
    quint32 magic = 0;
    QString madeWith;
    Order order;
    QList<quint32> records;
    in >> magic >> madeWith >> order.names >> records;
    // A missing, short or foreign file, or one made with another collation, gives nothing, and the
    // caller then sorts afresh.
    if (in.status() != QDataStream::Ok || magic != formatMagic || madeWith != collation())
        return std::nullopt;
    // The stored quint32 values are widened back to qint64 record numbers.
    order.records.assign(records.begin(), records.end());
    if (!isWhole(order))
        return std::nullopt;
    return order;
}

void ListOrderStore::save(const Order &order) const
{
    // Creating the path first lets the first save work even when the cache folder does not exist
    // yet.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QDataStream out(&file);
    out << formatMagic << collation() << order.names
        << QList<quint32>(order.records.begin(), order.records.end());
    // The file is committed only when every value was written; otherwise QSaveFile discards the
    // temporary file and any earlier stored order stays.
    if (out.status() == QDataStream::Ok)
        file.commit();
}
