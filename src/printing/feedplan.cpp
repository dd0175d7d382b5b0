/*
 * Decides, envelope by envelope, how a print job goes to the dialog's queue. The constructor
 * builds one Route per envelope through routeOf, which collects misfit and difference sentences in
 * the members as it goes, so those lists are complete once construction ends. routeOf starts from
 * the unfed route (the dialog's paper, no options, no geometry) and gives a feed only when every
 * check passes. parts then groups consecutive envelopes with equal options and paper key into one
 * queue job, and linesOutside measures each envelope against its own route.
 */
#include "printing/feedplan.h"

#include "envelope/envelopetype.h"
#include "printing/enveloperenderer.h"

#include <algorithm>

namespace {

// The first match wins. Nothing means the dialog did not set the option at all, which differs from
// setting it to an empty value.
std::optional<QString> optionIn(const CupsQueue::Options &options, const QByteArray &name)
{
    for (const auto &[key, value] : options) {
        if (key == name)
            return QString::fromUtf8(value);
    }
    return std::nullopt;
}

// When the PPD lists no such choice, the key itself is shown, so the sentence still names
// something.
QString choiceText(const QList<QueuePaper::Choice> &choices, const QString &key)
{
    for (const QueuePaper::Choice &choice : choices) {
        if (choice.key == key)
            return choice.text;
    }
    return key;
}

bool offers(const QList<QueuePaper::Choice> &choices, const QString &key)
{
    return std::any_of(choices.cbegin(), choices.cend(),
                       [&key](const QueuePaper::Choice &choice) { return choice.key == key; });
}

// A 297 × 210 mm paper becomes 210 × 297, matching pages that are always drawn upright.
QSizeF uprightMm(const QPageSize &paper)
{
    const QSizeF size = paper.size(QPageSize::Millimeter);
    return size.width() <= size.height() ? size : size.transposed();
}

// The envelope as its address is read: the long side across.
QSizeF acrossMm(const QSizeF &size)
{
    // A 110 × 220 mm envelope becomes 220 × 110.
    return size.width() >= size.height() ? size : size.transposed();
}

} // namespace

FeedPlan::FeedPlan(const QList<EnvelopePage> &envelopes, const Dialog &dialog,
                   const PrinterSetups &setups, const std::optional<QueuePaper> &queuePaper)
    : m_envelopes(envelopes)
    , m_dialog(dialog)
{
    m_routes.reserve(envelopes.size());
    for (const EnvelopePage &envelope : envelopes)
        m_routes.append(routeOf(envelope, setups, queuePaper));
}

void FeedPlan::noteOnce(QStringList &notes, const QString &note)
{
    if (!notes.contains(note))
        notes.append(note);
}

FeedPlan::Route FeedPlan::routeOf(const EnvelopePage &envelope, const PrinterSetups &setups,
                                  const std::optional<QueuePaper> &queuePaper)
{
    // Every failed check below returns this route, so an unfitting setup falls back to plain
    // printing on the dialog's paper.
    const Route unfed{m_dialog.area, m_dialog.area.paper.key(), {}, std::nullopt};
    // A job going into a PDF file, with an empty queue, never looks for a setup.
    const std::optional<EnvelopeFeed> feed =
        m_dialog.queue.isEmpty() ? std::nullopt
                                 : setups.feed(m_dialog.queue, envelope.envelopeType);
    if (!feed)
        return unfed;
    const EnvelopeType &type = EnvelopeType::byNumber(envelope.envelopeType);
    const QString setup = QStringLiteral("A(z) „%1” nyomtató „%2” beállítása már nem illik a "
                                         "nyomtatóhoz: ")
                              .arg(m_dialog.queue.section(u'/', 0, 0), type.name);
    // noteOnce keeps a single sentence however many envelopes of the same type and setup fail the
    // same way.
    const auto misfit = [&](const QString &why) {
        noteOnce(m_misfits, setup + why);
        return unfed;
    };
    if (!queuePaper)
        return misfit(QStringLiteral("a nyomtató leírása nem olvasható a nyomtatási rendszerből."));
    std::optional<PrintableArea> ownPaper;
    // A setup without its own paper keeps the dialog's paper and area.
    if (feed->hasOwnPaper()) {
        ownPaper = queuePaper->areaOf(feed->paper);
        if (!ownPaper)
            return misfit(
                QStringLiteral("a nyomtató már nem ismeri a(z) „%1” papírt.").arg(feed->paper));
    }
    if (!feed->tray.isEmpty() && !offers(queuePaper->trays(), feed->tray))
        return misfit(QStringLiteral("a nyomtatónak már nincs „%1” tálcája.").arg(feed->tray));
    if (!feed->mediaType.isEmpty() && !offers(queuePaper->mediaTypes(), feed->mediaType))
        return misfit(QStringLiteral("a nyomtató már nem ismeri a(z) „%1” anyagtípust.")
                          .arg(feed->mediaType));

    const QString differs = QStringLiteral("A(z) „%1” beállítása ").arg(type.name);
    Route route = unfed;
    if (ownPaper) {
        route.area = *ownPaper;
        route.paperKey = feed->paper;
    }
    // The dialog's paper wins over the setup's. If the setup asks for one paper and the dialog
    // shows another, the dialog's is used and the difference is noted. The envelope size below
    // still comes from the setup's paper, while the sheet is the dialog's.
    if (ownPaper && m_dialog.area.paper.key() != feed->paper) {
        noteOnce(m_differences,
                 differs + QStringLiteral("„%1” papírt ír elő, a nyomtatási ablakban „%2” van "
                                          "kiválasztva.")
                               .arg(ownPaper->paper.name(), m_dialog.area.paper.name()));
        route.area = m_dialog.area;
        route.paperKey = m_dialog.area.paper.key();
    }
    // Every fed route names its paper to the queue, even when that paper is the dialog's.
    route.options.emplaceBack("media", route.paperKey.toUtf8());
    // The setup's tray or media type is added only when the dialog left that option unset. When
    // the dialog set another value, that value stays and the difference is noted. When it set the
    // same value, nothing is added.
    const auto chosen = [&](const QByteArray &option, const QString &setupChoice,
                            const QList<QueuePaper::Choice> &choices, const QString &what) {
        if (setupChoice.isEmpty())
            return;
        const std::optional<QString> inDialog = optionIn(m_dialog.options, option);
        if (!inDialog) {
            route.options.emplaceBack(option, setupChoice.toUtf8());
        } else if (*inDialog != setupChoice) {
            noteOnce(m_differences,
                     differs + QStringLiteral("a(z) „%1” %2 írja elő, a nyomtatási ablakban „%3” "
                                              "van kiválasztva.")
                                   .arg(choiceText(choices, setupChoice), what,
                                        choiceText(choices, *inDialog)));
        }
    };
    chosen("InputSlot", feed->tray, queuePaper->trays(), QStringLiteral("tálcát"));
    chosen("MediaType", feed->mediaType, queuePaper->mediaTypes(), QStringLiteral("anyagtípust"));
    // Every page is drawn upright on the sheet; nothing is left for the driver to turn.
    route.options.emplaceBack("orientation-requested", "3");

    // The envelope's size is the setup's own paper laid across, or else the type's size.
    const QSizeF envelopeMm =
        ownPaper ? acrossMm(ownPaper->paper.size(QPageSize::Millimeter)) : type.sizeMm;
    const FeedGeometry geometry(*feed, envelopeMm, uprightMm(route.area.paper));
    // An envelope beyond the sheet drops the whole feed, including the media and tray options
    // gathered above, and the route falls back to unfed.
    if (!geometry.fits())
        return misfit(QStringLiteral("a %1 × %2 mm-es boríték így nem fér el a(z) „%3” papíron.")
                          .arg(envelopeMm.width())
                          .arg(envelopeMm.height())
                          .arg(route.area.paper.name()));
    route.geometry = geometry;
    return route;
}

bool FeedPlan::usesSetups() const
{
    return std::any_of(m_routes.cbegin(), m_routes.cend(),
                       [](const Route &route) { return route.geometry.has_value(); });
}

QList<FeedPlan::Part> FeedPlan::parts() const
{
    // Each envelope with a geometry gets a fed page, and every other one gets the plain page of
    // its type.
    return parts([this](qsizetype i, const FeedGeometry *geometry, const PrintableArea &) {
        return geometry ? EnvelopeRenderer::fedPage(m_envelopes[i], *geometry)
                        : EnvelopeRenderer::page(m_envelopes[i]);
    });
}

QList<FeedPlan::Part> FeedPlan::parts(const PageOf &pageOf) const
{
    QList<Part> parts;
    for (qsizetype i = 0; i < m_envelopes.size(); ++i) {
        const Route &route = m_routes[i];
        const PrintPage page = pageOf(i, route.geometry ? &*route.geometry : nullptr, route.area);
        // Unfed routes all have empty options and the dialog's paper key, so runs of them join.
        // For example, types 1, 1, 2, where only type 2 has a setup, make two parts. Fed envelopes
        // with different geometries but the same options also share a part.
        const bool joins = !parts.isEmpty() && i > 0 && m_routes[i - 1].options == route.options &&
                           m_routes[i - 1].paperKey == route.paperKey;
        if (joins)
            parts.last().pages.append(page);
        else
            parts.append({{page}, route.area, route.options});
    }
    return parts;
}

QList<PrintedLine> FeedPlan::linesOutside(qsizetype envelope) const
{
    const Route &route = m_routes[envelope];
    // A fed envelope is checked on the sheet and against its own edges. An unfed one is checked
    // only against the printable area.
    if (route.geometry)
        return EnvelopeRenderer::linesOutside(m_envelopes[envelope], *route.geometry, route.area);
    return EnvelopeRenderer::linesOutside(m_envelopes[envelope], route.area);
}
