#include "printing/queuepaper.h"

#include <QFile>

#include <cups/cups.h>
#include <cups/ppd.h>

#include <cmath>
#include <memory>

namespace {

// Within this a paper in the print dialog is the PPD's paper of that size, in points.
constexpr double sameSize = 1.0;

} // namespace

QString QueuePaper::defaultQueue()
{
    cups_dest_t *dests = nullptr;
    const int count = cupsGetDests(&dests);
    QString name;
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

// The PPD functions are the only way to a queue's exact margins and landscape turn; CUPS marks
// them deprecated without a replacement that carries these values.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
std::optional<QueuePaper> QueuePaper::read(const QString &queue)
{
    const QByteArray name = queue.section(u'/', 0, 0).toUtf8();
    const char *ppdPath = cupsGetPPD(name.constData());
    if (!ppdPath)
        return std::nullopt;
    const std::unique_ptr<ppd_file_t, decltype(&ppdClose)> ppd(ppdOpenFile(ppdPath), &ppdClose);
    QFile::remove(QString::fromLocal8Bit(ppdPath));
    if (!ppd || ppd->num_sizes <= 0)
        return std::nullopt;

    QueuePaper paper;
    paper.m_turn = ppd->landscape < 0 ? PrintableArea::LandscapeTurn::Clockwise
                                      : PrintableArea::LandscapeTurn::Anticlockwise;
    const ppd_option_t *sizeOption = ppdFindOption(ppd.get(), "PageSize");
    const QByteArray defaultName = sizeOption ? QByteArray(sizeOption->defchoice) : QByteArray();
    for (int i = 0; i < ppd->num_sizes; ++i) {
        const ppd_size_t &size = ppd->sizes[i];
        if (size.width <= 0 || size.length <= 0)
            continue;
        if (defaultName == size.name)
            paper.m_default = paper.m_papers.size();
        const ppd_choice_t *choice =
            sizeOption ? ppdFindChoice(const_cast<ppd_option_t *>(sizeOption), size.name) : nullptr;
        const QString text = QString::fromUtf8(choice ? choice->text : size.name);
        // The imageable area counts from the sheet's lower left corner.
        paper.m_papers.append(
            {QString::fromUtf8(size.name),
             QPageSize(QSizeF(size.width, size.length), QPageSize::Point, text),
             QMarginsF(size.left, size.length - size.top, size.width - size.right, size.bottom)});
    }
    if (paper.m_papers.isEmpty())
        return std::nullopt;
    return paper;
}
#pragma GCC diagnostic pop

PrintableArea QueuePaper::defaultArea() const
{
    const Paper &paper = m_papers[m_default];
    return {paper.size, paper.uprightMargins, m_turn};
}

std::optional<PrintableArea> QueuePaper::area(const QPageSize &wanted) const
{
    for (const Paper &paper : m_papers) {
        if (paper.ppdName == wanted.key())
            return PrintableArea{wanted, paper.uprightMargins, m_turn};
    }
    const QSizeF wantedSize = wanted.size(QPageSize::Point);
    for (const Paper &paper : m_papers) {
        const QSizeF size = paper.size.size(QPageSize::Point);
        if (std::abs(size.width() - wantedSize.width()) <= sameSize &&
            std::abs(size.height() - wantedSize.height()) <= sameSize)
            return PrintableArea{wanted, paper.uprightMargins, m_turn};
    }
    return std::nullopt;
}
