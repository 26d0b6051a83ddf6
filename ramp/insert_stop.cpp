// A left press in the marker strip starts a hold on the marker under it;
// anywhere else within the bar's reach it splits the stop under the pointer
// there, and the new boundary takes the colour that the bar shows.
#include <algorithm>

#include "draw/device_scale.h"
#include "ramp/bar_geometry.h"
#include "ramp/ramplet.h"
#include "toolkit/base/arith.h"
#include "toolkit/framework/services.h"
#include "toolkit/gdi/api.h"

namespace {

// Gives the control's screen DC back however the press ends.
class ScreenDC {
public:
    explicit ScreenDC(kit::TWindow& window) : window_(window), hDC(window.GetDC()) {}
    ~ScreenDC() { window_.ReleaseDC(); }
    ScreenDC(const ScreenDC&) = delete;
    ScreenDC& operator=(const ScreenDC&) = delete;

private:
    kit::TWindow& window_;

public:
    const kit::Handle hDC;
};

// Unlike std::clamp, defined when lo > hi: hi wins.
double Limit(double value, double lo, double hi) { return std::min(std::max(value, lo), hi); }

// What the bar shows at client column nCol, read where the window's scale
// puts that client point.
kit::Colour ReadBar(kit::Handle hDC, const BarGeometry& g, double nCol) {
    const draw::DeviceScale d(hDC);
    return kit::GetPixel(hDC, d(nCol), d(g.nThird - 3));
}

}  // namespace

kit::Result TRamplet::LButtonDown(int nRow, int nCol, std::int64_t) {
    // During a hold the held stop stays the hovered one.
    if (!lCaptured) HoverAt(nRow, nCol);
    const BarGeometry g = BarGeometry::Measure(kit::GetClientRect(hWnd), nMargin);
    const ScreenDC screen(*this);
    // A press hides the focus cue and makes the marker pressed current.
    lShowFocus_ = false;
    if (oInkOver) {
        lCaptured = true;  // a hold; the press position does not matter
        const int k = PosOf(oInkOver);
        nCurrent_ = MarkerOf(oInkOver, k == 1 && g.nBarLeft - nAux <= nCol && nCol <= g.nBarLeft + nAux);
        // Where Escape puts the boundary back.
        aHeldShares_[0] = oInkOver->nPorcentClr;
        aHeldShares_[1] = k < int(aInks.size()) ? aInks[k]->nPorcentClr : 0;
        return kit::NONE;
    }
    if (!IsOver(nRow, nCol)) return kit::NONE;

    for (std::size_t i = 0; i < aInks.size(); ++i) {
        const Tink& ink = *aInks[i];
        if (!(ink.nColStart <= nCol && nCol <= ink.nColEnd)) continue;
        SplitStop(i, kit::nDiv(nCol - g.nBarLeft, g.nBarWidth), ReadBar(screen.hDC, g, nCol));
        return kit::NONE;
    }
    // Rebuilt and repainted even when the press lay beyond every stop.
    Relayout();
    return kit::NONE;
}

kit::Colour TRamplet::BarColourAt(double nCol) {
    const BarGeometry g = BarGeometry::Measure(kit::GetClientRect(hWnd), nMargin);
    const ScreenDC screen(*this);
    return ReadBar(screen.hDC, g, nCol);
}

void TRamplet::SplitStop(std::size_t i, double f, kit::Colour c) {
    double nPor = 0;  // the bar covered up to the end of stop i
    for (std::size_t j = 0; j <= i; ++j) nPor += aInks[j]->nPorcentClr;
    Tink& ink = *aInks[i];
    const double p = ink.nPorcentClr;
    const bool last = i + 1 == aInks.size();
    const double upTo = last ? 1.0 : nPor;
    // The layout spreads the fractions over two columns fewer than a press's
    // f divides by, so a press just right of a boundary can give an f left
    // of it.  Held inside the stop, the split leaves no negative share.
    f = Limit(f, nPor - p, upTo);
    if (last) {
        // The new last stop keeps the colour of the bar's right end.
        const kit::Colour e = ink.nColorEnd;
        const double rest = Limit(upTo - f, 0, p);
        ink.nPorcentClr = p - rest;
        ink.nColorEnd = c;
        AddInk(rest, c, e);
    } else if (i == 0) {
        const kit::Colour e = aInks[1]->nColorStart;
        ink.nPorcentClr = f;
        ink.nColorEnd = c;
        InsInk(2, p - f, c, e);
    } else {
        const kit::Colour e = aInks[i + 1]->nColorStart;
        const double rest = Limit(upTo - f, 0, p);
        ink.nPorcentClr = p - rest;
        ink.nColorEnd = c;
        InsInk(double(i + 2), rest, c, e);
    }
    // The new boundary closes stop i.
    nCurrent_ = int(i) + 1;
    Relayout();
}
