#pragma once

#include "printing/envelopepage.h"

#include <QList>
#include <QString>
#include <optional>

class QPagedPaintDevice;

// The envelopes collected for one print job, one per page. The printer is chosen only when the
// job ends, so the pages are kept as what they are drawn from and drawn onto the chosen device
// then; abandoning the job costs nothing.
class PrintJob {
public:
    struct Failure {
        QString description;
        int number;
    };
    // The error number of a printer that could not start or finish the job.
    static constexpr int printerErrorNumber = 482;

    void add(const EnvelopePage &page) { m_pages.append(page); }
    // The envelopes drawn into the open job so far; 0 when no job is open.
    int envelopeCount() const { return static_cast<int>(m_pages.size()); }
    bool isOpen() const { return !m_pages.isEmpty(); }
    void abandon() { m_pages.clear(); }

    // Draws every page onto the device, each in its own orientation, and ends the job.
    std::optional<Failure> printTo(QPagedPaintDevice &device);

private:
    QList<EnvelopePage> m_pages;
};
