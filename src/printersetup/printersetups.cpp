/*
 * Keeps an envelope feed for each printer queue and envelope type, and stores them as text: a
 * "[queue type]" header line followed by key=value lines with Hungarian keys and values. fromText
 * reads leniently, ignoring what it cannot use, and toText writes every set feed back in the same
 * form. Queues are keyed by the part of the printer name before its first slash, and envelope type
 * n sits at index n - 1 of the queue's feeds.
 */
#include "printersetup/printersetups.h"

#include "envelope/envelopetype.h"

#include <QList>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The keys of a setup's lines.
const QString paperKey = QStringLiteral("papir");
const QString paperSizeKey = QStringLiteral("papirmeret");
const QString trayKey = QStringLiteral("talca");
const QString mediaTypeKey = QStringLiteral("anyag");
const QString alignmentKey = QStringLiteral("igazitas");
const QString leadingEdgeKey = QStringLiteral("elol");
const QString turnedKey = QStringLiteral("forditva");
const QString faceKey = QStringLiteral("nyomtatott_oldal");
const QString rightKey = QStringLiteral("jobbra");
const QString downKey = QStringLiteral("lefele");

// A paper side beyond this many millimetres is no envelope printer's.
constexpr double largestPaper = 2000;

// Pairs each alignment with the word written for it. Reading and writing both go through this
// table, so they agree.
const std::array<std::pair<EnvelopeFeed::Alignment, const char *>, 3> alignments{{
    {EnvelopeFeed::Alignment::Left, "bal"},
    {EnvelopeFeed::Alignment::Centre, "kozep"},
    {EnvelopeFeed::Alignment::Right, "jobb"},
}};

QString numberText(double value)
{
    // Writes two decimals, then removes trailing zeros and a bare point: 12.5 becomes "12.50" and
    // then "12.5", while 3 becomes "3.00" and then "3".
    return QString::number(value, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

std::optional<double> numberIn(const QString &text, double low, double high)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // Non-numbers, infinities, NaN and values outside [low, high] give nothing; both bounds
    // themselves are allowed.
    if (!ok || !std::isfinite(value) || value < low || value > high)
        return std::nullopt;
    return value;
}

// "110x220" in millimetres.
std::optional<QSizeF> sizeIn(const QString &text)
{
    // Only a lower-case x separates, so "110X220" and "110x220x5" give nothing.
    const QStringList sides = text.split(u'x');
    if (sides.size() != 2)
        return std::nullopt;
    // Each side must be between 1 and largestPaper millimetres.
    const auto width = numberIn(sides[0], 1, largestPaper);
    const auto height = numberIn(sides[1], 1, largestPaper);
    if (!width || !height)
        return std::nullopt;
    return QSizeF(*width, *height);
}

// A PPD option keyword or choice: printable, without spaces or separators the file uses.
bool isChoiceName(const QString &text)
{
    // Allows 1 to 64 characters, each printable ASCII other than space, '=', '[' and ']', so a
    // stored name cannot split a header or key=value line when written.
    if (text.isEmpty() || text.size() > 64)
        return false;
    for (const QChar c : text) {
        if (c.unicode() <= u' ' || c.unicode() >= 0x7f || c == u'=' || c == u'[' || c == u']')
            return false;
    }
    return true;
}

void setValue(EnvelopeFeed &feed, const QString &key, const QString &value)
{
    // An invalid choice name leaves its field as it was, and unknown keys are ignored. A bad size
    // or correction, by contrast, clears it to an empty size or 0 mm.
    if (key == paperKey && isChoiceName(value))
        feed.paper = value;
    else if (key == paperSizeKey)
        feed.paperSizeMm = sizeIn(value).value_or(QSizeF());
    else if (key == trayKey && isChoiceName(value))
        feed.tray = value;
    else if (key == mediaTypeKey && isChoiceName(value))
        feed.mediaType = value;
    else if (key == alignmentKey) {
        // An unknown alignment word matches no pair and keeps the current alignment.
        for (const auto &[alignment, name] : alignments) {
            if (value == QLatin1String(name))
                feed.alignment = alignment;
        }
    } else if (key == leadingEdgeKey && (value == u"rovid" || value == u"hosszu"))
        feed.leadingEdge =
            value == u"rovid" ? EnvelopeFeed::LeadingEdge::Short : EnvelopeFeed::LeadingEdge::Long;
    else if (key == turnedKey && (value == u"igen" || value == u"nem"))
        feed.turned = value == u"igen";
    else if (key == faceKey && (value == u"fent" || value == u"lent"))
        feed.faceDown = value == u"lent";
    else if (key == rightKey)
        feed.correctionMm.setX(
            numberIn(value, -EnvelopeFeed::largestCorrection, EnvelopeFeed::largestCorrection)
                .value_or(0));
    else if (key == downKey)
        feed.correctionMm.setY(
            numberIn(value, -EnvelopeFeed::largestCorrection, EnvelopeFeed::largestCorrection)
                .value_or(0));
}

} // namespace

QString PrinterSetups::queueOf(const QString &printerName)
{
    // For example, "Office/envelopes" gives "Office"; a name without a slash is its own queue.
    return printerName.section(u'/', 0, 0);
}

std::optional<EnvelopeFeed> PrinterSetups::feed(const QString &queue, int envelopeType) const
{
    const auto found = m_queues.constFind(queueOf(queue));
    // An unset type also gives nothing, since its slot holds no feed.
    if (found == m_queues.cend() || !EnvelopeType::isValid(envelopeType))
        return std::nullopt;
    // Type n is stored at index n - 1.
    return (*found)[envelopeType - 1];
}

void PrinterSetups::setFeed(const QString &queue, int envelopeType, const EnvelopeFeed &feed)
{
    // A queue whose name could not be written back is quietly not stored.
    if (EnvelopeType::isValid(envelopeType) && isChoiceName(queueOf(queue)))
        m_queues[queueOf(queue)][envelopeType - 1] = feed;
}

void PrinterSetups::removeFeed(const QString &queue, int envelopeType)
{
    const auto found = m_queues.find(queueOf(queue));
    if (found == m_queues.end() || !EnvelopeType::isValid(envelopeType))
        return;
    (*found)[envelopeType - 1].reset();
    // A queue with no feed left is removed, so toText writes no empty queues and lookups find only
    // queues that hold some feed.
    if (std::all_of(found->cbegin(), found->cend(), [](const auto &feed) { return !feed; }))
        m_queues.erase(found);
}

PrinterSetups PrinterSetups::fromText(const QByteArray &text)
{
    PrinterSetups setups;
    // Points into the feed of the latest valid header; lines before any header or under a rejected
    // one go nowhere.
    EnvelopeFeed *current = nullptr;
    for (const QByteArray &rawLine : text.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            // The last space splits queue from type: "[Office 2]" gives queue "Office" and type 2.
            // Without a space, space is -1 and the header is rejected.
            const QString header = line.mid(1, line.size() - 2).trimmed();
            const qsizetype space = header.lastIndexOf(u' ');
            const QString queue = header.left(space).trimmed();
            bool ok = false;
            const int type = header.mid(space + 1).toInt(&ok);
            current = nullptr;
            if (space > 0 && ok && EnvelopeType::isValid(type) && isChoiceName(queue)) {
                auto &feed = setups.m_queues[queue][type - 1];
                // A repeated header restarts its feed from defaults, so the last section for a
                // queue and type wins.
                feed = EnvelopeFeed{};
                // current is cleared before the next header can insert into m_queues, so it is
                // never used after another insert.
                current = &*feed;
            }
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Lines without '=', or with nothing before it, are skipped.
        if (current && equals > 0)
            setValue(*current, line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    // A paper size means nothing without its paper.
    for (Feeds &feeds : setups.m_queues) {
        // Done after all lines are read, so the order of the paper and paper-size lines within a
        // section does not matter.
        for (auto &feed : feeds) {
            if (feed && feed->paper.isEmpty())
                feed->paperSizeMm = QSizeF();
        }
    }
    return setups;
}

QByteArray PrinterSetups::toText() const
{
    // Lines starting with '#' are skipped on reading, so this title does not disturb fromText.
    QStringList lines{QStringLiteral("# Tamrelo: nyomtatók és borítékok")};
    for (auto queue = m_queues.cbegin(); queue != m_queues.cend(); ++queue) {
        for (int type = 1; type <= 3; ++type) {
            const std::optional<EnvelopeFeed> &feed = queue.value()[type - 1];
            if (!feed)
                continue;
            // An empty line separates sections, and the header is queue, space, type, as fromText
            // splits it.
            lines << QString() << QStringLiteral("[%1 %2]").arg(queue.key()).arg(type);
            const auto add = [&lines](const QString &key, const QString &value) {
                lines << key + u'=' + value;
            };
            // Paper size is written only with a paper, matching the reading rule that drops it
            // otherwise.
            if (feed->hasOwnPaper()) {
                add(paperKey, feed->paper);
                if (!feed->paperSizeMm.isEmpty())
                    add(paperSizeKey, numberText(feed->paperSizeMm.width()) + u'x' +
                                          numberText(feed->paperSizeMm.height()));
            }
            if (!feed->tray.isEmpty())
                add(trayKey, feed->tray);
            if (!feed->mediaType.isEmpty())
                add(mediaTypeKey, feed->mediaType);
            // Writes the word paired with the feed's alignment, from the same table that setValue
            // reads.
            for (const auto &[alignment, name] : alignments) {
                if (alignment == feed->alignment)
                    add(alignmentKey, QLatin1String(name));
            }
            // Leading edge, turn, face and both corrections are always written, even at their
            // defaults.
            add(leadingEdgeKey, feed->leadingEdge == EnvelopeFeed::LeadingEdge::Short
                                    ? QStringLiteral("rovid")
                                    : QStringLiteral("hosszu"));
            add(turnedKey, feed->turned ? QStringLiteral("igen") : QStringLiteral("nem"));
            add(faceKey, feed->faceDown ? QStringLiteral("lent") : QStringLiteral("fent"));
            add(rightKey, numberText(feed->correctionMm.x()));
            add(downKey, numberText(feed->correctionMm.y()));
        }
    }
    // The text ends with a newline and is encoded as UTF-8, as fromText decodes it.
    return (lines.join(u'\n') + u'\n').toUtf8();
}
