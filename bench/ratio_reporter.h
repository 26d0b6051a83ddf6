// Console output as usual, followed by one line per editor width with the
// kit's paint time, QPainter's, the memory floor's and the kit's ratio to
// each, with the goals, so a single run answers the question the benchmarks
// are there for.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    // Seconds per paint, by benchmark name, by width.
    std::map<int, std::map<std::string, double>> seconds_;
};

}  // namespace bench
