/*
 * Parses template XML into LabelTemplates. read() walks each <Template> and notes equivalents for
 * later. It reads the template's label element through readLabel and readLayouts, which fold every
 * check into TemplateRead::usable. A template is kept only if it is still usable, had a label
 * element and passes onThePaper; otherwise m_skipped grows. Equivalents are resolved only when
 * templates() or skipped() is called, against every template kept so far, so they may name a
 * template from any file already read.
 */
#include "labels/templatereader.h"

#include <QHash>
#include <QXmlStreamReader>
#include <cmath>
#include <optional>

namespace {

// Beyond these a template is taken for a mistake (or a file made to exhaust the memory): the
// smallest labels sold come a few hundred to a sheet.
constexpr int mostLabelsAcross = 100;
constexpr qint64 mostLabelsPerSheet = 1000;
constexpr double largestLength = 1000;

// A length as the database writes it, in millimetres.
std::optional<double> length(QStringView text)
{
    // Units are matched by their suffix, in this order; the first suffix that matches wins.
    static const QList<std::pair<QString, double>> units{{QStringLiteral("mm"), 1.0},
                                                         {QStringLiteral("cm"), 10.0},
                                                         {QStringLiteral("in"), 25.4},
                                                         {QStringLiteral("pc"), 25.4 / 6},
                                                         {QStringLiteral("pt"), 25.4 / 72}};
    // A number with no unit is in points.
    double factor = 25.4 / 72;
    // For example, "2.5in" matches "in" and leaves "2.5", giving 63.5 mm. A bare "100" gives 100 ×
    // 25.4 / 72 ≈ 35.28 mm.
    QStringView number = text.trimmed();
    for (const auto &[unit, unitFactor] : units) {
        if (number.endsWith(unit)) {
            factor = unitFactor;
            number.chop(unit.size());
            break;
        }
    }
    bool ok = false;
    const double value = number.toDouble(&ok) * factor;
    // A length that is not a number, not finite, negative or over 1000 mm yields no value, and the
    // callers then mark the template unusable.
    if (!ok || !std::isfinite(value) || value < 0 || value > largestLength)
        return std::nullopt;
    return value;
}

// usable starts true, and each check can only clear it. labelCount sums the labels of the sane
// layouts read so far, for the per-sheet limit.
struct TemplateRead {
    LabelTemplate label;
    bool usable = true;
    qint64 labelCount = 0;
};

void readLayouts(QXmlStreamReader &xml, TemplateRead &read)
{
    while (xml.readNextStartElement()) {
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("Markup-margin")) {
            const auto margin = length(attributes.value(QLatin1String("size")));
            // A margin that cannot be read makes the template unusable, although 0 is still stored
            // as the margin.
            read.usable = read.usable && margin;
            read.label.markupMargin = margin.value_or(0);
        } else if (xml.name() == QLatin1String("Layout")) {
            bool columnsOk = false;
            bool rowsOk = false;
            const int columns = attributes.value(QLatin1String("nx")).toInt(&columnsOk);
            const int rows = attributes.value(QLatin1String("ny")).toInt(&rowsOk);
            const auto x0 = length(attributes.value(QLatin1String("x0")));
            const auto y0 = length(attributes.value(QLatin1String("y0")));
            const auto dx = length(attributes.value(QLatin1String("dx")));
            const auto dy = length(attributes.value(QLatin1String("dy")));
            // Several labels across or down need a step between them, or they lie on one another.
            const bool sane = columnsOk && rowsOk && columns >= 1 && rows >= 1 &&
                              columns <= mostLabelsAcross && rows <= mostLabelsAcross && x0 && y0 &&
                              (columns == 1 || (dx && *dx > 0)) && (rows == 1 || (dy && *dy > 0));
            // Only sane layouts add to the count. For example, a 30 × 40 layout adds 1200 labels,
            // which passes the 1000 per-sheet limit and makes the template unusable whatever
            // follows.
            read.labelCount += sane ? qint64(columns) * rows : 0;
            read.usable = read.usable && sane && read.labelCount <= mostLabelsPerSheet;
            // Layouts stop being appended once the template is unusable, since the template will
            // be dropped anyway.
            if (read.usable)
                read.label.layouts.append(
                    {columns, rows, QPointF(*x0, *y0), QSizeF(dx.value_or(0), dy.value_or(0))});
        }
        // Skipping to the element's end passes its children too, so the loop sees only the direct
        // children of the label element.
        xml.skipCurrentElement();
    }
}

void readLabel(QXmlStreamReader &xml, TemplateRead &read)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    const auto width = length(attributes.value(QLatin1String("width")));
    const auto height = length(attributes.value(QLatin1String("height")));
    // A missing round attribute means square corners. A round attribute that is present but cannot
    // be read makes the template unusable.
    const auto round = attributes.hasAttribute(QLatin1String("round"))
                           ? length(attributes.value(QLatin1String("round")))
                           : std::optional<double>(0);
    read.usable = read.usable && width && height && round && *width > 0 && *height > 0;
    if (read.usable) {
        read.label.labelSize = QSizeF(*width, *height);
        read.label.cornerRadius = *round;
    }
    // The layouts are read even for an unusable label, which also moves the reader past the label
    // element's children.
    readLayouts(xml, read);
}

// Templates are known by brand and part.
QString keyOf(const QString &brand, const QString &part)
{
    // The newline keeps brand "AB" with part "C" apart from brand "A" with part "BC".
    return brand + u'\n' + part;
}

// Whether every label lies on the paper, and there is one at least.
bool onThePaper(const LabelTemplate &label)
{
    const QRectF paper(QPointF(0, 0), label.paperSize());
    const QList<QRectF> labels = label.labels();
    // Half a millimetre for the rounding of the database's sizes: three labels of 70.05 mm
    // make a row of 210.15 mm on a sheet of 210.
    const QRectF allowed = paper.adjusted(-0.5, -0.5, 0.5, 0.5);
    // A template whose layouts give no labels is refused, since all_of alone would accept an empty
    // list.
    return !labels.isEmpty() && std::all_of(labels.begin(), labels.end(), [&](const QRectF &rect) {
        return allowed.contains(rect);
    });
}

} // namespace

void TemplateReader::read(const QByteArray &content)
{
    QXmlStreamReader xml(content);
    // Content whose root is not <Glabels-templates> adds nothing and is not counted as skipped.
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("Glabels-templates"))
        return;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("Template")) {
            xml.skipCurrentElement();
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        const QString brand = attributes.value(QLatin1String("brand")).toString();
        const QString part = attributes.value(QLatin1String("part")).toString();
        // An equivalent is only noted here. It has no label of its own and takes the named part's
        // sheet, under the same brand, in templates().
        if (attributes.hasAttribute(QLatin1String("equiv"))) {
            m_equivalents.append(
                {brand, part, attributes.value(QLatin1String("equiv")).toString()});
            xml.skipCurrentElement();
            continue;
        }
        TemplateRead read;
        read.label.brand = brand;
        read.label.part = part;
        // The shipped templates mark it for translation; users' own files write it plainly.
        read.label.description = attributes
                                     .value(attributes.hasAttribute(QLatin1String("_description"))
                                                ? QLatin1String("_description")
                                                : QLatin1String("description"))
                                     .toString();
        read.label.paper = attributes.value(QLatin1String("size")).toString();
        // The brand and part are required because templates are known by them, and only the two
        // paper sizes that paperSize() knows are accepted.
        read.usable = !brand.isEmpty() && !part.isEmpty() &&
                      (read.label.paper == QLatin1String("A4") ||
                       read.label.paper == QLatin1String("US-Letter"));
        bool labelSeen = false;
        while (xml.readNextStartElement()) {
            // A second Label-* element, or one that is not a rectangle, makes the template
            // unusable. readLabel still runs so the reader moves past it.
            if (xml.name().startsWith(QLatin1String("Label-"))) {
                read.usable =
                    read.usable && !labelSeen && xml.name() == QLatin1String("Label-rectangle");
                labelSeen = true;
                readLabel(xml, read);
            } else {
                xml.skipCurrentElement();
            }
        }
        // labelSeen is required so that a template with no label element is skipped rather than
        // kept with no size.
        if (read.usable && labelSeen && onThePaper(read.label))
            m_templates.append(read.label);
        else
            ++m_skipped;
    }
    // A file cut short or not well formed: what was whole before the fault stays.
    if (xml.hasError())
        ++m_skipped;
}

QHash<QString, qsizetype> TemplateReader::indexByPart() const
{
    QHash<QString, qsizetype> index;
    for (qsizetype i = 0; i < m_templates.size(); ++i)
        index.insert(keyOf(m_templates[i].brand, m_templates[i].part), i);
    return index;
}

QList<LabelTemplate> TemplateReader::templates() const
{
    const QHash<QString, qsizetype> index = indexByPart();
    QList<LabelTemplate> all = m_templates;
    for (const Equivalent &equivalent : m_equivalents) {
        // The equivalent's target is looked up under the equivalent's own brand.
        const auto found = index.constFind(keyOf(equivalent.brand, equivalent.equivalentPart));
        if (found == index.constEnd())
            continue;
        // The copy keeps the found template's sheet, paper and description, and changes only the
        // part.
        LabelTemplate label = m_templates[*found];
        label.part = equivalent.part;
        all.append(label);
    }
    return all;
}

int TemplateReader::skipped() const
{
    const QHash<QString, qsizetype> index = indexByPart();
    int missing = 0;
    for (const Equivalent &equivalent : m_equivalents)
        missing += index.contains(keyOf(equivalent.brand, equivalent.equivalentPart)) ? 0 : 1;
    return m_skipped + missing;
}
