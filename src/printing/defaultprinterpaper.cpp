#include "printing/defaultprinterpaper.h"

#include <QMutexLocker>

std::optional<PrintableArea> DefaultPrinterPaper::lookUp(Papers &papers)
{
    const QString queue = QueuePaper::defaultQueue();
    if (queue.isEmpty())
        return PrintableArea{};
    {
        const QMutexLocker lock(&papers.mutex);
        if (const auto known = papers.byQueue.constFind(queue); known != papers.byQueue.cend())
            return known->defaultArea();
    }
    const std::optional<QueuePaper> paper = QueuePaper::read(queue);
    if (!paper)
        return std::nullopt;
    const QMutexLocker lock(&papers.mutex);
    papers.byQueue.insert(queue, *paper);
    return paper->defaultArea();
}

DefaultPrinterPaper::DefaultPrinterPaper(std::chrono::milliseconds patience)
    : m_patience(patience)
{
}

std::optional<PrintableArea> DefaultPrinterPaper::area()
{
    // A lookup that outlasted an earlier call is waited for again rather than started twice.
    const bool running =
        m_lookup.valid() && m_lookup.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    if (!running) {
        auto promise = std::make_shared<std::promise<std::optional<PrintableArea>>>();
        m_lookup = promise->get_future().share();
        m_pool.setMaxThreadCount(1);
        m_pool.start([promise, papers = m_papers] { promise->set_value(lookUp(*papers)); });
    }
    if (m_lookup.wait_for(m_patience) != std::future_status::ready)
        return std::nullopt;
    return m_lookup.get();
}
