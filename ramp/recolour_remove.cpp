// The two edits of an existing marker: a double-click recolours it through
// the colour dialog, a right press removes it and merges its two stops.
#include "ramp/bar_geometry.h"
#include "ramp/ramplet.h"
#include "toolkit/framework/services.h"

kit::Result TRamplet::LDblClick(int, int nCol, std::int64_t) {
    if (!oInkOver) return kit::NONE;
    Tink* const hovered = oInkOver;
    const BarGeometry g = BarGeometry::Measure(kit::GetClientRect(hWnd), nMargin);
    const bool onLeftEnd = g.nBarLeft - nAux <= nCol && nCol <= g.nBarLeft + nAux;
    // Only the first stop owns the left-end marker: starting a later stop
    // there would split the colour of its boundary in two.  Every other
    // marker stands for the end colour of the stop that it closes.
    const bool leftEnd = onLeftEnd && PosOf(hovered) == 1;
    // The dialog opens on the colour the marker shows; a cancel keeps it.
    kit::Colour c = leftEnd ? hovered->nColorStart : hovered->nColorEnd;
    if (!kit::ChooseColor(c)) return kit::NONE;

    // The dialog runs a message loop of its own; if the stop went meanwhile
    // there is nothing left to recolour.
    const int k = PosOf(hovered);
    if (k == 0) return kit::NONE;
    if (leftEnd) {
        hovered->nColorStart = c;
    } else {
        hovered->nColorEnd = c;
        if (k < int(aInks.size())) aInks[k]->nColorStart = c;
    }
    Relayout();
    return kit::NONE;
}

kit::Result TRamplet::RButtonDown(int nRow, int nCol, std::int64_t) {
    // During a hold the held stop stays the hovered one.
    if (!lCaptured) HoverAt(nRow, nCol);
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
    Relayout();
    return kit::NONE;
}
