// embed_bench: what editors cost a Qt program that hosts them, on the
// offscreen platform.  A host with twenty editors against a host with one,
// in one run: the time a host program takes from its start to its first
// frame (embed_host, started afresh each time), the same for a window made
// inside a running program, the heap each further editor holds and the most
// it held on the way there, and which editors a repaint of one of them
// paints again.  The ratios and the goals follow the benchmarks' own lines.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "bench/embed/heap_meter.h"
#include "bench/embed/host_window.h"
#include "bench/representative_run.h"

namespace {

constexpr int kMany = 20;
constexpr double kEditorPixelBytes = 400.0 * 70.0 * 4.0;

// Counts the paints the editors' own windows receive.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints[watched];
        return false;
    }
    std::map<QObject*, int> paints;
};

// Construction to first frame, the window and every editor drawn; the heap
// the host holds then, and the most it held on the way.
void FirstFrame(benchmark::State& state, bool plain) {
    const int count = static_cast<int>(state.range(0));
    double held = 0, peak = 0;
    for (auto _ : state) {
        const long long before = heap::InUse();
        heap::ResetPeak();
        auto host = std::make_unique<HostWindow>(count, plain);
        RunUntilIdle();
        held = static_cast<double>(heap::InUse() - before);
        peak = static_cast<double>(heap::Peak() - before);
        state.PauseTiming();
        host.reset();
        RunUntilIdle();
        state.ResumeTiming();
    }
    state.counters["heap_held"] = held;
    state.counters["heap_peak"] = peak;
}
void BM_FirstFrame(benchmark::State& state) { FirstFrame(state, false); }
void BM_PlainWidgets(benchmark::State& state) { FirstFrame(state, true); }

// A host program's start to its first frame: embed_host (beside this
// program) started with `count` editors, timed until it says every editor
// has painted; its exit is not timed.
std::string HostProgram() {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) throw std::runtime_error("cannot find embed_bench's own folder");
    const std::string path(self, static_cast<std::size_t>(n));
    return path.substr(0, path.rfind('/') + 1) + "embed_host";
}

void HostStart(benchmark::State& state, bool plain) {
    const std::string program = HostProgram();
    const std::string count = std::to_string(state.range(0));
    std::string kind = "plain";
    for (auto _ : state) {
        int fds[2];
        if (pipe(fds) != 0) {
            state.SkipWithError("pipe failed");
            return;
        }
        const std::string readyFd = std::to_string(fds[1]);
        char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(count.c_str()),
                        const_cast<char*>(readyFd.c_str()), plain ? kind.data() : nullptr, nullptr};
        pid_t child = 0;
        const int spawned = posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ);
        close(fds[1]);
        char ready = 0;
        const bool painted = spawned == 0 && read(fds[0], &ready, 1) == 1;
        close(fds[0]);
        state.PauseTiming();
        int status = 0;
        if (spawned == 0) waitpid(child, &status, 0);
        state.ResumeTiming();
        if (!painted || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError(("embed_host did not show its first frame: " + program).c_str());
            return;
        }
    }
}
void BM_HostStart(benchmark::State& state) { HostStart(state, false); }
void BM_PlainHostStart(benchmark::State& state) { HostStart(state, true); }

// A change to one editor of twenty: how many editors' windows paint again.
void BM_RepaintOne(benchmark::State& state) {
    HostWindow host(kMany, false);
    RunUntilIdle();
    PaintCounter counter;
    for (RampletWidget* editor : host.editors)
        for (QObject* child : editor->children()) child->installEventFilter(&counter);
    const QList<RampletWidget::Stop> stops[2] = {
        {{0.5, Qt::black, Qt::gray}, {0.5, Qt::gray, Qt::white}},
        {{1.0, Qt::black, Qt::white}},
    };
    int round = 0;
    for (auto _ : state) {
        host.editors[kMany / 2]->setStops(stops[round++ % 2]);
        RunUntilIdle();
    }
    int repainted = 0;
    for (const auto& [window, paints] : counter.paints) repainted += paints > 0 ? 1 : 0;
    state.counters["editors_repainted"] = repainted;
}

// The ratios in one run, the one-editor host as the reference; an editor's
// memory is what it costs beyond a plain widget of its size.
class HostReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (bench::Representative(run)) runs_[bench::NameWithArguments(run)] = run;
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        // Appended, not "/" + ...: GCC 12 at -O3 warns falsely on that (-Wrestrict).
        const std::string many = std::string(1, '/').append(std::to_string(kMany));
        // A filtered run has no ratios to print.
        for (const char* name : {"BM_HostStart", "BM_PlainHostStart", "BM_FirstFrame", "BM_PlainWidgets"})
            if (!runs_.count(name + many) || !runs_.count(std::string(name) + "/1")) return;
        if (!runs_.count("BM_RepaintOne")) return;
        const auto ratio = [&](const std::string& name) {
            return runs_[name + many].GetAdjustedRealTime() / runs_[name + "/1"].GetAdjustedRealTime();
        };
        const auto perEditor = [&](const char* counter) {
            const auto grown = [&](const std::string& name) {
                return runs_[name + many].counters.at(counter).value - runs_[name + "/1"].counters.at(counter).value;
            };
            return (grown("BM_FirstFrame") - grown("BM_PlainWidgets")) / (kMany - 1) / kEditorPixelBytes;
        };
        std::printf("\na host program's start to its first frame, %d editors / 1 editor: %.2f (goal: at most 1.2)\n",
                    kMany, ratio("BM_HostStart"));
        std::printf("the same for %d plain widgets / 1 plain widget, for comparison: %.2f\n", kMany,
                    ratio("BM_PlainHostStart"));
        std::printf("a window made in a running program to its first frame, %d editors / 1 editor: %.2f\n", kMany,
                    ratio("BM_FirstFrame"));
        std::printf("the same for %d plain widgets / 1 plain widget, for comparison: %.2f\n", kMany,
                    ratio("BM_PlainWidgets"));
        std::printf("heap of each editor after the first, beyond a plain widget: held %.2f, peak %.2f pixel buffers"
                    " (goal: peak at most 2)\n",
                    perEditor("heap_held"), perEditor("heap_peak"));
        std::printf("editors repainted when one of %d changes: %.0f (goal: 1)\n", kMany,
                    runs_["BM_RepaintOne"].counters.at("editors_repainted").value);
    }

private:
    std::map<std::string, Run> runs_;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The time is the child's: the iterations are counted by the clock, not by this process's CPU time.
    benchmark::RegisterBenchmark("BM_HostStart", BM_HostStart)
        ->Arg(1)
        ->Arg(kMany)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PlainHostStart", BM_PlainHostStart)
        ->Arg(1)
        ->Arg(kMany)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_FirstFrame", BM_FirstFrame)->Arg(1)->Arg(kMany)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PlainWidgets", BM_PlainWidgets)->Arg(1)->Arg(kMany)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_RepaintOne", BM_RepaintOne)->Unit(benchmark::kMicrosecond);
    HostReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
