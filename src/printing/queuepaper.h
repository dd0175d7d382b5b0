#pragma once

#include "printing/printablearea.h"

#include <QByteArray>
#include <QList>
#include <QMarginsF>
#include <QPageSize>
#include <QString>
#include <optional>

// The papers a CUPS queue's printer takes, each with the margins it leaves as its PPD gives them
// (fractions of a point included), the paper it uses unless told otherwise, and its landscape
// turn. Read in one request to the scheduler; safe to read off the window's thread.
class QueuePaper {
public:
    // The queue the print dialog offers first: the user's or the system's default, else the
    // first queue by name; empty when there is none.
    static QString defaultQueue();
    // Nothing when the scheduler cannot be reached or the queue has no PPD.
    static std::optional<QueuePaper> read(const QString &queue);

    PrintableArea::LandscapeTurn landscapeTurn() const { return m_turn; }
    // The printable area of the queue's default paper.
    PrintableArea defaultArea() const;
    // The printable area of the paper, matched by its PPD name or else by its size; nothing for
    // a paper the PPD does not list (a custom size).
    std::optional<PrintableArea> area(const QPageSize &paper) const;

private:
    struct Paper {
        QString ppdName;
        QPageSize size;
        QMarginsF uprightMargins;
    };

    QList<Paper> m_papers;
    qsizetype m_default = 0;
    PrintableArea::LandscapeTurn m_turn = PrintableArea::LandscapeTurn::Anticlockwise;
};
