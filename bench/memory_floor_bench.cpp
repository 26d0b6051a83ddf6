// The memory floor: the least any paint of the editor must do that ends with
// the picture on a window surface.  One buffer of the editor's size is
// filled with one colour and copied to a second buffer of that size, with
// the plain loop and memcpy a careful programmer would write, no kit code.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "bench/paint_benchmarks.h"

namespace bench {
namespace {

void BM_MemoryFloor(benchmark::State& state) {
    const std::size_t pixels = static_cast<std::size_t>(state.range(0)) * kEditorHeight;
    std::vector<std::uint32_t> buffer(pixels), window(pixels);
    for (auto _ : state) {
        std::uint32_t* p = buffer.data();
        for (std::size_t i = 0; i < pixels; ++i) p[i] = 0xC0C0C0;
        benchmark::ClobberMemory();
        std::memcpy(window.data(), buffer.data(), pixels * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(window.data());
        benchmark::ClobberMemory();
    }
}

}  // namespace

void RegisterMemoryFloor(int width) {
    benchmark::RegisterBenchmark("BM_MemoryFloor", BM_MemoryFloor)->Arg(width)->Unit(benchmark::kMicrosecond);
}

}  // namespace bench
