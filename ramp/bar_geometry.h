// Where the bar and the marker strip lie in a client rectangle.  Every
// handler and every paint measures afresh; nothing is cached.
#pragma once

#include "toolkit/base/arith.h"
#include "toolkit/base/types.h"

struct BarGeometry {
    double nBarLeft;    // left end of the bar: start column of the first stop
    double nBarRight;   // the last stop ends two columns left of it
    double nBarWidth;   // divisor of every pointer fraction
    double nThird;      // height of the marker strip
    double nStripTop;   // first row of the marker strip

    static BarGeometry Measure(const kit::Rect& client, double nMargin) {
        BarGeometry g{};
        g.nBarLeft = client.left + nMargin;
        g.nBarRight = client.right - nMargin;
        g.nBarWidth = g.nBarRight - g.nBarLeft;
        g.nThird = static_cast<double>(kit::nInt(kit::nDiv(client.bottom, 3)));
        g.nStripTop = client.bottom - g.nThird;
        return g;
    }
};
