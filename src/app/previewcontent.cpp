/*
 * Turns a print job into what a preview shows, from either an envelope feed plan or a set of label
 * sheets. It gives a summary line, a note explaining the red marks, and one entry for each
 * envelope page or label sheet. Each entry holds a caption, accessible texts, a marked flag, its
 * size in millimetres and a render function. That function copies what it needs by value and draws
 * the page only when it is called, at the zoom passed to it.
 */
#include "app/previewcontent.h"

#include "envelope/envelopetype.h"
#include "files/fieldtext.h"
#include "labels/labelpreview.h"
#include "labels/labelsheets.h"
#include "printing/enveloperenderer.h"
#include "printing/pagepreview.h"

PreviewContent PreviewContent::envelopes(const FeedPlan &plan)
{
    const QList<EnvelopePage> &pages = plan.envelopes();
    // The summary names only the first page's paper, even when later pages use other areas.
    const PrintableArea &firstArea = plan.area(0);
    // With feed setups, a line can also fall off the envelope, so the mark note says so.
    const bool fed = plan.usesSetups();
    PreviewContent content{
        QStringLiteral("%1 boríték, %2 papíron. A szürke szélre a nyomtató nem nyomtat.")
            .arg(pages.size())
            .arg(firstArea.paper.name()),
        fed ? QStringLiteral("A piros keretes sor kilóg a nyomtatható területről vagy a "
                             "borítékról: nem vagy csak részben kerül a borítékra.")
            : QStringLiteral("A piros keretes sor kilóg a nyomtatható területről: nem vagy csak "
                             "részben kerül a papírra."),
        {}};
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const EnvelopePage &page = pages[i];
        const EnvelopeType &type = EnvelopeType::byNumber(page.envelopeType);
        const PrintableArea &area = plan.area(i);
        const bool outside = !plan.linesOutside(i).isEmpty();
        // A geometry means the envelope goes through a feed setup. The page is then drawn portrait
        // with renderFed, and its caption adds the paper's name. Without one, the envelope type's
        // own orientation and the plain render are used.
        const FeedGeometry *geometry = plan.geometry(i);
        const auto orientation = geometry ? QPageLayout::Portrait : type.orientation;
        std::function<QImage(qreal)> render;
        if (geometry)
            render = [page, geometry = *geometry, area](qreal pixelsPerMm) {
                return PagePreview::renderFed(page, geometry, area, pixelsPerMm);
            };
        else
            render = [page, area](qreal pixelsPerMm) {
                return PagePreview::render(page, area, pixelsPerMm);
            };
        content.sheets.append(
            {QStringLiteral("%1. oldal: %2%3")
                 .arg(i + 1)
                 .arg(type.name,
                      geometry ? QStringLiteral(", %1 papíron").arg(area.paper.name()) : QString()),
             QStringLiteral("%1. boríték: %2, %3")
                 .arg(i + 1)
                 .arg(FieldText::trimmed(page.recipient[0]), type.name),
             outside ? QStringLiteral("Van sora, amely kilóg a nyomtatható területről%1.")
                           .arg(geometry ? QStringLiteral(" vagy a borítékról") : QString())
                     : QStringLiteral("Minden sora a nyomtatható területen van."),
             outside,
             QPageLayout(area.paper, orientation, QMarginsF())
                 .fullRect(QPageLayout::Millimeter)
                 .size(),
             render});
    }
    return content;
}

PreviewContent PreviewContent::labels(const LabelSheets &labels, const PrintableArea &area)
{
    const LabelTemplate &product = labels.job().product;
    const int sheets = labels.placement().sheets();
    PreviewContent content{
        QStringLiteral("%1 címke, %2 ív (%3 %4), %5 papíron. A szürke szélre a nyomtató nem "
                       "nyomtat.")
            .arg(labels.setTexts().size())
            .arg(sheets)
            .arg(product.brand, product.part, area.paper.name()),
        QStringLiteral("A piros keretes címke szövege nem fér el a címkén, vagy a nyomtató nem "
                       "nyomtathat oda: nem vagy csak részben kerül a papírra."),
        {}};
    // There is one flag for each sheet. An index listed as both overflowing and outside only sets
    // its sheet's flag a second time.
    QList<bool> marked(sheets, false);
    const QList<LabelPlacement::Placed> &placed = labels.placement().placed();
    // Each text index from the two lists is looked up in placed to find the sheet it lands on.
    for (const qsizetype text : labels.overflowing() + labels.outside(area))
        marked[placed[text].sheet] = true;
    for (int sheet = 0; sheet < sheets; ++sheet) {
        content.sheets.append(
            {QStringLiteral("%1. ív").arg(sheet + 1), QStringLiteral("%1. ív").arg(sheet + 1),
             marked[sheet] ? QStringLiteral("Van címke, amelynek szövege nem fér el vagy kilóg a "
                                            "nyomtatható területről.")
                           : QStringLiteral("Minden címke szövege elfér a nyomtatható területen."),
             marked[sheet], area.paper.size(QPageSize::Millimeter),
             [labels, area, sheet](qreal pixelsPerMm) {
                 return LabelPreview::render(labels, sheet, area, pixelsPerMm);
             }});
    }
    return content;
}
