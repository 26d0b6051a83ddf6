// How many GDI objects of each kind are alive, so that a test can prove a
// paint or a run released everything it created.
#pragma once

#include <ostream>
#include <string>

struct GdiCounts {
    int pens = 0, brushes = 0, bitmaps = 0, dcs = 0;
    static GdiCounts Now();
    bool operator==(const GdiCounts&) const = default;
    std::string Text() const;
};
// How GoogleTest prints them.
void PrintTo(const GdiCounts& counts, std::ostream* os);
