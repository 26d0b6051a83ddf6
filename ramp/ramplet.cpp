/*
 * Builds the editor control and adds stops to its list. New applies the defaults, seeds one
 * black-to-white stop covering the whole bar, attaches the control to its parent and then derives
 * the segment array. AddInk and InsInk change only the list, so a caller must balance the shares
 * itself and run BuildGradientArray afterwards.
 */
#include "ramp/ramplet.h"

#include "toolkit/base/arith.h"
#include "toolkit/base/winconst.h"
#include "toolkit/framework/services.h"

bool TRamplet::lRegistered = false;

std::unique_ptr<TRamplet> TRamplet::New(const RampletOptions& o) {
    std::unique_ptr<TRamplet> ramp(new TRamplet());
    double top = o.nTop.value_or(10);
    double left = o.nLeft.value_or(10);
    const double width = o.nWidth.value_or(400);
    const double height = o.nHeight.value_or(70);
    kit::TWindow* parent = o.oWnd ? o.oWnd : kit::TWindow::GetWndDefault();
    // Defaults are scaled too: an omitted top becomes 150 pixels here. Width and height stay in
    // pixels.
    if (!o.lPixel.value_or(true)) {
        // A character cell counts as 15 pixels high and 6 wide.
        top *= 15;
        left *= 6;
    }
    ramp->nTop = top;
    ramp->nLeft = left;
    // Edges are inclusive: top 10 and height 70 give bottom 79.
    ramp->nBottom = top + height - 1;
    ramp->nRight = left + width - 1;
    ramp->oWnd = parent;
    ramp->nId = GetNewId();
    ramp->aGradOut.clear();
    ramp->nMargin = 10;
    ramp->lCaptured = false;
    ramp->aInks.clear();
    ramp->nAux = 4;
    ramp->AddInk(1, kit::nRGB(0, 0, 0), kit::nRGB(255, 255, 255));
    ramp->lDrag = false;
    ramp->nStyle = static_cast<std::uint32_t>(kit::nOr({kit::WS_CHILD, kit::WS_VISIBLE, kit::WS_CLIPCHILDREN}));
    ramp->Register();
    if (parent && parent->hWnd) {
        ramp->Create();
        parent->AddControl(ramp.get());
    } else if (parent) {
        parent->DefControl(ramp.get());
    }
    ramp->aGradOut = ramp->BuildGradientArray();
    return ramp;
}

// The pointer stays valid while the list grows, as each stop is allocated separately.
Tink* TRamplet::AddInk(double nPorcentClr, kit::Colour nColorStart, kit::Colour nColorEnd) {
    aInks.push_back(std::make_unique<Tink>(nPorcentClr, nColorStart, nColorEnd));
    return aInks.back().get();
}

Tink* TRamplet::InsInk(double nPos, double nPorcentClr, kit::Colour nColorStart, kit::Colour nColorEnd) {
    // Positions outside 1 .. length + 1 would corrupt the list; clamp them.
    const auto last = static_cast<std::int64_t>(aInks.size()) + 1;
    std::int64_t pos = kit::nInt(nPos);
    // With two stops, 9 becomes 3, which appends.
    if (pos < 1) pos = 1;
    if (pos > last) pos = last;
    auto it = aInks.insert(aInks.begin() + (pos - 1), std::make_unique<Tink>(nPorcentClr, nColorStart, nColorEnd));
    return it->get();
}
