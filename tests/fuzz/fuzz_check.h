// What the fuzz targets do when an invariant breaks: say which, and abort,
// so that libFuzzer keeps the input that did it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "toolkit/gdi/api.h"
#include "toolkit/gdi/object_kind.h"

namespace fuzz {

[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

inline void Check(bool holds, const std::string& what) {
    if (!holds) Fail(what);
}

// Live GDI objects of every kind.
struct GdiCount {
    int pens = kit::LiveObjects(kit::GdiKind::Pen);
    int brushes = kit::LiveObjects(kit::GdiKind::Brush);
    int bitmaps = kit::LiveObjects(kit::GdiKind::Bitmap);
    int dcs = kit::LiveObjects(kit::GdiKind::DC);

    bool operator==(const GdiCount&) const = default;
    std::string Text() const {
        return "pens " + std::to_string(pens) + ", brushes " + std::to_string(brushes) + ", bitmaps " +
               std::to_string(bitmaps) + ", DCs " + std::to_string(dcs);
    }
};

inline void CheckNoGdiLeft(const GdiCount& expected, const char* after) {
    const GdiCount now;
    if (!(now == expected)) Fail(std::string("GDI objects alive after ") + after + ": " + now.Text() +
                                 " instead of " + expected.Text());
}

}  // namespace fuzz
