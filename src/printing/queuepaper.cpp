/*
 * Reads a CUPS queue's PPD into a QueuePaper and answers paper questions from it. read fetches the
 * PPD through the scheduler, passes the temporary file to fromPpdFile and deletes it. fromPpdFile
 * keeps each listed size with positive dimensions, turning its bottom-left imageable box into
 * upright margins, and also keeps the default's index, the landscape turn, whether custom sizes
 * are taken, the trays, the media types and the keep-size choice. The lookups search that list by
 * PPD name first, then fall back to size or to the "Custom.WxHmm" form. defaultQueue and queues
 * list destinations without reading any PPD.
 */
#include "printing/queuepaper.h"

#include <QFile>
#include <QRegularExpression>

#include <cups/cups.h>
#include <cups/ppd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

// Within this a paper in the print dialog is the PPD's paper of that size, in points.
constexpr double sameSize = 1.0;

// The envelopes of ISO 269 and the common American ones, short side by long side in mm.
constexpr std::array<std::pair<double, double>, 12> envelopeSizes{{
    {114, 162},
    {162, 229},
    {114, 229},
    {110, 220},
    {81, 114},
    {229, 324},
    {125, 176},
    {176, 250},
    {105, 241},
    {98.4, 190.5},
    {98.4, 225.4},
    {120, 235},
}};

// The check ignores orientation: the shorter side is compared with each entry's first value and
// the longer side with its second, each within 1 mm. For example, a 229 by 162 mm paper matches
// the {162, 229} entry.
bool isEnvelopeSize(const QSizeF &mm)
{
    const double shortSide = std::min(mm.width(), mm.height());
    const double longSide = std::max(mm.width(), mm.height());
    return std::any_of(envelopeSizes.cbegin(), envelopeSizes.cend(), [&](const auto &size) {
        return std::abs(size.first - shortSide) <= 1 && std::abs(size.second - longSide) <= 1;
    });
}

// A missing option gives an empty list. Otherwise there is one Choice per PPD choice, in the PPD's
// order, with the choice name as the key for the job and its text for the user.
QList<QueuePaper::Choice> choicesOf(const ppd_option_t *option)
{
    QList<QueuePaper::Choice> choices;
    if (!option)
        return choices;
    for (int i = 0; i < option->num_choices; ++i)
        choices.append({QString::fromUtf8(option->choices[i].choice),
                        QString::fromUtf8(option->choices[i].text)});
    return choices;
}

} // namespace

QString QueuePaper::defaultQueue()
{
    cups_dest_t *dests = nullptr;
    // cupsGetDests allocates the array. It is released at the end with the same count, after the
    // wanted name has been copied into a QString.
    const int count = cupsGetDests(&dests);
    QString name;
    // The loop stops at the first destination marked as default.
    for (int i = 0; i < count && name.isEmpty(); ++i) {
        if (dests[i].is_default)
            name = QString::fromUtf8(dests[i].name);
    }
    // Without a default the print dialog offers the first queue; the list comes sorted by name.
    if (name.isEmpty() && count > 0)
        name = QString::fromUtf8(dests[0].name);
    cupsFreeDests(count, dests);
    return name;
}

QStringList QueuePaper::queues()
{
    cups_dest_t *dests = nullptr;
    const int count = cupsGetDests(&dests);
    QStringList names;
    for (int i = 0; i < count; ++i) {
        // A name already taken is skipped. So a default entry that comes after a plain entry of
        // the same name does not move that queue to the front.
        const QString name = QString::fromUtf8(dests[i].name);
        if (names.contains(name))
            continue;
        if (dests[i].is_default)
            names.prepend(name);
        else
            names.append(name);
    }
    cupsFreeDests(count, dests);
    return names;
}

// The PPD functions are the only way to a queue's exact margins and landscape turn; CUPS marks
// them deprecated without a replacement that carries these values.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
std::optional<QueuePaper> QueuePaper::read(const QString &queue)
{
    // Only the part before the first '/' is used, so "queue/instance" asks for the queue's own
    // PPD. A name without '/' is used whole.
    const QByteArray name = queue.section(u'/', 0, 0).toUtf8();
    // cupsGetPPD gives the path of a local copy of the PPD, or null when there is none to get.
    const char *ppdPath = cupsGetPPD(name.constData());
    if (!ppdPath)
        return std::nullopt;
    const QString path = QString::fromLocal8Bit(ppdPath);
    std::optional<QueuePaper> paper = fromPpdFile(path);
    // The copy is removed whether or not it parsed, because everything needed has already been
    // read into paper.
    QFile::remove(path);
    return paper;
}

std::optional<QueuePaper> QueuePaper::fromPpdFile(const QString &path)
{
    // The unique_ptr closes the PPD on every return. A file that does not parse gives a null
    // pointer, which the next check rejects.
    const std::unique_ptr<ppd_file_t, decltype(&ppdClose)> ppd(
        ppdOpenFile(QFile::encodeName(path).constData()), &ppdClose);
    if (!ppd || ppd->num_sizes <= 0)
        return std::nullopt;

    QueuePaper paper;
    // A negative landscape value maps to a clockwise turn, and zero or a positive value maps to
    // anticlockwise.
    paper.m_turn = ppd->landscape < 0 ? PrintableArea::LandscapeTurn::Clockwise
                                      : PrintableArea::LandscapeTurn::Anticlockwise;
    const ppd_option_t *sizeOption = ppdFindOption(ppd.get(), "PageSize");
    // Without a PageSize option the default name is empty, no size matches it, and m_default stays
    // 0, the first kept paper.
    const QByteArray defaultName = sizeOption ? QByteArray(sizeOption->defchoice) : QByteArray();
    for (int i = 0; i < ppd->num_sizes; ++i) {
        const ppd_size_t &size = ppd->sizes[i];
        // Sizes with zero or negative dimensions are dropped before an index is given out, so
        // m_default counts only kept papers.
        if (size.width <= 0 || size.length <= 0)
            continue;
        // This is set before the append, so it is the index the paper is about to take. If several
        // sizes match the default name, the last one wins.
        if (defaultName == size.name)
            paper.m_default = paper.m_papers.size();
        const ppd_choice_t *choice =
            sizeOption ? ppdFindChoice(const_cast<ppd_option_t *>(sizeOption), size.name) : nullptr;
        // The user's text falls back to the PPD name. The margins are measured in from the edges:
        // for a 595 by 842 sheet with an imageable box of 18, 36 to 577, 806, the margins are left
        // 18, top 842-806=36, right 595-577=18, bottom 36.
        const QString text = QString::fromUtf8(choice ? choice->text : size.name);
        // The imageable area counts from the sheet's lower left corner.
        paper.m_papers.append(
            {QString::fromUtf8(size.name),
             QPageSize(QSizeF(size.width, size.length), QPageSize::Point, text,
                       QPageSize::ExactMatch),
             QMarginsF(size.left, size.length - size.top, size.width - size.right, size.bottom)});
    }
    // A PPD whose sizes are all empty gives no result, so a returned QueuePaper always has at
    // least one paper for m_default to index.
    if (paper.m_papers.isEmpty())
        return std::nullopt;
    paper.m_customSize = ppd->variable_sizes != 0;
    const float *custom = ppd->custom_margins;
    // The PPD keeps these as left, bottom, right, top. They are reordered here into QMarginsF's
    // left, top, right, bottom.
    paper.m_customMargins = QMarginsF(custom[0], custom[3], custom[2], custom[1]);
    paper.m_trays = choicesOf(ppdFindOption(ppd.get(), "InputSlot"));
    paper.m_mediaTypes = choicesOf(ppdFindOption(ppd.get(), "MediaType"));
    // The keep-size pair is set only when the option exists and offers a "Crop" choice.
    if (ppd_option_t *shrink = ppdFindOption(ppd.get(), "StpiShrinkOutput");
        shrink && ppdFindChoice(shrink, "Crop"))
        paper.m_keepSize = std::pair<QByteArray, QByteArray>("StpiShrinkOutput", "Crop");
    return paper;
}
#pragma GCC diagnostic pop

PrintableArea QueuePaper::defaultArea() const
{
    // After fromPpdFile, m_default indexes a non-empty list. It is 0 when the PPD's default size
    // was not kept.
    const Paper &paper = m_papers[m_default];
    return {paper.size, paper.uprightMargins, m_turn};
}

std::optional<PrintableArea> QueuePaper::area(const QPageSize &wanted) const
{
    for (const Paper &paper : m_papers) {
        // A match by PPD name keeps the caller's own QPageSize and takes only the PPD's margins.
        if (paper.ppdName == wanted.key())
            return PrintableArea{wanted, paper.uprightMargins, m_turn};
    }
    const QSizeF wantedSize = wanted.size(QPageSize::Point);
    for (const Paper &paper : m_papers) {
        const QSizeF size = paper.size.size(QPageSize::Point);
        // Each side is compared on its own, within sameSize points. So 595.3 by 841.9 matches a
        // 595 by 842 paper, but the same paper given as 842 by 595 does not.
        if (std::abs(size.width() - wantedSize.width()) <= sameSize &&
            std::abs(size.height() - wantedSize.height()) <= sameSize)
            return PrintableArea{wanted, paper.uprightMargins, m_turn};
    }
    // Only a key that already reads "Custom." gets the custom-size margins. Any other unlisted
    // paper gives nothing.
    if (m_customSize && wanted.key().startsWith(QStringLiteral("Custom.")))
        return PrintableArea{wanted, m_customMargins, m_turn};
    return std::nullopt;
}

std::optional<PrintableArea> QueuePaper::areaOf(const QString &key) const
{
    for (const Paper &paper : m_papers) {
        if (paper.ppdName == key)
            return PrintableArea{paper.size, paper.uprightMargins, m_turn};
    }
    // Each side must be written in digits and dots and end in "mm". For example,
    // "Custom.114x229mm" gives 114 by 229 mm.
    static const QRegularExpression custom(QStringLiteral(R"(^Custom\.([0-9.]+)x([0-9.]+)mm$)"));
    const QRegularExpressionMatch match = custom.match(key);
    if (!m_customSize || !match.hasMatch())
        return std::nullopt;
    const QSizeF size(match.captured(1).toDouble(), match.captured(2).toDouble());
    // A side that does not parse reads as 0, which makes the size empty and the key unknown.
    if (size.isEmpty())
        return std::nullopt;
    return PrintableArea{QPageSize(size, QPageSize::Millimeter, key, QPageSize::ExactMatch),
                         m_customMargins, m_turn};
}

QPageSize QueuePaper::asListed(const QPageSize &paper)
{
    // This keeps only the point size and the name. The papers from the PPD were built with
    // ExactMatch, but this one uses QPageSize's default matching.
    return QPageSize(paper.size(QPageSize::Point), QPageSize::Point, paper.name());
}

QList<QueuePaper::NamedPaper> QueuePaper::envelopePapers() const
{
    // A drawing printer's "Env" papers can be posters: an envelope fits a hand.
    constexpr double largestEnvelope = 360;
    QList<NamedPaper> envelopes;
    for (const Paper &paper : m_papers) {
        const QSizeF mm = paper.size.size(QPageSize::Millimeter);
        const bool named = paper.ppdName.startsWith(QStringLiteral("Env"));
        // A paper counts if its PPD name starts with "Env" or its size is a standard envelope
        // size. Either way, its long side must be at most 360 mm.
        if ((named || isEnvelopeSize(mm)) && std::max(mm.width(), mm.height()) <= largestEnvelope)
            envelopes.append({paper.ppdName, paper.size.name(), mm});
    }
    return envelopes;
}

bool QueuePaper::hasPaper(const QString &key) const
{
    // Any key with the prefix counts here, without the size check that areaOf applies.
    if (m_customSize && key.startsWith(QStringLiteral("Custom.")))
        return true;
    return std::any_of(m_papers.cbegin(), m_papers.cend(),
                       [&key](const Paper &paper) { return paper.ppdName == key; });
}

QString QueuePaper::defaultPaperKey() const
{
    // This is the same index defaultArea uses.
    return m_papers[m_default].ppdName;
}

QString QueuePaper::customPaperKey(const QSizeF &sizeMm)
{
    // QString::number writes 98.4 as "98.4" and 114 as "114". So 98.4 by 190.5 mm becomes
    // "Custom.98.4x190.5mm", which areaOf's pattern reads back.
    return QStringLiteral("Custom.%1x%2mm")
        .arg(QString::number(sizeMm.width()), QString::number(sizeMm.height()));
}
