// Which run of a benchmark its ratios are taken from: with repetitions the
// median, without them the one run.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

inline bool Representative(const benchmark::BenchmarkReporter::Run& run) {
    if (run.error_occurred) return false;
    if (run.run_type == benchmark::BenchmarkReporter::Run::RT_Aggregate) return run.aggregate_name == "median";
    return run.repetitions <= 1;
}

// The benchmark's name and arguments ("BM_HostStart/20"), without what
// Google Benchmark adds for repetitions, aggregates or the clock used.
inline std::string NameWithArguments(const benchmark::BenchmarkReporter::Run& run) {
    const benchmark::BenchmarkName& name = run.run_name;
    return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
}

}  // namespace bench
