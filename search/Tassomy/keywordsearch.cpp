/*
 * Walks a category tree twice, once per pattern, and collects hits and the last looked-at name in
 * slices. run() hands over after each file on the caller's thread; start() does it at intervals
 * from its own thread. There, handOver merges slices into m_waiting under the mutex and wakes the
 * receiver, which collects them with take().
 */
#include "search/Tassomy/keywordsearch.h"

#include <chrono>

#include <pthread.h>

namespace tassomy {

namespace {

using Clock = std::chrono::steady_clock;

// A screen's pace: nobody reads a list faster, and handing over more often
// would cost the window more than the walk itself.
constexpr auto kHandOverInterval = std::chrono::milliseconds(25);

// Both passes, gathering what the walk reports into pending; afterFile runs
// after every file and returns false to end the walk.
SearchEnd walkBothPasses(const QString &folder, const SearchPatterns &patterns, SearchSlice &pending,
                         const std::function<bool()> &afterFile)
{
    int hits = 0;
    FileFinder finder;
    finder.onLook = [&pending](const QString &name) { pending.looked = name; };
    finder.onHit = [&](const QString &name, const QString &path) {
        pending.names.append(name);
        pending.paths.append(path);
        // The counter spans both passes. The hit that reaches the limit is stored before the
        // throw, so it still goes out with the Failed end.
        if (++hits == kHitLimit)
            throw SearchError("too many hits");
    };
    finder.afterFile = afterFile;
    try {
        // A file can be listed twice: with keyword "txt", "a.txt" matches "*.txt" in the first
        // pass and "*txt*" in the second.
        if (!finder.findfile(folder, patterns.extension) || !finder.findfile(folder, patterns.name))
            return SearchEnd::Abandoned;
        return SearchEnd::Finished;
    } catch (const SearchError &) {
        return SearchEnd::Failed;
    }
}

} // namespace

void SearchSlice::append(SearchSlice &&later)
{
    if (names.isEmpty()) {
        names = std::move(later.names);
        paths = std::move(later.paths);
    } else {
        names.append(later.names);
        paths.append(later.paths);
    }
    // A later slice without a looked-at file must not wipe the name already held.
    if (!later.looked.isNull())
        looked = std::move(later.looked);
    if (later.end)
        end = later.end;
}

KeywordSearch::~KeywordSearch()
{
    cancel();
}

SearchSlice KeywordSearch::run(const QString &folder, const SearchPatterns &patterns,
                               const std::function<bool(SearchSlice &&)> &afterFile)
{
    SearchSlice pending;
    const SearchEnd end = walkBothPasses(folder, patterns, pending, [&] {
        SearchSlice file = std::move(pending);
        pending = SearchSlice();
        return afterFile(std::move(file));
    });
    pending.end = end;
    return pending;
}

void KeywordSearch::start(const QString &folder, const SearchPatterns &patterns, std::function<void()> ready)
{
    // Joins an earlier walk first, so the members below can be set without the lock. cancel()
    // raises m_cancelled, so it is lowered only afterwards.
    cancel();
    m_cancelled = false;
    m_ready = std::move(ready);
    m_waiting = SearchSlice();
    m_woken = false;
    m_thread = std::thread([this, folder, patterns] {
        ::pthread_setname_np(::pthread_self(), "tassomy-walk");
        SearchSlice pending;
        bool firstHitShown = false;
        Clock::time_point lastHandOver = Clock::now();
        const SearchEnd end = walkBothPasses(folder, patterns, pending, [&] {
            if (m_cancelled.load(std::memory_order_relaxed))
                return false;
            const bool firstHit = !firstHitShown && !pending.names.isEmpty();
            const Clock::time_point now = Clock::now();
            // Without a first hit, a file done 10 ms after the last hand-over stays in pending;
            // one done at 25 ms or later sends everything gathered.
            if (firstHit || now - lastHandOver >= kHandOverInterval) {
                firstHitShown = firstHitShown || firstHit;
                lastHandOver = now;
                handOver(std::exchange(pending, SearchSlice()));
            }
            return true;
        });
        if (m_cancelled.load(std::memory_order_relaxed))
            return; // nobody takes it any more
        pending.end = end;
        handOver(std::move(pending));
    });
}

void KeywordSearch::handOver(SearchSlice &&slice)
{
    bool wake = false;
    {
        std::lock_guard lock(m_mutex);
        m_waiting.append(std::move(slice));
        wake = !m_woken;
        m_woken = true;
    }
    // Called outside the lock, so ready may itself call take(). Two hand-overs before a take cause
    // one wake.
    if (wake && m_ready)
        m_ready();
}

SearchSlice KeywordSearch::take()
{
    std::lock_guard lock(m_mutex);
    // Reset under the same lock that empties m_waiting, so a slice arriving later wakes the
    // receiver again.
    m_woken = false;
    return std::exchange(m_waiting, SearchSlice());
}

void KeywordSearch::cancel()
{
    // The flag must be up before the join, or the wait would last for the whole walk. Must not be
    // called on the walk's own thread, which cannot join itself.
    m_cancelled = true;
    if (m_thread.joinable())
        m_thread.join();
    std::lock_guard lock(m_mutex);
    m_waiting = SearchSlice();
    m_woken = false;
}

} // namespace tassomy
