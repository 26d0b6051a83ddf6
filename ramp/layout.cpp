// The layout: every stop gets its columns on the bar, and the segment array
// is rebuilt from the stops.
#include "ramp/bar_geometry.h"
#include "ramp/ramplet.h"
#include "toolkit/framework/services.h"

draw::SegmentArray TRamplet::BuildGradientArray() {
    draw::SegmentArray segments;
    const BarGeometry g = BarGeometry::Measure(kit::GetClientRect(hWnd), nMargin);
    const double usable = g.nBarWidth - 2;
    double column = g.nBarLeft;
    for (std::size_t k = 0; k < aInks.size(); ++k) {
        Tink& ink = *aInks[k];
        ink.nColStart = column;
        column += usable * ink.nPorcentClr;
        // The last stop always ends on the bar's right end, whatever the sum.
        ink.nColEnd = (k + 1 == aInks.size()) ? g.nBarRight - 2 : column;
        segments.push_back({ink.nPorcentClr, ink.nColorStart, ink.nColorEnd});
    }
    return segments;
}

void TRamplet::Relayout() {
    aGradOut = BuildGradientArray();
    Refresh();
}
