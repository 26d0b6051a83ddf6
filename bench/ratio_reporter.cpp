/*
 * Prints the library's usual console lines, then a table that sets the kit's paint beside its two
 * references at each width. ReportRuns collects times in seconds_ as results arrive, keyed by
 * width and then by benchmark name. Finalize reads that map once the runs are over, so a column
 * can combine benchmarks that were reported separately. The goals are printed for the reader to
 * compare; they do not affect the exit code.
 */
#include "bench/ratio_reporter.h"

#include <cstdio>
#include <ostream>

#include "bench/representative_run.h"

namespace bench {
namespace {

// The paint's goals, as ratios to the two references measured alongside.
constexpr double kMaxOfQPainter = 0.5;
constexpr double kMaxOfFloor = 3.0;
constexpr double kMax2xOf1x = 4.5;  // four times the pixels

}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (!Representative(run)) continue;
        const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        // Widths are keyed as numbers so that 400 sorts before 1000. stoi throws on empty
        // arguments, so each benchmark reported here needs a width.
        seconds_[std::stoi(run.run_name.args)][run.run_name.function_name] = seconds;
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    // Microseconds of one benchmark at this width; "-" when it did not run.
    const auto time = [](const std::map<std::string, double>& times, const char* name) {
        const auto it = times.find(name);
        // Zero stands for a missing time; ratio passes it on and cell prints it as a dash, so a
        // filtered run still gets its table.
        return it == times.end() ? 0.0 : it->second * 1e6;
    };
    const auto cell = [](double value, int width, int decimals) {
        char text[32];
        if (value > 0) std::snprintf(text, sizeof text, "%*.*f", width, decimals, value);
        else std::snprintf(text, sizeof text, "%*s", width, "-");
        return std::string(text);
    };
    const auto ratio = [](double a, double b) { return a > 0 && b > 0 ? a / b : 0.0; };
    // Each heading's length equals the width given to its cell below, such as 16 for the kit's
    // time; change both together.
    out << "\n width  kit paint (us)  QPainter (us)  floor (us)  kit / QPainter  kit / floor"
           "  kit + test Present (us)  kit 2x (us)  2x / 1x\n";
    for (const auto& [width, times] : seconds_) {
        const double kit = time(times, "BM_KitPaint");
        const double qpainter = time(times, "BM_QPainterPaint");
        const double floor = time(times, "BM_MemoryFloor");
        out << cell(width, 6, 0) << cell(kit, 16, 1) << cell(qpainter, 15, 1) << cell(floor, 12, 1)
            << cell(ratio(kit, qpainter), 16, 2) << cell(ratio(kit, floor), 13, 2)
            << cell(time(times, "BM_KitPaintTestPresent"), 25, 1) << cell(time(times, "BM_KitPaint2x"), 13, 1)
            << cell(ratio(time(times, "BM_KitPaint2x"), kit), 9, 2) << "\n";
    }
    char goals[224];
    std::snprintf(goals, sizeof goals,
                  "goals: kit / QPainter at most %.2f, kit / floor at most %.2f"
                  " (floor: one fill and one copy of the editor's pixels), 2x / 1x at most %.2f\n",
                  kMaxOfQPainter, kMaxOfFloor, kMax2xOf1x);
    out << goals;
}

}  // namespace bench
