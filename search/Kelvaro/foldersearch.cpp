/*
 * Walks a folder tree and reports matching files in a fixed order, while optional threads read
 * folders ahead. start builds a Shared state holding a tree of Nodes; the readers fill nodes from
 * a priority queue, and advance moves a cursor stack over them on the caller's thread and makes
 * the callbacks. The mutex guards the queue, the read-ahead count and the awaited node; a node's
 * contents pass from reader to walk through its `read` flag. Each ending goes through cancel,
 * which joins the threads before the state is freed.
 */
#include "search/Kelvaro/foldersearch.h"

#include "platform/files/folderlister.h"
#include "platform/files/folderscan.h"

#include <QFile>
#include <QStorageInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

#include <pthread.h>

namespace kelvaro {

namespace {

using Clock = std::chrono::steady_clock;

QString joinShownPath(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return name;
    // The root "/" already ends in a slash: "/" and "home" give "/home", not "//home".
    if (folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

} // namespace

struct FolderSearch::Node
{
    QByteArray raw;
    QString path;
    // Child indexes from the root down: the third subfolder of the first one has {0, 2}. The
    // root's key is empty.
    std::vector<uint32_t> key; // place in the walk's order, while waiting to be read
    bool root = false;
    // Set by whoever reads the folder, before `read`.
    bool ok = false;
    bool otherVolume = false;
    bool closed = false; // this user may not read it
    QStringList hitPaths;
    QList<QByteArray> hitRaws;
    std::vector<std::unique_ptr<Node>> children;
    // Publishes the fields above to the walk's thread; they must not be changed by a reader once
    // this is true.
    std::atomic<bool> read{false};
};

struct FolderSearch::Shared
{
    vex::WildcardMatcher matcher;
    QSet<QByteArray> mountPoints;
    std::unique_ptr<Node> root;
    dev_t rootDevice = 0;

    // The walk's place, used on the caller's thread only.
    struct Frame
    {
        // One level of the depth-first walk. `next` is the child to visit next; `listed` says that
        // the folder's own files have been reported.
        Node *node;
        size_t next;
        bool listed;
    };
    std::vector<Frame> cursor;

    // Reading ahead: the folders waiting to be read, earliest in the walk's
    // order first, so the folder the walk needs next is always read first.
    struct Pending
    {
        std::vector<uint32_t> key;
        Node *node;
        // Reversed, because std::priority_queue puts the largest element on top. Keys compare
        // lexicographically, so {0, 2} comes out before {1}, which is depth-first order.
        bool operator<(const Pending &other) const { return other.key < key; }
    };
    std::mutex mutex;
    std::condition_variable work;
    std::condition_variable done;
    std::priority_queue<Pending> queue;
    // Folders read but not yet reported. It can pass the limit a little, since several readers may
    // be busy at once and the awaited folder is read regardless.
    int readAhead = 0;
    int readAheadLimit = 0;
    Node *waitedFor = nullptr;
    bool cancelled = false;
    std::vector<std::thread> threads;

    void readFolder(Node &node);
    void readerLoop();
    void reported();
};

void FolderSearch::Shared::readFolder(Node &node)
{
    const vex::ScannedFolder scanned = vex::scanFolder(node.raw, matcher, node.root);
    if (!scanned.ok) {
        // A folder kept from this user is no failure of the search: every
        // tree of a shared machine has some. Anything else ends the walk.
        node.closed = !node.root && (scanned.error == EACCES || scanned.error == EPERM);
        return;
    }
    if (node.root) {
        // No lock is needed: subfolders are queued only after the root has been read, so every
        // later reader finds this set.
        rootDevice = scanned.device;
    } else if (scanned.device != rootDevice) {
        node.otherVolume = true;
        return;
    }
    node.ok = true;
    node.hitPaths.reserve(scanned.files.size());
    node.hitRaws.reserve(scanned.files.size());
    for (const vex::FolderEntry &file : scanned.files) {
        node.hitRaws.append(vex::joinRawPath(node.raw, file.raw));
        node.hitPaths.append(joinShownPath(node.path, file.name));
    }
    node.children.reserve(size_t(scanned.subfolders.size()));
    for (const vex::FolderEntry &sub : scanned.subfolders) {
        QByteArray raw = vex::joinRawPath(node.raw, sub.raw);
        // The device check above cannot tell a bind mount of the same volume; only this list can.
        if (mountPoints.contains(raw))
            continue;
        auto child = std::make_unique<Node>();
        child->raw = std::move(raw);
        child->path = joinShownPath(node.path, sub.name);
        node.children.push_back(std::move(child));
    }
}

void FolderSearch::Shared::readerLoop()
{
    ::pthread_setname_np(::pthread_self(), "kelvaro-read");
    for (;;) {
        Node *node = nullptr;
        {
            std::unique_lock lock(mutex);
            // At the limit a reader still takes the folder the walk is waiting for. Without that
            // exception both sides would wait for each other.
            work.wait(lock, [this] {
                return cancelled
                    || (!queue.empty() && (readAhead < readAheadLimit || queue.top().node == waitedFor));
            });
            if (cancelled)
                return;
            node = queue.top().node;
            queue.pop();
        }
        // Read without the lock, so that other readers and the walk can go on during slow disk
        // access.
        readFolder(*node);
        bool more = false;
        {
            std::lock_guard lock(mutex);
            // The children are queued before `read` is set: once the walk sees the flag, it may go
            // on to wait for one of them.
            for (size_t i = 0; i < node->children.size(); ++i) {
                Node &child = *node->children[i];
                child.key = node->key;
                child.key.push_back(uint32_t(i));
                queue.push({child.key, &child});
            }
            more = !node->children.empty();
            node->key = {};
            ++readAhead;
            // The last access to the node's contents here. From now on the walk may use them and
            // later free the node.
            node->read.store(true, std::memory_order_release);
            if (waitedFor == node) {
                waitedFor = nullptr;
                done.notify_all();
            }
        }
        if (more)
            work.notify_all();
    }
}

void FolderSearch::Shared::reported()
{
    // Called once for each folder the walk has finished waiting for, skipped ones included, to
    // balance the count made in readerLoop. Without threads nothing was counted.
    if (threads.empty())
        return;
    std::lock_guard lock(mutex);
    // Only the step from the limit to one below it can let held-back readers go on, so other calls
    // wake no one.
    if (readAhead-- == readAheadLimit)
        work.notify_all();
}

FolderSearch::FolderSearch() = default;

FolderSearch::~FolderSearch()
{
    cancel();
}

WalkEnd FolderSearch::run(const QByteArray &rawRoot, const QString &pattern)
{
    start(rawRoot, pattern);
    std::optional<WalkEnd> end;
    // The budget is half the range, about 146 years, so in practice one call reaches the end; the
    // loop covers an early return.
    while (!end)
        end = advance(std::numeric_limits<qint64>::max() / 2);
    return *end;
}

void FolderSearch::start(const QByteArray &rawRoot, const QString &pattern)
{
    // A walk still in progress is ended first, since its threads refer to the old Shared.
    cancel();
    m_matcher = vex::WildcardMatcher(pattern);
    m_shared = std::make_unique<Shared>();
    Shared &s = *m_shared;
    s.matcher = m_matcher;
    s.mountPoints = m_mountPoints;
    s.readAheadLimit = m_readAheadLimit;
    s.root = std::make_unique<Node>();
    s.root->raw = rawRoot;
    s.root->path = QFile::decodeName(rawRoot);
    s.root->root = true;
    s.cursor.push_back({s.root.get(), 0, false});
    if (m_readers > 0) {
        // Queued before the threads exist, so no lock is needed.
        s.queue.push({{}, s.root.get()});
        for (int i = 0; i < m_readers; ++i)
            s.threads.emplace_back([&s] { s.readerLoop(); });
    }
}

void FolderSearch::cancel()
{
    if (!m_shared)
        return;
    {
        // Set under the mutex, so a reader cannot miss it between testing its condition and going
        // to sleep.
        std::lock_guard lock(m_shared->mutex);
        m_shared->cancelled = true;
    }
    m_shared->work.notify_all();
    // A reader finishes the folder it is reading first, so this can take as long as one read. The
    // state may be freed only after all have ended.
    for (std::thread &thread : m_shared->threads)
        thread.join();
    m_shared.reset();
}

WalkEnd FolderSearch::finish(WalkEnd end)
{
    // Frees Shared with its nodes and cursor, so callers must return at once and not touch their
    // references again.
    cancel();
    return end;
}

bool FolderSearch::handBack()
{
    if (doEvents)
        doEvents();
    // Asked after doEvents, so that a window closed during it ends the walk before another
    // callback.
    return !(abandoned && abandoned());
}

bool FolderSearch::isRead(Node *node, qint64 deadline)
{
    if (node->read.load(std::memory_order_acquire))
        return true;
    Shared &s = *m_shared;
    // Without threads the folder is read right here, whatever the deadline.
    if (s.threads.empty()) {
        s.readFolder(*node);
        node->read.store(true, std::memory_order_relaxed);
        return true;
    }
    std::unique_lock lock(s.mutex);
    // Tested again under the lock: a reader may have finished since the first look, and its
    // notification would then be missed.
    if (node->read.load(std::memory_order_acquire))
        return true;
    s.waitedFor = node;
    s.work.notify_all(); // it may be held back by the read-ahead limit
    const auto until = Clock::time_point(std::chrono::nanoseconds(deadline));
    // On a timeout waitedFor stays set, so the readers keep putting this folder first until the
    // next advance.
    return s.done.wait_until(lock, until, [node] { return node->read.load(std::memory_order_acquire); });
}

std::optional<WalkEnd> FolderSearch::advance(qint64 budgetNanoseconds)
{
    // No walk was started, or it has already ended.
    if (!m_shared)
        return WalkEnd::Stopped;
    Shared &s = *m_shared;
    const qint64 now = Clock::now().time_since_epoch().count();
    // The sum is capped, so a very large budget cannot overflow into a deadline in the past.
    const qint64 deadline = budgetNanoseconds > std::numeric_limits<qint64>::max() - now
        ? std::numeric_limits<qint64>::max()
        : now + budgetNanoseconds;
    for (int steps = 1;; ++steps) {
        if (s.cursor.empty())
            return finish(WalkEnd::Finished);
        Shared::Frame &frame = s.cursor.back();
        Node *node = frame.node;
        if (!frame.listed) {
            // Nothing in the frame has changed yet, so the next advance resumes at this same
            // folder.
            if (!isRead(node, deadline))
                return std::nullopt;
            s.reported();
            if (!node->ok)
                return finish(WalkEnd::Failed);
            for (qsizetype i = 0; i < node->hitPaths.size(); ++i) {
                if (onHit)
                    onHit(node->hitPaths.at(i), node->hitRaws.at(i));
                if (!handBack())
                    return finish(WalkEnd::Stopped);
            }
            // Reported hits are released at once; only the tree structure is still needed.
            node->hitPaths = {};
            node->hitRaws = {};
            if (onFolder)
                onFolder(node->path);
            if (takeStop && takeStop())
                return finish(WalkEnd::Stopped);
            frame.listed = true;
        } else if (frame.next < node->children.size()) {
            Node *child = node->children[frame.next].get();
            if (!isRead(child, deadline))
                return std::nullopt;
            // Must come before the push_back below, which may move the cursor's storage and leave
            // `frame` dangling.
            ++frame.next;
            if (child->otherVolume || child->closed) {
                // Another volume mounted here without our mount list knowing
                // it, or a folder this user may not read: no subfolder of
                // this walk.
                s.reported();
                continue;
            }
            if (!handBack())
                return finish(WalkEnd::Stopped);
            s.cursor.push_back({child, 0, false});
        } else {
            // Every child has been walked or skipped by now, so no reader holds a pointer into
            // this subtree and its memory can go.
            node->children.clear();
            s.cursor.pop_back();
        }
        // The clock is read only on every 32nd step, to keep small steps cheap.
        if (steps % 32 == 0 && Clock::now().time_since_epoch().count() >= deadline)
            return std::nullopt;
    }
}

int searchReaders()
{
    const unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the number is unknown; that gives 2 readers, and 16
    // cores give 8.
    return int(std::clamp(cores, 2u, 8u));
}

namespace {

// mountinfo writes blanks, tabs, newlines and backslashes of a path as "\ooo".
QByteArray unescapeMountPath(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // Three characters must follow the backslash: "/mnt/my\040disk" becomes "/mnt/my disk", as
        // octal 040 is 32, a blank. Anything that is not octal is kept as it stands.
        if (field.at(i) == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(char(code));
                i += 3;
                continue;
            }
        }
        out.append(field.at(i));
    }
    return out;
}

} // namespace

QSet<QByteArray> currentMountPoints()
{
    QSet<QByteArray> points;
    QFile info(QStringLiteral("/proc/self/mountinfo"));
    if (info.open(QIODevice::ReadOnly)) {
        // "36 35 98:0 /mnt1 /mnt/parent rw ..." — the fifth field is the mount point.
        for (const QByteArray &line : info.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            // Also passes over the empty piece after the last newline.
            if (fields.size() > 4)
                points.insert(unescapeMountPath(fields.at(4)));
        }
    }
    // A second source, which still gives volumes if mountinfo cannot be opened; the set merges the
    // duplicates.
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &volume : volumes)
        points.insert(QFile::encodeName(volume.rootPath()));
    return points;
}

} // namespace kelvaro
