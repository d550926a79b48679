// SPDX-License-Identifier: GPL-3.0-or-later
// Runs every figure of the benchmark and prints one table: each figure of the
// program beside a bare Qt baseline measured in the same run on the same
// machine, each a median of alternating runs, the programs that must start
// cold each in a process of their own.
//
// Start-up is timed from outside the program, on the X display it runs on
// (bench/run.sh starts an Xvfb server): from just before the process is
// started to the first top-level window mapped on the display, and on until
// the process's CPU time stops rising (idle). The program needs no hook for it.
//
//   bench_table <build folder> [runs]
#include "BenchProcess.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

// Every time in this file is in nanoseconds from now(), so durations are written as multiples of
// kMs.
constexpr qint64 kMs = 1000000;
// Caps both the wait for the window and the idle watch, each measured from process start.
constexpr qint64 kStartDeadline = 30000 * kMs;
// Idle: no 5 ms sample with 1 ms of CPU time or more for half a second.
constexpr qint64 kSample = 5 * kMs;
// A 5 ms sample is busy when the CPU time of all threads rose by 1 ms or more over it.
constexpr qint64 kBusyCpu = 1 * kMs;
constexpr qint64 kQuiet = 500 * kMs;
// How long after idle timeStartUp waits for a second busy spell before deciding there is none.
constexpr qint64 kLaterWork = 2000 * kMs;
// QProcess wait limit, three minutes, for both the window benchmarks and the file benchmarks.
constexpr int kWindowRunTimeoutMs = 180000;

// Monotonic, so changes to the wall clock cannot stretch or shrink an interval; tv_sec 2 and
// tv_nsec 5 give 2000000005.
qint64 now()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

using Figures = QHash<QString, QList<double>>;

// The root window of the display, watched for the windows mapped on it.
class Display
{
public:
    // Connects to the display named by the environment and asks for SubstructureNotify on the
    // root, so a MapNotify arrives for each window mapped as its child; the flush sends the
    // request before any process is started.
    bool open()
    {
        m_x = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_x))
            return false;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_x, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_x);
        return true;
    }
    ~Display()
    {
        if (m_x)
            xcb_disconnect(m_x);
    }

    // Discards queued events, so that a window of an earlier run is not taken for the next
    // program's window.
    void drain()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_x))
            free(event);
    }

    // True once a top-level window has been mapped; waits at most `ms`.
    bool topLevelMapped(int ms)
    {
        // The poll result is not checked: whatever events are queued afterwards are read either
        // way.
        pollfd fd{xcb_get_file_descriptor(m_x), POLLIN, 0};
        poll(&fd, 1, ms);
        bool mapped = false;
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_x)) {
            // The mask clears the bit that marks events sent by another client, so those are
            // matched as well.
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                // Only maps reported to the root, that is top-level windows, count; the loop goes
                // on to free every queued event.
                mapped = mapped || map->event == m_root;
            }
            free(event);
        }
        return mapped;
    }

private:
    xcb_connection_t *m_x = nullptr;
    xcb_window_t m_root = 0;
};

// Arguments are converted before fork; argv points into args, which must stay alive until execv.
// argv[0] is used as a path with no PATH search, and it is resolved after the chdir.
pid_t startProcess(const QStringList &command, const QString &folder)
{
    std::vector<QByteArray> args;
    for (const QString &arg : command)
        args.push_back(arg.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const QByteArray dir = folder.toLocal8Bit();

    const pid_t pid = fork();
    if (pid == 0) {
        // In the child, output goes to /dev/null and a failed chdir or execv exits with 126 or
        // 127, which the parent sees only as an early exit.
        const int null = ::open("/dev/null", O_RDWR);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        if (chdir(dir.constData()) != 0)
            _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // -1 when fork fails.
    return pid;
}

// SIGTERM first, then about 3 s of polling every 10 ms, then SIGKILL; either way the child is
// reaped, so no zombie stays behind.
void endProcess(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 300; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// The last moment the process was busy before it stayed quiet for kQuiet,
// watching from `from` on.
qint64 waitUntilIdle(pid_t pid, qint64 from, qint64 start)
{
    // lastBusy starts at `from`, so the quiet half-second is counted from the mapping. With one
    // busy sample at mapped + 120 ms and none after, the loop stops near mapped + 620 ms and
    // returns mapped + 120 ms. The loop also stops at the deadline or when the process is gone.
    qint64 lastBusy = from;
    qint64 cpu = ProcessCpuNanoseconds(pid);
    while (now() - lastBusy < kQuiet && now() - start < kStartDeadline) {
        usleep(kSample / 1000);
        const qint64 used = ProcessCpuNanoseconds(pid);
        if (used < 0)
            break;
        if (used - cpu >= kBusyCpu)
            lastBusy = now();
        cpu = used;
    }
    return lastBusy;
}

// The moment the process gets busy again within `within`, or 0.
qint64 waitForWork(pid_t pid, qint64 within)
{
    // Returns 0 on timeout or when the process is gone; the caller reads 0 as no later work.
    const qint64 until = now() + within;
    qint64 cpu = ProcessCpuNanoseconds(pid);
    while (now() < until) {
        usleep(kSample / 1000);
        const qint64 used = ProcessCpuNanoseconds(pid);
        if (used < 0)
            return 0;
        if (used - cpu >= kBusyCpu)
            return now();
        cpu = used;
    }
    return 0;
}

// One cold start: "mapped" and "idle" in ms from process start, "rss" in MB at idle.
bool timeStartUp(Display &display, const QStringList &command, const QString &folder,
                 const QString &name, Figures &figures)
{
    // Events are drained before the clock is read, and the clock is read before fork, so fork and
    // exec count toward both figures.
    display.drain();
    const qint64 start = now();
    const pid_t pid = startProcess(command, folder);
    if (pid < 0)
        return false;
    qint64 mapped = 0;
    // Each pass waits up to 5 ms for a map and then checks for an early exit, which WNOHANG also
    // reaps; such a start records nothing.
    while (!mapped && now() - start < kStartDeadline) {
        if (display.topLevelMapped(5))
            mapped = now();
        else if (waitpid(pid, nullptr, WNOHANG) == pid)
            return false;
    }
    // No window by the deadline: the process is stopped and nothing is recorded.
    if (!mapped) {
        endProcess(pid);
        return false;
    }
    const qint64 idle = waitUntilIdle(pid, mapped, start);
    // Nanoseconds to milliseconds: 412000000 ns gives 412 ms.
    figures[name + QStringLiteral(" mapped")].append((mapped - start) / 1e6);
    figures[name + QStringLiteral(" idle")].append((idle - start) / 1e6);
    // Taken at idle, while the process and its helpers still run.
    figures[name + QStringLiteral(" rss")].append(TreeResidentMegabytes(pid));
    // Work the program leaves for later (the practice module loaded ahead of
    // the first paper) shows as a second busy spell, timed for the record.
    const qint64 later = waitForWork(pid, kLaterWork);
    // Only starts with a second busy spell add "settled" figures, so those lists can be shorter
    // than the others.
    if (later > 0) {
        const qint64 settled = waitUntilIdle(pid, later, start);
        figures[name + QStringLiteral(" settled")].append((settled - start) / 1e6);
        figures[name + QStringLiteral(" settled rss")].append(TreeResidentMegabytes(pid));
    }
    endProcess(pid);
    return true;
}

// Runs a benchmark program that prints "name value" lines and adds its values
// under "<prefix> <name>".
bool runWindowFigures(const QStringList &command, const QString &prefix, Figures &figures)
{
    // Standard output is read only once the program has finished. A timeout, crash or non-zero
    // exit kills the process, waits for it before the QProcess is destroyed, and adds no values.
    QProcess process;
    process.setProgram(command.first());
    process.setArguments(command.mid(1));
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForFinished(kWindowRunTimeoutMs) ||
        process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished();
        std::fprintf(stderr, "  %s %s failed\n", qPrintable(command.first()),
                     qPrintable(command.mid(1).join(QLatin1Char(' '))));
        return false;
    }
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        // Only lines with exactly two parts are kept: "open 84.5" under prefix "practice" appends
        // 84.5 to "practice open". A value that is not a number appends 0.
        if (parts.size() == 2)
            figures[prefix + QLatin1Char(' ') + QString::fromLatin1(parts[0])].append(
                parts[1].toDouble());
    }
    return true;
}

// The median of each benchmark's repetitions, in microseconds.
QHash<QString, double> runFileFigures(const QString &program, int runs)
{
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    // One repetition per run, interleaved at random so that the benchmarks alternate, with JSON
    // output to parse.
    process.start(program, {QStringLiteral("--benchmark_repetitions=%1").arg(runs),
                            QStringLiteral("--benchmark_enable_random_interleaving=true"),
                            QStringLiteral("--benchmark_format=json")});
    QHash<QString, double> medians;
    // On timeout or a non-zero exit the map is empty, so every f() lookup in main gives 0 and
    // prints "failed".
    if (!process.waitForFinished(kWindowRunTimeoutMs) || process.exitCode() != 0) {
        std::fprintf(stderr, "  %s failed\n", qPrintable(program));
        return medians;
    }
    const QJsonArray results = QJsonDocument::fromJson(process.readAllStandardOutput())
                                   .object()[QLatin1String("benchmarks")]
                                   .toArray();
    Figures times;
    for (const QJsonValue &value : results) {
        const QJsonObject result = value.toObject();
        // Skips the aggregate rows the library adds for repetitions, so the median is computed
        // here like every other figure.
        if (result[QLatin1String("run_type")].toString() != QLatin1String("iteration"))
            continue;
        const QString unit = result[QLatin1String("time_unit")].toString();
        // Scales to microseconds: 2500 ns gives 2.5 µs. "us" and any other unit keep a scale of 1.
        const double scale = unit == QLatin1String("ns")   ? 1e-3
                             : unit == QLatin1String("ms") ? 1e3
                             : unit == QLatin1String("s")  ? 1e6
                                                           : 1;
        // run_name groups the repetitions of one benchmark under a key such as "ReadLargestTable",
        // the name f() looks up.
        times[result[QLatin1String("run_name")].toString()].append(
            result[QLatin1String("real_time")].toDouble() * scale);
    }
    for (auto it = times.constBegin(); it != times.constEnd(); ++it)
        medians.insert(it.key(), Median(it.value()));
    return medians;
}

struct Row
{
    QString figure;
    QString unit;
    double program; // < 0: a baseline shown for the record only
    double baseline;
    // Highest ratio of program to baseline that meets the goal.
    double goal; // 0: no goal
};

QString amount(double value, const QString &unit)
{
    if (value < 0)
        return QStringLiteral("–");
    // Exactly 0, which is what Median gives for a figure with no values and what f() gives for a
    // missing one.
    if (value <= 0)
        return QStringLiteral("failed");
    // 7.345 gives "7.35", 42.31 gives "42.3", and 412.6 gives "413".
    const int decimals = value < 10 ? 2 : value < 100 ? 1 : 0;
    return QString::number(value, 'f', decimals) + QLatin1Char(' ') + unit;
}

void printTable(const QList<Row> &rows, int runs)
{
    // Stays empty where /proc/cpuinfo has no "model name" line.
    QString cpu;
    QFile info(QStringLiteral("/proc/cpuinfo"));
    if (info.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : info.readAll().split('\n')) {
            if (line.startsWith("model name")) {
                cpu = QString::fromLatin1(line.mid(line.indexOf(':') + 1).trimmed());
                break;
            }
        }
    }
    std::printf("\nBenchmark of %s: %ld cores (%s), Qt %s; median of %d alternating runs\n\n",
                qPrintable(QDate::currentDate().toString(Qt::ISODate)),
                sysconf(_SC_NPROCESSORS_ONLN), qPrintable(cpu), qVersion(), runs);
    std::printf("| Figure | This program | Baseline | Ratio | Goal |\n");
    std::printf("|---|---:|---:|---:|---|\n");
    for (const Row &row : rows) {
        QString ratio = QStringLiteral("–");
        QString goal = QStringLiteral("for the record");
        // A ratio is shown only when both sides were measured: 520 against 410 gives "1.27×".
        if (row.program > 0 && row.baseline > 0)
            ratio = QString::number(row.program / row.baseline, 'f', 2) + QStringLiteral("×");
        if (row.goal > 0) {
            // A goal is met only with both figures present: 1.27 ≤ 1.3 prints "≤ 1.3× met", and a
            // failed figure prints MISSED.
            const bool met =
                row.program > 0 && row.baseline > 0 && row.program / row.baseline <= row.goal;
            goal = QStringLiteral("≤ %1× %2")
                       .arg(row.goal)
                       .arg(met ? QStringLiteral("met") : QStringLiteral("MISSED"));
        }
        std::printf("| %s | %s | %s | %s | %s |\n", qPrintable(row.figure),
                    qPrintable(amount(row.program, row.unit)),
                    qPrintable(amount(row.baseline, row.unit)), qPrintable(ratio),
                    qPrintable(goal));
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <build folder> [runs]\n", argv[0]);
        return 2;
    }
    // Made absolute because each started program runs after chdir into the temporary folder, where
    // a relative path would no longer resolve.
    const QDir build(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    // Defaults to 7 runs; a count that is not a number or is below 1 gives 1.
    const int runs = argc > 2 ? qMax(1, atoi(argv[2])) : 7;
    const QString bench = build.filePath(QStringLiteral("bench"));
    const auto in = [&](const QString &name) { return bench + QLatin1Char('/') + name; };

    Display display;
    if (!display.open()) {
        std::fprintf(stderr, "no X display: run bench/run.sh, which starts one\n");
        return 1;
    }

    // The program runs from a folder of its own, which keeps its results and pictures.
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("quorvane"));
    if (!QFile::copy(build.filePath(QStringLiteral("bin/quorvane")), program)) {
        std::fprintf(stderr, "%s/bin/quorvane not found: build it first\n", argv[1]);
        return 1;
    }
    // Sets the owner execute bit on the copy so that execv can run it.
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    const QString module = QStringLiteral("libquorvane_practice.so");
    QFile::copy(build.filePath(QStringLiteral("bin/") + module), folder.filePath(module));

    // The name prefixes its figures: "home" gives "home mapped", "home idle", "home rss" and the
    // "settled" pair.
    struct Start
    {
        QString name;
        QStringList command;
    };
    const QList<Start> starts = {
        {QStringLiteral("home"), {program}},
        {QStringLiteral("window"),
         {in(QStringLiteral("bench_bare_window")), QStringLiteral("--share")}},
        {QStringLiteral("plain"), {in(QStringLiteral("bench_bare_window"))}},
        {QStringLiteral("engine"),
         {in(QStringLiteral("bench_bare_window_webengine")), QStringLiteral("--share")}},
    };
    // bench_windows is given a mode, and its figures are filed under the prefix passed with each
    // command below.
    const QStringList paper = {in(QStringLiteral("bench_windows")), QStringLiteral("paper")};
    const QStringList barePaper = {in(QStringLiteral("bench_windows")),
                                   QStringLiteral("bare-paper")};
    const QStringList mark = {in(QStringLiteral("bench_windows")), QStringLiteral("mark")};

    // One round first, not counted: it fills the page cache and lets the
    // program write its results files for the first time.
    Figures figures;
    // Filled by the warm-up round and never read.
    Figures warmUp;
    std::fprintf(stderr, "warming up\n");
    for (const Start &s : starts)
        timeStartUp(display, s.command, folder.path(), s.name, warmUp);
    runWindowFigures(paper, QStringLiteral("practice"), warmUp);
    runWindowFigures(barePaper, QStringLiteral("view"), warmUp);

    for (int run = 0; run < runs; ++run) {
        std::fprintf(stderr, "run %d of %d\n", run + 1, runs);
        for (qsizetype i = 0; i < starts.size(); ++i) {
            // The order rotates each run: run 0 starts home, window, plain, engine, and run 1
            // starts window, plain, engine, home, so each program starts in each position over
            // every four runs.
            const Start &s = starts[(i + run) % starts.size()];
            if (!timeStartUp(display, s.command, folder.path(), s.name, figures))
                std::fprintf(stderr, "  %s did not start\n", qPrintable(s.name));
        }
        // Alternates which of the two paper runs goes first, so neither always follows the other.
        if (run % 2 == 0) {
            runWindowFigures(paper, QStringLiteral("practice"), figures);
            runWindowFigures(barePaper, QStringLiteral("view"), figures);
        } else {
            runWindowFigures(barePaper, QStringLiteral("view"), figures);
            runWindowFigures(paper, QStringLiteral("practice"), figures);
        }
        runWindowFigures(mark, QStringLiteral("marking"), figures);
    }
    std::fprintf(stderr, "file work\n");
    // A single run of the file benchmarks, with `runs` repetitions of each.
    const QHash<QString, double> files = runFileFigures(in(QStringLiteral("bench_content")), runs);

    // A figure no run produced gives an empty list, so Median gives 0 and the table shows
    // "failed".
    const auto m = [&](const char *name) { return Median(figures.value(QLatin1String(name))); };
    const auto f = [&](const char *name) { return files.value(QLatin1String(name), 0); };
    // The box count printed by the marking benchmark, as a median, named in the marking row's
    // label.
    const QString boxes = QString::number(m("marking boxes"));
    // A baseline of -1 shows a dash and no ratio, and a goal of 0 is shown as "for the record".
    const QList<Row> rows = {
        {QStringLiteral("Start-up: process start to home window mapped; baseline a bare "
                        "frameless window with Qt::AA_ShareOpenGLContexts"),
         QStringLiteral("ms"), m("home mapped"), m("window mapped"), 1.3},
        {QStringLiteral("Start-up: process start to home window mapped and idle; same baseline"),
         QStringLiteral("ms"), m("home idle"), m("window idle"), 1.3},
        {QStringLiteral("Bare frameless window without the attribute, mapped"),
         QStringLiteral("ms"), -1, m("plain mapped"), 0},
        {QStringLiteral("Bare frameless window with the attribute, linking Qt WebEngine, mapped"),
         QStringLiteral("ms"), -1, m("engine mapped"), 0},
        {QStringLiteral("Start-up: process start to the practice windows loaded ahead of the "
                        "first paper, once the home window has been idle for a second"),
         QStringLiteral("ms"), m("home settled"), -1, 0},
        {QStringLiteral("Open a paper: load button to page 1 loaded, first paper of the run, "
                        "practice windows loaded (linked in here, warmed up in the program); "
                        "baseline a fresh process's bare QWebEngineView loading the same archive"),
         QStringLiteral("ms"), m("practice open"), m("view open"), 1.3},
        {QStringLiteral("Page change: Next or Back to the page loaded, median of 30; baseline "
                        "the bare view loading that page's archive"),
         QStringLiteral("ms"), m("practice page"), m("view page"), 1.2},
        {QStringLiteral("Marking a %1-box mock examination paper: animation's end to the marked "
                        "paper shown, files written; baseline writing the same files with "
                        "QSaveFile")
             .arg(boxes),
         QStringLiteral("ms"), m("marking mark"), m("marking save"), 2},
        {QStringLiteral("Resident memory, home window idle; baseline the bare window with the "
                        "attribute"),
         QStringLiteral("MB"), m("home rss"), m("window rss"), 1.3},
        {QStringLiteral("Resident memory, home window with the practice windows loaded"),
         QStringLiteral("MB"), m("home settled rss"), -1, 0},
        {QStringLiteral("Resident memory with a practice window, web engine helpers included; "
                        "baseline the bare QWebEngineView process"),
         QStringLiteral("MB"), m("practice rss"), m("view rss"), 1.2},
        {QStringLiteral("Reading a paper's records from the largest table it is read from; "
                        "baseline reading the file's bytes"),
         QStringLiteral("µs"), f("ReadLargestTable"), f("ReadLargestTableBytes"), 3},
        {QStringLiteral("Rewriting an answers record (50 papers × 60 answers); baseline "
                        "writing the file's bytes with QSaveFile"),
         QStringLiteral("µs"), f("SaveOneAnswersRecord"), f("WriteAnswersBytes"), 3},
    };
    printTable(rows, runs);
    return 0;
}
