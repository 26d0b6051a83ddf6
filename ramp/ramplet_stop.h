// One stop as a program embedding the editor sees it: the share of the bar
// it covers and the colours at its two ends.  The editor's own stops carry
// layout and pointer state besides; this is only what a host reads or sets.
#pragma once

#include "toolkit/base/types.h"

struct RampletStop {
    double share;       // fraction of the bar: 1 is the whole bar
    kit::Colour start;  // colour at the stop's left end
    kit::Colour end;    // colour at the stop's right end

    bool operator==(const RampletStop&) const = default;
};
