// What the fuzz targets do when an invariant breaks: say which, and abort,
// so that libFuzzer keeps the input that did it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/gdi_counts.h"

namespace fuzz {

[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

inline void Check(bool holds, const std::string& what) {
    if (!holds) Fail(what);
}

inline void CheckNoGdiLeft(const GdiCounts& expected, const char* after) {
    const GdiCounts now = GdiCounts::Now();
    if (!(now == expected)) Fail(std::string("GDI objects alive after ") + after + ": " + now.Text() +
                                 " instead of " + expected.Text());
}

}  // namespace fuzz
