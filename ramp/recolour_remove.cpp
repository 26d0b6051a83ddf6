// The two edits of an existing marker: a double-click recolours it through
// the colour dialog, a right press removes it and merges its two stops.
#include "ramp/bar_geometry.h"
#include "ramp/ramplet.h"
#include "toolkit/services.h"

kit::Result TRamplet::LDblClick(int, int nCol, std::int64_t) {
    if (!oInkOver) return kit::NONE;
    Tink* const hovered = oInkOver;
    // Cancel gives the opening colour back, and it is applied all the same.
    const kit::Colour c = kit::ChooseColor(hovered->nColorStart);

    // The dialog runs a message loop of its own; if the stop went meanwhile
    // there is nothing left to recolour.
    const int k = PosOf(hovered);
    if (k == 0) return kit::NONE;
    const BarGeometry g = BarGeometry::Measure(kit::GetClientRect(hWnd), nMargin);
    const bool onLeftEnd = g.nBarLeft - nAux <= nCol && nCol <= g.nBarLeft + nAux;
    // Only the first stop owns the left-end marker: starting a later stop
    // there would split the colour of its boundary in two.
    if (k == 1 && onLeftEnd) {
        hovered->nColorStart = c;
    } else {
        hovered->nColorEnd = c;
        if (k < int(aInks.size())) aInks[k]->nColorStart = c;
    }
    aGradOut = BuildGradientArray();
    Refresh();
    return kit::NONE;
}

kit::Result TRamplet::RButtonDown(int nRow, int nCol, std::int64_t) {
    if (!IsOver(nRow, nCol) || !oInkOver || !HoveredIsMovable()) return kit::NONE;
    const int k = PosOf(oInkOver);
    if (k == 1) {
        // The first stop absorbs the second, silently.
        Tink& first = *aInks[0];
        const Tink& second = *aInks[1];
        first.nPorcentClr += second.nPorcentClr;
        first.nColorEnd = second.nColorEnd;
        aInks.erase(aInks.begin() + 1);
    } else {
        Tink& next = *aInks[k];
        next.nPorcentClr += oInkOver->nPorcentClr;
        next.nColorStart = oInkOver->nColorStart;
        aInks.erase(aInks.begin() + (k - 1));
        kit::MsgBeep();
    }
    // The marker under the pointer is gone, or has moved away from it.
    oInkOver = nullptr;
    lCaptured = false;
    aGradOut = BuildGradientArray();
    Refresh();
    return kit::NONE;
}
