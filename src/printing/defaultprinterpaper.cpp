#include "printing/defaultprinterpaper.h"

#include <QMutexLocker>
#include <thread>

std::optional<DefaultPrinterPaper::Printer> DefaultPrinterPaper::lookUp(Known &known)
{
    const QString queue = QueuePaper::defaultQueue();
    if (queue.isEmpty())
        return Printer{};
    {
        const QMutexLocker lock(&known.mutex);
        if (const auto paper = known.papers.constFind(queue); paper != known.papers.cend())
            return Printer{paper->defaultArea(), queue, *paper};
    }
    const std::optional<QueuePaper> paper = QueuePaper::read(queue);
    if (!paper)
        return std::nullopt;
    const QMutexLocker lock(&known.mutex);
    known.papers.insert(queue, *paper);
    return Printer{paper->defaultArea(), queue, paper};
}

DefaultPrinterPaper::DefaultPrinterPaper(std::chrono::milliseconds patience)
    : m_patience(patience)
    , m_known(std::make_shared<Known>())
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
        // Detached, holding what it uses: a lookup hung on a silent print server holds neither
        // this object's end nor the program's.
        std::thread([known = m_known, promise] { promise->set_value(lookUp(*known)); }).detach();
    }
    if (m_lookup.wait_for(m_patience) != std::future_status::ready)
        return std::nullopt;
    return m_lookup.get();
}
