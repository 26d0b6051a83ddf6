// A colour stop: one run of the bar, covering a share of its usable width
// and ramping from a start colour to an end colour.  Plain data; the editor
// lays it out, paints it and edits it directly.
#pragma once

#include "toolkit/base/types.h"

class Tink {
public:
    Tink(double nPorcentClr, kit::Colour nColorStart, kit::Colour nColorEnd)
        : nPorcentClr(nPorcentClr), nColorStart(nColorStart), nColorEnd(nColorEnd) {}

    double nPorcentClr;       // share of the bar as a fraction: 1 is the whole bar
    kit::Colour nColorStart;  // colour at the stop's left end
    kit::Colour nColorEnd;    // colour at the stop's right end
    double nColStart = 0;     // client column of the left end, set by the layout
    double nColEnd = 0;       // client column of the right end, set by the layout
    bool lMove = true;        // whether the stop's marker may be dragged or removed
};
