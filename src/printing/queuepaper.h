#pragma once

#include "printing/printablearea.h"

#include <QByteArray>
#include <QList>
#include <QMarginsF>
#include <QPageSize>
#include <QString>
#include <optional>
#include <utility>

// The papers a CUPS queue's printer takes, each with the margins it leaves as its PPD gives them
// (fractions of a point included), the paper it uses unless told otherwise, and its landscape
// turn; its trays and media types, whether it takes a paper of any size, and the choice that
// keeps a page at its size where the driver would shrink it. Read in one request to the
// scheduler; safe to read off the window's thread.
class QueuePaper {
public:
    // A choice of a PPD option: its name for the job and its text for the user.
    struct Choice {
        QString key;
        QString text;
    };
    struct NamedPaper {
        QString key;
        QString text;
        // Upright, as the PPD gives it.
        QSizeF sizeMm;
    };

    // The queue the print dialog offers first: the user's or the system's default, else the
    // first queue by name; empty when there is none.
    static QString defaultQueue();
    // Every queue of the system, the default first, the rest by name.
    static QStringList queues();
    // Nothing when the scheduler cannot be reached or the queue has no PPD.
    static std::optional<QueuePaper> read(const QString &queue);
    // The same from a PPD file.
    static std::optional<QueuePaper> fromPpdFile(const QString &path);

    PrintableArea::LandscapeTurn landscapeTurn() const { return m_turn; }
    // The printable area of the queue's default paper.
    PrintableArea defaultArea() const;
    // The printable area of the paper, matched by its PPD name or else by its size; nothing for
    // a paper the PPD does not list (a custom size).
    std::optional<PrintableArea> area(const QPageSize &paper) const;

    // The printable area of the paper the PPD names so, or of a paper of any size
    // ("Custom.114x229mm") where the printer takes one; nothing for a paper it does not know.
    std::optional<PrintableArea> areaOf(const QString &key) const;
    // The paper as a print dialog offers it: a printer's list matches a paper of a standard
    // size by that size, to the whole point, where the PPD's exact size may differ a little.
    static QPageSize asListed(const QPageSize &paper);
    // The papers that are envelopes: named so, or of a standard envelope size.
    QList<NamedPaper> envelopePapers() const;
    bool hasPaper(const QString &key) const;
    QString defaultPaperKey() const;
    // Whether the printer takes a paper of any size ("Custom.WxHmm").
    bool acceptsCustomSize() const { return m_customSize; }
    // The name of a paper of that size for the job, "Custom.114x229mm".
    static QString customPaperKey(const QSizeF &sizeMm);
    QList<Choice> trays() const { return m_trays; }
    QList<Choice> mediaTypes() const { return m_mediaTypes; }
    // The option and choice that print the page at its own size where the printer's default
    // shrinks it into the driver's borders (Gutenprint's StpiShrinkOutput=Crop); nothing where
    // no option shrinks it.
    std::optional<std::pair<QByteArray, QByteArray>> keepSizeChoice() const { return m_keepSize; }

private:
    struct Paper {
        QString ppdName;
        QPageSize size;
        QMarginsF uprightMargins;
    };

    QList<Paper> m_papers;
    qsizetype m_default = 0;
    bool m_customSize = false;
    // The margins of a paper of any size, upright.
    QMarginsF m_customMargins;
    QList<Choice> m_trays;
    QList<Choice> m_mediaTypes;
    std::optional<std::pair<QByteArray, QByteArray>> m_keepSize;
    PrintableArea::LandscapeTurn m_turn = PrintableArea::LandscapeTurn::Anticlockwise;
};
