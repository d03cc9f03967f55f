// Keeps the product's include graph in layers: the shared folders below never
// reach the programs above them, folders never include each other in a
// cycle, and no header includes itself through others. The source tree is
// read as it stands, so a stray include fails here before it sets in.

#include <QtTest>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

namespace {

// The product's own folders; tests, benches and fuzz targets may reach anywhere.
const QStringList productFolders = {"platform", "common", "chrome", "main", "color", "search", "utilities"};

// One edge of the include graph. Both paths are relative to the source root and written the same
// way, because the graphs compare files and folders as plain strings.
struct Include
{
    QString file; // relative to the source root
    int line = 0;
    QString header; // relative to the source root
};

// "main/tools/t.h" gives "main/tools"; a file directly in the root gives an empty string.
QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.left(slash);
}

// The texts expected in eachRuleFindsItsFault_data() spell out this format, so a change here has
// to be made there too.
QString evidence(const Include &i)
{
    return QStringLiteral("%1:%2 -> %3").arg(i.file).arg(i.line).arg(i.header);
}

// A quoted include names a header the way the compiler finds it: beside the
// including file first, then from the source root (every target puts the root
// on its include path). Names found in neither place are Qt's, the system's or
// moc's, and no concern of the layers. Includes inside #if count: they are
// edges whenever that branch is compiled.
QString resolve(const QDir &root, const QString &file, const QString &name)
{
    for (const QString &candidate : {folderOf(file) + u'/' + name, name}) {
        // Folding "main/tools/../m.h" into "main/m.h" gives each header one name; otherwise one
        // file could stand as two nodes and hide a cycle.
        const QString clean = QDir::cleanPath(candidate);
        // A cleaned path that still starts with ../ lies outside the source root.
        if (!clean.startsWith(QLatin1String("../")) && QFileInfo(root.filePath(clean)).isFile())
            return clean;
    }
    return {};
}

// Returns the includes that resolve to files under the root, in order of file and line. filesRead
// also names files without such includes, which initTestCase() needs to tell whether a folder was
// read at all.
QList<Include> readIncludes(const QString &rootPath, const QStringList &folders, QStringList *filesRead = nullptr)
{
    // Spaces around the # are allowed. Angle brackets do not match, nor does an include behind //,
    // since the # must come first on its line.
    static const QRegularExpression includeLine(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));
    const QDir root(rootPath);
    QStringList files;
    for (const QString &folder : folders) {
        QDirIterator it(root.filePath(folder), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << root.relativeFilePath(it.next());
    }
    // QDirIterator promises no order. Sorting keeps the fault texts the same on every machine, and
    // the small-tree test compares them word for word.
    files.sort();
    QList<Include> includes;
    for (const QString &file : std::as_const(files)) {
        QFile f(root.filePath(file));
        // Skipping an unreadable file would drop its edges and could let a rule pass, so the run
        // ends here.
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(f.fileName()));
        int lineNo = 0;
        while (!f.atEnd()) {
            ++lineNo;
            const QRegularExpressionMatch m = includeLine.match(QString::fromUtf8(f.readLine()));
            if (!m.hasMatch())
                continue;
            const QString header = resolve(root, file, m.captured(1));
            if (!header.isEmpty())
                includes.append({file, lineNo, header});
        }
    }
    if (filesRead)
        *filesRead = files;
    return includes;
}

// node -> node -> the includes that make that edge
using Graph = QMap<QString, QMap<QString, QList<Include>>>;

// Includes within one folder make no edge, so a folder is never a cycle by itself. Folders that
// include nothing outside themselves appear only as targets, not as outer keys.
Graph folderGraph(const QList<Include> &includes)
{
    Graph g;
    for (const Include &i : includes) {
        const QString from = folderOf(i.file), to = folderOf(i.header);
        if (from != to)
            g[from][to].append(i);
    }
    return g;
}

// Only headers start an edge here, as the rule is about headers reaching themselves. Unlike
// folderGraph(), this keeps an edge from a node to itself, which is how a header including itself
// shows up.
Graph headerGraph(const QList<Include> &includes)
{
    Graph g;
    for (const Include &i : includes)
        if (i.file.endsWith(QLatin1String(".h")))
            g[i.file][i.header].append(i);
    return g;
}

// Tarjan's strongly connected components; each node gets its component's number.
QHash<QString, int> components(const Graph &g)
{
    // index is the order of first visit; low is the smallest index found to be reachable among
    // nodes still on the stack. For a -> b -> a, a gets 0 and b gets 1; b sees a on the stack and
    // lowers its low to 0. Back at a, low equals index, so b and a are popped together as one
    // component.
    QHash<QString, int> index, low, component;
    QStringList stack;
    QSet<QString> onStack;
    int next = 0, count = 0;
    std::function<void(const QString &)> visit = [&](const QString &v) {
        index[v] = low[v] = next++;
        stack.append(v);
        onStack.insert(v);
        // value() gives an empty map for a node without outgoing edges, so such a node ends up as
        // a component of its own.
        for (auto e = g.value(v).cbegin(); e != g.value(v).cend(); ++e) {
            const QString &w = e.key();
            if (!index.contains(w)) {
                visit(w);
                // A node already off the stack belongs to a finished component that cannot lead
                // back to v, so it must not lower v's low.
                low[v] = std::min(low[v], low[w]);
            } else if (onStack.contains(w)) {
                low[v] = std::min(low[v], index[w]);
            }
        }
        // v is the first visited node of its component, and everything above it on the stack
        // belongs to it.
        if (low[v] == index[v]) {
            QString w;
            do {
                w = stack.takeLast();
                onStack.remove(w);
                component[w] = count;
            } while (w != v);
            ++count;
        }
    };
    for (auto it = g.cbegin(); it != g.cend(); ++it)
        if (!index.contains(it.key()))
            visit(it.key());
    return component;
}

// Asked about an existing edge: if both ends share a component, there is a way back and the edge
// lies on a cycle. A node shares a component with itself even without a cycle, so that case looks
// for a direct edge instead. The differing defaults keep missing nodes from matching.
bool inOneCycle(const Graph &g, const QHash<QString, int> &component, const QString &from, const QString &to)
{
    if (from == to)
        return g.value(from).contains(to);
    return component.contains(from) && component.value(from, -1) == component.value(to, -2);
}

// The shortest way from `from` to `to`, one include as evidence for each step.
QStringList wayBetween(const Graph &g, const QString &from, const QString &to)
{
    // A breadth-first search, so the first way found has the fewest steps. cameFrom remembers each
    // node's predecessor and also marks it as visited.
    QHash<QString, QString> cameFrom;
    QStringList queue{from};
    cameFrom.insert(from, QString());
    while (!queue.isEmpty() && !cameFrom.contains(to)) {
        const QString v = queue.takeFirst();
        for (auto e = g.value(v).cbegin(); e != g.value(v).cend(); ++e)
            if (!cameFrom.contains(e.key())) {
                cameFrom.insert(e.key(), v);
                queue.append(e.key());
            }
    }
    QStringList steps;
    // Walks back from the goal, hence the prepending. The result is empty if the goal was never
    // reached or is the start itself.
    for (QString v = to; v != from && cameFrom.contains(v); v = cameFrom.value(v))
        steps.prepend(evidence(g.value(cameFrom.value(v)).value(v).first()));
    return steps;
}

bool under(const QString &folder, const QString &top)
{
    // The slash matters: "common/x" is under "common", but "commonplace" is not.
    return folder == top || folder.startsWith(top + u'/');
}

// Each check answers with one text per fault; nothing means the rule holds.

QStringList reachBeyond(const QList<Include> &includes, const QString &layer, const QStringList &reachable)
{
    QStringList faults;
    for (const Include &i : includes) {
        if (!under(folderOf(i.file), layer))
            continue;
        const QString to = folderOf(i.header);
        // Whatever is not listed counts as a fault, including headers in folders outside the
        // product's own and headers directly in the source root.
        if (std::none_of(reachable.cbegin(), reachable.cend(), [&](const QString &r) { return under(to, r); }))
            faults << evidence(i);
    }
    return faults;
}

// Reports each edge that lies on a cycle, so two folders including each other give two faults and
// a ring of three gives three. Each text names all the includes behind its edge, since the edge
// remains until the last of them is gone.
QStringList folderCycleIncludes(const QList<Include> &includes)
{
    const Graph g = folderGraph(includes);
    const QHash<QString, int> component = components(g);
    QStringList faults;
    for (auto from = g.cbegin(); from != g.cend(); ++from)
        for (auto to = from.value().cbegin(); to != from.value().cend(); ++to) {
            if (!inOneCycle(g, component, from.key(), to.key()))
                continue;
            QStringList edge;
            for (const Include &i : to.value())
                edge << evidence(i);
            // Both ends share a component, so a way back exists. Passing all four texts to one
            // arg() call keeps a % in a path from being taken for a place marker.
            faults << QStringLiteral("%1 -> %2 closes a folder cycle: %3; the way back: %4")
                          .arg(from.key(), to.key(), edge.join(QLatin1String(", ")),
                               wayBetween(g, to.key(), from.key()).join(QLatin1String(", then ")));
        }
    return faults;
}

QStringList headerCycles(const QList<Include> &includes)
{
    const Graph g = headerGraph(includes);
    const QHash<QString, int> component = components(g);
    // One report per component is enough here: every edge of a ring would otherwise tell the same
    // story from another starting point. Separate rings that share a header are one component and
    // give one report too.
    QSet<int> reported;
    QStringList faults;
    for (auto from = g.cbegin(); from != g.cend(); ++from)
        for (auto to = from.value().cbegin(); to != from.value().cend(); ++to) {
            if (!inOneCycle(g, component, from.key(), to.key()) || reported.contains(component.value(from.key())))
                continue;
            reported.insert(component.value(from.key()));
            faults << QStringLiteral("%1, then %2")
                          .arg(evidence(to.value().first()),
                               from.key() == to.key() ? QStringLiteral("round again")
                                                      : wayBetween(g, to.key(), from.key()).join(QLatin1String(", then ")));
        }
    return faults;
}

QByteArray report(const QStringList &faults)
{
    // The leading line break puts the first fault on its own line, below the text QtTest prints
    // before the message.
    return (u'\n' + faults.join(u'\n')).toUtf8();
}

using Files = QMap<QString, QString>; // path -> contents
using Check = std::function<QStringList(const QList<Include> &)>;

} // namespace

// QtTest carries column values as QVariant, so addColumn() and QFETCH need both types declared to
// the meta-object system.
Q_DECLARE_METATYPE(Files)
Q_DECLARE_METATYPE(Check)

class tst_Layering : public QObject
{
    Q_OBJECT

    QList<Include> includes;

private Q_SLOTS:
    // Qt Test runs this first and skips the test functions if it fails, so the rules are not
    // judged on a tree that was not properly read.
    void initTestCase()
    {
        QStringList files;
        includes = readIncludes(QStringLiteral(VEX_SOURCE_DIR), productFolders, &files);
        // A wrong source root would read nothing and let every rule pass.
        for (const QString &folder : productFolders)
            QVERIFY2(std::any_of(files.cbegin(), files.cend(), [&](const QString &f) { return under(folderOf(f), folder); }),
                     qPrintable(QStringLiteral("no source files read under %1/%2").arg(VEX_SOURCE_DIR, folder)));
        // Files may be found while the pattern or resolve() matches nothing; this catches that.
        QVERIFY2(includes.size() > 100, "hardly any project includes were found");
    }

    // platform holds the thin adapters onto the desktop and knows nothing of
    // the program's own settings and files, so it does not include common
    // either; common builds on platform alone. Everything else stands on these.
    void lowerLayerReachesOnlyWhatLiesBelowIt_data()
    {
        QTest::addColumn<QString>("layer");
        QTest::addColumn<QStringList>("reachable");
        // A layer has to be in its own list, because includes within it go through the same test.
        QTest::addRow("platform reaches only platform") << "platform" << QStringList{"platform"};
        QTest::addRow("common reaches only itself and platform") << "common" << QStringList{"common", "platform"};
    }
    void lowerLayerReachesOnlyWhatLiesBelowIt()
    {
        QFETCH(QString, layer);
        QFETCH(QStringList, reachable);
        const QStringList faults = reachBeyond(includes, layer, reachable);
        QVERIFY2(faults.isEmpty(), report(faults));
    }

    void noIncludeTiesFoldersIntoACycle()
    {
        const QStringList faults = folderCycleIncludes(includes);
        QVERIFY2(faults.isEmpty(), report(faults));
    }

    void noHeaderIncludesItselfThroughOthers()
    {
        const QStringList faults = headerCycles(includes);
        QVERIFY2(faults.isEmpty(), report(faults));
    }

    // The rules above pass on a sound tree whether or not they look; these
    // small trees show that each one does find what it guards against.
    void eachRuleFindsItsFault_data()
    {
        QTest::addColumn<Files>("files");
        QTest::addColumn<Check>("check");
        QTest::addColumn<QStringList>("faults");

        // These wrappers give the checks one signature, so a single test function can run every
        // row.
        const Check commonLayer = [](const QList<Include> &i) { return reachBeyond(i, "common", {"common", "platform"}); };
        const Check cycles = [](const QList<Include> &i) { return folderCycleIncludes(i); };
        const Check headers = [](const QList<Include> &i) { return headerCycles(i); };

        QTest::addRow("common including a main header")
            << Files{{"common/c.cpp", "#include <QString>\n  #  include \"main/m.h\"\n"}, {"main/m.h", ""}}
            << commonLayer << QStringList{"common/c.cpp:2 -> main/m.h"};
        QTest::addRow("common including platform and a header beside it")
            << Files{{"common/c.cpp", "#include \"c.h\"\n#include \"platform/p.h\"\n"}, {"common/c.h", ""}, {"platform/p.h", ""}}
            << commonLayer << QStringList{};
        QTest::addRow("an include behind #if still counts")
            << Files{{"common/c.cpp", "#if HAVE_X\n#include \"chrome/x.h\"\n#endif\n"}, {"chrome/x.h", ""}}
            << commonLayer << QStringList{"common/c.cpp:2 -> chrome/x.h"};
        // The two files in main reach the same header, one by its path from the root and one by
        // its path from beside the file; both must land on one edge. Faults come in key order,
        // "main" before "main/tools".
        QTest::addRow("two folders including each other")
            << Files{{"main/a.cpp", "#include \"main/tools/t.h\"\n"}, {"main/b.cpp", "\n#include \"tools/t.h\"\n"},
                     {"main/tools/t.h", ""}, {"main/tools/t.cpp", "#include \"main/m.h\"\n"}, {"main/m.h", ""}}
            << cycles
            << QStringList{"main -> main/tools closes a folder cycle: main/a.cpp:1 -> main/tools/t.h, "
                           "main/b.cpp:2 -> main/tools/t.h; the way back: main/tools/t.cpp:1 -> main/m.h",
                           "main/tools -> main closes a folder cycle: main/tools/t.cpp:1 -> main/m.h; "
                           "the way back: main/a.cpp:1 -> main/tools/t.h"};
        // The ring gives three faults, one for each edge; only the first is compared.
        QTest::addRow("a cycle through three folders")
            << Files{{"color/a.h", "#include \"search/b.h\"\n"}, {"search/b.h", "#include \"utilities/c.h\"\n"},
                     {"utilities/c.h", "#include \"color/a.h\"\n"}}
            << Check([](const QList<Include> &i) { return folderCycleIncludes(i).mid(0, 1); })
            << QStringList{"color -> search closes a folder cycle: color/a.h:1 -> search/b.h; "
                           "the way back: search/b.h:1 -> utilities/c.h, then utilities/c.h:1 -> color/a.h"};
        // A folder and its subfolder are separate nodes, so reaching down without reaching back is
        // no cycle.
        QTest::addRow("folders including each other one way only")
            << Files{{"main/a.cpp", "#include \"main/tools/t.h\"\n"}, {"main/tools/t.h", ""}}
            << cycles << QStringList{};
        QTest::addRow("two headers including each other")
            << Files{{"chrome/a.h", "#include \"chrome/b.h\"\n"}, {"chrome/b.h", "#pragma once\n#include \"a.h\"\n"}}
            << headers << QStringList{"chrome/a.h:1 -> chrome/b.h, then chrome/b.h:2 -> chrome/a.h"};
        QTest::addRow("a header including itself")
            << Files{{"chrome/a.h", "#include \"a.h\"\n"}} << headers << QStringList{"chrome/a.h:1 -> chrome/a.h, then round again"};
    }
    // Writes the row's files to a temporary folder and sends them through the same readIncludes()
    // as the real tree, so reading and resolving are tested along with the rules.
    void eachRuleFindsItsFault()
    {
        QFETCH(Files, files);
        QFETCH(Check, check);
        QFETCH(QStringList, faults);
        QTemporaryDir root;
        QVERIFY2(root.isValid(), qPrintable(root.errorString()));
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            // Opening a file for writing does not create its folder.
            QVERIFY(QDir(root.path()).mkpath(folderOf(it.key())));
            QFile f(root.filePath(it.key()));
            QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(f.errorString()));
            // f closes at the end of each round, so the contents are on disk before the check
            // reads them.
            f.write(it.value().toUtf8());
        }
        // Product folders that a small tree lacks simply yield no files. The comparison covers the
        // number, order and wording of the faults.
        QCOMPARE(check(readIncludes(root.path(), productFolders)), faults);
    }
};

// Needs no display, as only files are read.
QTEST_GUILESS_MAIN(tst_Layering)
#include "tst_layering.moc"
