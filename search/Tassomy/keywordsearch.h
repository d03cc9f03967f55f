#pragma once

#include "search/Tassomy/findfile.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace tassomy {

// One search lists at most this many hits; the next one is an error.
constexpr int kHitLimit = 32767;

// How a search ended.
enum class SearchEnd {
    Finished,  // both passes walked the whole tree
    Failed,    // a folder could not be read, the pattern is invalid, or too many hits
    Abandoned, // ended from outside (the window is closing)
};

// What a search found between two hand-overs, in the order found.
struct SearchSlice
{
    QStringList names; // bare file names, as the list shows them
    QStringList paths; // the files they stand for
    QString looked;    // the last file looked at; null when none was
    std::optional<SearchEnd> end;

    void append(SearchSlice &&later);
};

// Both passes of one keyword search over a category tree (the extension
// pattern, then the name pattern), each a depth-first walk of FileFinder.
// The walk may run on a thread of its own and hand over what it found in
// slices, or run on the caller's thread and hand over after every file.
class KeywordSearch
{
public:
    KeywordSearch() = default;
    ~KeywordSearch();
    KeywordSearch(const KeywordSearch &) = delete;
    KeywordSearch &operator=(const KeywordSearch &) = delete;

    // The whole search on the caller's thread: after every file, what that
    // file gave is handed to afterFile, which returns false to end the walk.
    // Returns what came with the end (the failing file, the last hit).
    static SearchSlice run(const QString &folder, const SearchPatterns &patterns,
                           const std::function<bool(SearchSlice &&)> &afterFile);

    // Starts the search on a thread of its own. ready runs on that thread
    // when a slice waits to be taken and none was waiting before; the first
    // hit is handed over at once, the rest every few hundredths of a second,
    // the end with what was left.
    void start(const QString &folder, const SearchPatterns &patterns, std::function<void()> ready);
    // Everything handed over since the last take.
    SearchSlice take();
    // Ends the walk after the file it is at and waits for its thread; what
    // was not yet taken is dropped.
    void cancel();

private:
    void handOver(SearchSlice &&slice);

    std::thread m_thread;
    std::atomic<bool> m_cancelled{false};
    std::function<void()> m_ready;
    std::mutex m_mutex;
    SearchSlice m_waiting; // guarded by m_mutex
    bool m_woken = false;  // guarded by m_mutex
};

} // namespace tassomy
