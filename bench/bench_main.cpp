// ramplet_bench: the editor's full paint through the kit next to the same
// picture drawn by QPainter and to the memory floor, at each width, followed
// by the kit's ratios to both.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <string_view>

#include "bench/paint_benchmarks.h"
#include "bench/ratio_reporter.h"

namespace {

// The library reads these flags for its own reporter only; ours follows them
// too.  Read before Initialize, which removes the flags it knows.
struct OutputChoice {
    bool formatChosen = false;  // --benchmark_format: the library's reporter, no ratio table
    bool colour = isatty(fileno(stdout)) != 0;
};

OutputChoice ReadOutputChoice(int argc, char** argv) {
    OutputChoice choice;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--benchmark_format")) choice.formatChosen = true;
        if (arg.starts_with("--benchmark_color=")) {
            const std::string_view value = arg.substr(arg.find('=') + 1);
            if (value == "false" || value == "no" || value == "0") choice.colour = false;
            if (value == "true" || value == "yes" || value == "1") choice.colour = true;
        }
    }
    return choice;
}

}  // namespace

int main(int argc, char** argv) {
    const bench::GuiSession gui(argc, argv);  // for QPainter

    const OutputChoice output = ReadOutputChoice(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Registered width by width, so the lines of one width stand together.
    for (const int width : bench::kPaintWidths) {
        bench::RegisterKitPaint(width);
        bench::RegisterQPainterPaint(width);
        bench::RegisterMemoryFloor(width);
    }

    if (output.formatChosen) {
        benchmark::RunSpecifiedBenchmarks();
    } else {
        bench::RatioReporter reporter(output.colour ? benchmark::ConsoleReporter::OO_ColorTabular
                                                    : benchmark::ConsoleReporter::OO_Tabular);
        benchmark::RunSpecifiedBenchmarks(&reporter);
    }
    benchmark::Shutdown();
    return 0;
}
