#pragma once

#include "printing/envelopepage.h"

#include <QList>

// The envelopes collected for one print job, one per page, from the first envelope confirmed
// until the job is printed or thrown away. The printer is chosen only when the job ends, so the
// pages are kept as what they are drawn from; abandoning the job costs nothing.
class PrintJob {
public:
    void add(const EnvelopePage &page) { m_pages.append(page); }
    // The envelopes drawn into the open job so far; 0 when no job is open.
    int envelopeCount() const { return static_cast<int>(m_pages.size()); }
    bool isOpen() const { return !m_pages.isEmpty(); }
    const QList<EnvelopePage> &pages() const { return m_pages; }

    void abandon() { m_pages.clear(); }
    // Ends the job, handing over its pages for printing.
    QList<EnvelopePage> take() { return std::exchange(m_pages, {}); }

private:
    QList<EnvelopePage> m_pages;
};
