// The segment array a multi-segment gradient fill paints: consecutive bands,
// each covering a share of the whole extent and ramping between two colours.
#pragma once

#include <vector>

#include "toolkit/base/types.h"

namespace draw {

struct Segment {
    double fraction = 0;      // share of the whole extent, not of what is left
    kit::Colour start = 0;    // colour at the band's near edge
    kit::Colour end = 0;      // colour the band ramps towards at its far edge
    bool operator==(const Segment&) const = default;
};

using SegmentArray = std::vector<Segment>;

}  // namespace draw
