/*
 * Keeps the label dialog's values in an INI file at the given path, each product's under its own
 * group. Every call opens the file anew through QSettings, and every read falls back to a default
 * when the stored value is missing or out of bounds.
 */
#include "labels/labelmemory.h"

#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace {

const QString lastProductKey = QStringLiteral("utolso_termek");

// A product's own group; brands and parts may hold the settings' separators.
QString group(const LabelTemplate &product)
{
    // Percent-encoding keeps a slash or other separator in a brand or part from making subgroups:
    // brand "X" and part "1/2" give "termek/X%201%2F2".
    return QStringLiteral("termek/") +
           QString::fromLatin1(QUrl::toPercentEncoding(LabelMemory::key(product)));
}

qreal boundedCorrection(const QVariant &value)
{
    bool ok = false;
    const qreal millimetres = value.toDouble(&ok);
    // A value that is not a number, or is infinite or NaN, gives no correction; others are held
    // within ±20 mm, so 35 becomes 20.
    if (!ok || !std::isfinite(millimetres))
        return 0;
    return std::clamp(millimetres, -LabelMemory::largestCorrection, LabelMemory::largestCorrection);
}

} // namespace

LabelMemory::LabelMemory(const QString &path)
    : m_path(path)
{
}

QString LabelMemory::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/cimkek.ini");
}

QString LabelMemory::key(const LabelTemplate &product)
{
    return product.brand + u' ' + product.part;
}

QString LabelMemory::lastProduct() const
{
    return QSettings(m_path, QSettings::IniFormat).value(lastProductKey).toString();
}

void LabelMemory::setLastProduct(const LabelTemplate &product)
{
    QSettings(m_path, QSettings::IniFormat).setValue(lastProductKey, key(product));
}

int LabelMemory::firstLabel(const LabelTemplate &product) const
{
    bool ok = false;
    const int label = QSettings(m_path, QSettings::IniFormat)
                          .value(group(product) + QStringLiteral("/kezdo_cimke"))
                          .toInt(&ok);
    // A stored label that is not a number or does not fit the product's sheet starts at 0: with 24
    // labels a sheet, 30 gives 0.
    return ok && label >= 0 && label < product.labelsPerSheet() ? label : 0;
}

void LabelMemory::setFirstLabel(const LabelTemplate &product, int label)
{
    QSettings(m_path, QSettings::IniFormat)
        .setValue(group(product) + QStringLiteral("/kezdo_cimke"), label);
}

QPointF LabelMemory::correction(const LabelTemplate &product) const
{
    const QSettings settings(m_path, QSettings::IniFormat);
    return {boundedCorrection(settings.value(group(product) + QStringLiteral("/jobbra_mm"))),
            boundedCorrection(settings.value(group(product) + QStringLiteral("/lefele_mm")))};
}

void LabelMemory::setCorrection(const LabelTemplate &product, const QPointF &correction)
{
    QSettings settings(m_path, QSettings::IniFormat);
    settings.setValue(group(product) + QStringLiteral("/jobbra_mm"), correction.x());
    settings.setValue(group(product) + QStringLiteral("/lefele_mm"), correction.y());
}
