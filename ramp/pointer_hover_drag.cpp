// Hover, hold and drag: which marker lies under the pointer, which pointer
// shape shows, and moving the boundary that a held marker stands on.
#include <algorithm>
#include <cmath>

#include "ramp/bar_geometry.h"
#include "ramp/ramplet.h"
#include "toolkit/base/arith.h"
#include "toolkit/base/winconst.h"
#include "toolkit/framework/services.h"

namespace {
bool Within(double value, double centre, double reach) { return centre - reach <= value && value <= centre + reach; }
}  // namespace

bool TRamplet::IsOver(double nRow, double nCol) {
    const BarGeometry g = BarGeometry::Measure(kit::GetClientRect(hWnd), nMargin);
    return nRow >= g.nStripTop && g.nBarLeft - nAux <= nCol && nCol <= g.nBarRight + nAux;
}

double TRamplet::GetInkPos() {
    if (!oInkOver) return 0;
    for (std::size_t k = 0; k < aInks.size(); ++k) {
        const Tink& ink = *aInks[k];
        if (ink.nColStart == oInkOver->nColStart && ink.nColEnd == oInkOver->nColEnd) return double(k + 1);
    }
    return 0;
}

// The edits act on the hovered stop object itself: GetInkPos names an
// earlier stop when two zero-width stops share their columns, and a drag,
// recolour or removal of that earlier position would corrupt the list.
int TRamplet::PosOf(const Tink* ink) const {
    if (!ink) return 0;
    for (std::size_t k = 0; k < aInks.size(); ++k)
        if (aInks[k].get() == ink) return int(k + 1);
    return 0;
}

// The last stop has no next stop to trade its share with.  Hovering keeps it
// fixed, but only as long as the bar has the size of the last layout.
bool TRamplet::HoveredIsMovable() const {
    const int pos = PosOf(oInkOver);
    return pos > 0 && oInkOver->lMove && pos < int(aInks.size());
}

kit::Result TRamplet::MouseMove(int nRow, int nCol, std::int64_t) {
    if (lCaptured) {
        // A drag step; the held stop stays the hovered one throughout.
        if (HoveredIsMovable()) {
            const BarGeometry g = BarGeometry::Measure(kit::GetClientRect(hWnd), nMargin);
            // Hundredths of the bar, halves away from zero.  One division of
            // whole numbers keeps an exact half exact.
            MoveBoundary(PosOf(oInkOver), std::round(kit::nDiv(100 * (nCol - g.nBarLeft), g.nBarWidth)) / 100);
        }
    } else {
        HoverAt(nRow, nCol);
    }
    kit::TrackMouseEvent(hWnd, kit::TME_LEAVE);
    return kit::NONE;
}

void TRamplet::MoveBoundary(int k, double f) {
    const BarGeometry g = BarGeometry::Measure(kit::GetClientRect(hWnd), nMargin);
    // The boundary keeps at least one column of the layout, in whole
    // hundredths, from either end: a stop of no width beside an end would
    // put its marker under the fixed end marker, where no hover can find
    // it again.
    const double e = std::ceil(kit::nDiv(100, g.nBarWidth - 2)) / 100;
    Tink& held = *aInks[k - 1];
    Tink& next = *aInks[k];
    const double p = held.nPorcentClr;
    double s = 0;  // the bar covered up to the held stop's end
    for (int i = 0; i < k; ++i) s += aInks[i]->nPorcentClr;
    // The held stop's share when its boundary stands at `at`.
    const auto shareAt = [&](double at) { return k == 1 ? at : p - (s - at); };
    // The boundary also stays between its two neighbouring boundaries,
    // both included: the held stop and the next one share what they
    // covered together, so no share turns negative and no marker passes
    // another.
    const double pair = p + next.nPorcentClr;
    const double least = std::max(0.0, shareAt(e));
    const double most = std::min(pair, shareAt(1 - e));
    // With no room between those limits the boundary stays put.
    if (least <= most) {
        held.nPorcentClr = std::min(std::max(shareAt(f), least), most);
        next.nPorcentClr = pair - held.nPorcentClr;
        Relayout();
    }
}

void TRamplet::HoverAt(int nRow, int nCol) {
    if (!IsOver(nRow, nCol)) {
        kit::CursorArrow();
        oInkOver = nullptr;
        return;
    }
    kit::CursorHand();
    // First match wins: a boundary belongs to the stop that it closes.
    oInkOver = nullptr;
    for (const auto& ink : aInks) {
        if (Within(nCol, ink->nColStart, nAux) || Within(nCol, ink->nColEnd, nAux)) {
            oInkOver = ink.get();
            break;
        }
    }
    // The markers at both ends of the bar are fixed.
    const BarGeometry g = BarGeometry::Measure(kit::GetClientRect(hWnd), nMargin);
    if (oInkOver) oInkOver->lMove = !(Within(nCol, g.nBarLeft, nAux) || Within(nCol, g.nBarRight - 2, nAux));
}

kit::Result TRamplet::LButtonUp(int, int, std::int64_t) {
    lCaptured = false;
    Refresh();
    return kit::NONE;
}

// No mouse capture: once the pointer is gone no release will come.
kit::Result TRamplet::MouseLeave(int, int, std::int64_t) {
    lCaptured = false;
    Refresh();
    return kit::NONE;
}
