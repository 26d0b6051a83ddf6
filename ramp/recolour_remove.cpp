// The two edits of an existing marker: a double-click recolours it through
// the colour dialog, a right press removes it and merges its two stops.
#include "ramp/bar_geometry.h"
#include "ramp/ramplet.h"
#include "toolkit/framework/services.h"

kit::Result TRamplet::LDblClick(int, int nCol, std::int64_t) {
    if (!oInkOver) return kit::NONE;
    const BarGeometry g = BarGeometry::Measure(kit::GetClientRect(hWnd), nMargin);
    const bool onLeftEnd = g.nBarLeft - nAux <= nCol && nCol <= g.nBarLeft + nAux;
    // Only the first stop owns the left-end marker: starting a later stop
    // there would split the colour of its boundary in two.  Every other
    // marker stands for the end colour of the stop that it closes.
    Recolour(oInkOver, onLeftEnd && PosOf(oInkOver) == 1);
    return kit::NONE;
}

bool TRamplet::Recolour(Tink* ink, bool leftEnd) {
    // The dialog opens on the colour the marker shows; a cancel keeps it.
    kit::Colour c = leftEnd ? ink->nColorStart : ink->nColorEnd;
    switch (kit::ChooseColor(c)) {
        case kit::ColourDialogEnd::WindowGone:
            // The dialog closed with the editor's window; the editor may be
            // gone as well: nothing of it is touched.
            return false;
        case kit::ColourDialogEnd::Cancelled:
            return true;
        case kit::ColourDialogEnd::Chosen:
            break;
    }

    // The dialog runs a message loop of its own; if the stop went meanwhile
    // there is nothing left to recolour.
    const int k = PosOf(ink);
    if (k == 0) return true;
    if (leftEnd) {
        ink->nColorStart = c;
    } else {
        ink->nColorEnd = c;
        if (k < int(aInks.size())) aInks[k]->nColorStart = c;
    }
    Relayout();
    return true;
}

kit::Result TRamplet::RButtonDown(int nRow, int nCol, std::int64_t) {
    // During a hold the held stop stays the hovered one.
    if (!lCaptured) HoverAt(nRow, nCol);
    lShowFocus_ = false;  // as every press does
    if (!IsOver(nRow, nCol) || !oInkOver || !HoveredIsMovable()) return kit::NONE;
    RemoveBoundary(PosOf(oInkOver));
    return kit::NONE;
}

void TRamplet::RemoveBoundary(int k) {
    if (k == 1) {
        // The first stop absorbs the second, silently.
        Tink& first = *aInks[0];
        const Tink& second = *aInks[1];
        first.nPorcentClr += second.nPorcentClr;
        first.nColorEnd = second.nColorEnd;
        aInks.erase(aInks.begin() + 1);
    } else {
        Tink& next = *aInks[k];
        next.nPorcentClr += aInks[k - 1]->nPorcentClr;
        next.nColorStart = aInks[k - 1]->nColorStart;
        aInks.erase(aInks.begin() + (k - 1));
        kit::MsgBeep();
    }
    // The marker on the left of the one gone becomes current.
    nCurrent_ = k - 1;
    // The marker under the pointer is gone, or has moved away from it.
    oInkOver = nullptr;
    lCaptured = false;
    Relayout();
}
