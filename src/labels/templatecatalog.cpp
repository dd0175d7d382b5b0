/*
 * Collects the label products from the template folders. read() passes every matching file of each
 * folder, in name order, through one TemplateReader, so an equivalent in one file can name a
 * template from another file, and then sorts the products by brand and part. Files that are too
 * large or cannot be opened are added to the reader's own skipped count.
 */
#include "labels/templatecatalog.h"

#include "labels/templatereader.h"

#include <algorithm>

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

// The largest file of the database holds about 400 kB.
constexpr qint64 largestFile = 16 * 1024 * 1024;

} // namespace

TemplateCatalog TemplateCatalog::read(const QStringList &folders)
{
    TemplateReader reader;
    int unreadable = 0;
    for (const QString &folder : folders) {
        const QFileInfoList files = QDir(folder).entryInfoList(
            {QStringLiteral("*-templates.xml"), QStringLiteral("*.template")}, QDir::Files,
            QDir::Name);
        for (const QFileInfo &info : files) {
            QFile file(info.filePath());
            // A file larger than 16 MiB is not read at all and counts as one skipped.
            if (info.size() > largestFile || !file.open(QIODevice::ReadOnly)) {
                ++unreadable;
                continue;
            }
            reader.read(file.readAll());
        }
    }
    QList<LabelTemplate> products = reader.templates();
    // By brand, then by part as a person counts: 3475 before 10809.
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The sort is stable, so products with an equal brand and part keep the order they were read
    // in.
    std::stable_sort(products.begin(), products.end(),
                     [&](const LabelTemplate &a, const LabelTemplate &b) {
                         if (const int brand = collator.compare(a.brand, b.brand); brand != 0)
                             return brand < 0;
                         return collator.compare(a.part, b.part) < 0;
                     });
    return {products, reader.skipped() + unreadable};
}

QStringList TemplateCatalog::folders()
{
    // locateAll lists every existing system data folder that holds the database. The user's two
    // folders are added whether they exist or not, since a missing folder lists no files.
    QStringList folders = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                    QStringLiteral("libglabels-3.0/templates"),
                                                    QStandardPaths::LocateDirectory);
    const QDir home = QDir::home();
    folders << home.filePath(QStringLiteral(".glabels"))
            << QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                   QStringLiteral("/libglabels/templates");
    return folders;
}
