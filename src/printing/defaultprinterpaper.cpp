#include "printing/defaultprinterpaper.h"

std::optional<DefaultPrinterPaper::Printer> DefaultPrinterPaper::lookUp()
{
    const QString queue = QueuePaper::defaultQueue();
    if (queue.isEmpty())
        return Printer{};
    if (const auto known = m_papers.constFind(queue); known != m_papers.cend())
        return Printer{known->defaultArea(), queue, *known};
    const std::optional<QueuePaper> paper = QueuePaper::read(queue);
    if (!paper)
        return std::nullopt;
    m_papers.insert(queue, *paper);
    return Printer{paper->defaultArea(), queue, paper};
}

DefaultPrinterPaper::DefaultPrinterPaper(std::chrono::milliseconds patience)
    : m_patience(patience)
{
}

std::optional<PrintableArea> DefaultPrinterPaper::area()
{
    const std::optional<Printer> found = printer();
    return found ? std::optional(found->area) : std::nullopt;
}

std::optional<DefaultPrinterPaper::Printer> DefaultPrinterPaper::printer()
{
    // A lookup that outlasted an earlier call is waited for again rather than started twice.
    const bool running =
        m_lookup.valid() && m_lookup.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    if (!running) {
        auto promise = std::make_shared<std::promise<std::optional<Printer>>>();
        m_lookup = promise->get_future().share();
        m_pool.setMaxThreadCount(1);
        m_pool.start([this, promise] { promise->set_value(lookUp()); });
    }
    if (m_lookup.wait_for(m_patience) != std::future_status::ready)
        return std::nullopt;
    return m_lookup.get();
}
