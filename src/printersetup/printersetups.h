#pragma once

#include "printersetup/envelopefeed.h"

#include <QByteArray>
#include <QMap>
#include <QStringList>
#include <array>
#include <optional>

// Every printer's setups, one per envelope type, as the setups file keeps them: a text file of
// sections "[queue type]" with one "key=value" line per setting (see the README). A printer
// without a setup for a type prints that type as the program always has: on its default paper,
// from the printable area's corner.
class PrinterSetups {
public:
    // queue is the print queue's name without an instance ("queue/instance" gives "queue").
    std::optional<EnvelopeFeed> feed(const QString &queue, int envelopeType) const;
    void setFeed(const QString &queue, int envelopeType, const EnvelopeFeed &feed);
    void removeFeed(const QString &queue, int envelopeType);
    // The queues that have a setup for at least one type, by name.
    QStringList queues() const { return m_queues.keys(); }
    bool isEmpty() const { return m_queues.isEmpty(); }

    // Reads the file's text; what it cannot read (unknown keys, values out of range, a section
    // of no known type) is left out, so a hand-edited file never gives a wild setup.
    static PrinterSetups fromText(const QByteArray &text);
    QByteArray toText() const;

    friend bool operator==(const PrinterSetups &, const PrinterSetups &) = default;

private:
    using Feeds = std::array<std::optional<EnvelopeFeed>, 3>;
    static QString queueOf(const QString &printerName);

    QMap<QString, Feeds> m_queues;
};
