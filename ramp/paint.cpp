// The editor's picture: the parent's background, one marker per stop
// boundary in the strip, the gradient bar and its rounded frame, outlined
// in black, or in the host's disabled colour.  Painting reads the model and
// never changes it.
#include <algorithm>
#include <cmath>

#include "draw/framed_boxes.h"
#include "draw/gradient_fill.h"
#include "ramp/bar_geometry.h"
#include "ramp/ramplet.h"
#include "toolkit/base/winconst.h"
#include "toolkit/framework/services.h"
#include "toolkit/gdi/api.h"

kit::Result TRamplet::Display() {
    BeginPaint();
    Paint();
    EndPaint();
    return 0;
}

// Everything is painted off screen; erasing first would only flicker.
kit::Result TRamplet::EraseBkGnd(kit::Handle) { return 0; }

void TRamplet::Paint() {
    const kit::DispRecord record = DispBegin();
    const kit::Rect client = kit::GetClientRect(hWnd);
    const kit::Handle dc = hDC;  // the buffer, now that DispBegin has run
    const BarGeometry g = BarGeometry::Measure(client, nMargin);
    const kit::Handle background = (oWnd && oWnd->oBrush) ? oWnd->oBrush->hBrush : 0;

    kit::FillRect(dc, client, background);
    DrawInks(dc);
    if (ShowsFocusCue()) DrawFocusCue(dc);
    draw::GradientFill(dc, 2, nMargin + 1, g.nStripTop - 1, client.right - nMargin - 2, aGradOut, false);
    draw::RoundBox(dc, nMargin, 1, client.right - nMargin, g.nStripTop, 3, 3, Outline());
    DispEnd(record);
}

void TRamplet::DrawInks(kit::Handle dc) {
    const BarGeometry g = BarGeometry::Measure(kit::GetClientRect(hWnd), nMargin);
    const double s = g.nStripTop;
    const kit::Handle pen = kit::CreatePen(kit::PS_SOLID, 1, Outline());
    const kit::Handle displaced = kit::SelectObject(dc, pen);

    // A marker: a pointed roof over a framed box of the boundary's colour.
    const auto marker = [&](double x, kit::Colour colour) {
        kit::MoveTo(dc, x, s + 1);
        kit::LineTo(dc, x - nAux, s + 5);
        kit::MoveTo(dc, x, s + 1);
        kit::LineTo(dc, x + nAux, s + 5);
        draw::WndBox2007(dc, s + 5, x - nAux, s + 14, x + nAux, Outline());
        const kit::Handle brush = kit::CreateSolidBrush(colour);
        kit::FillRect(dc, kit::Rect{s + 6, x - (nAux - 1), s + 14, x + nAux}, brush);
        kit::DeleteObject(brush);
        draw::WndBox2007(dc, s + 6, x - (nAux - 1), s + 13, x + (nAux - 1), kit::nRGB(200, 200, 200));
    };
    for (std::size_t k = 0; k < aInks.size(); ++k) {
        const Tink& ink = *aInks[k];
        if (k == 0) marker(ink.nColStart, ink.nColorStart);
        marker(ink.nColEnd, ink.nColorEnd);
    }

    kit::SelectObject(dc, displaced);
    kit::DeleteObject(pen);
}

kit::PixelRect TRamplet::MarkerBox(int nMarker) const {
    const BarGeometry g = BarGeometry::Measure(kit::GetClientRect(hWnd), nMargin);
    const int m = std::clamp(nMarker, 0, MarkerCount() - 1);
    const int x = int(std::trunc(m == 0 ? aInks[0]->nColStart : aInks[std::size_t(m - 1)]->nColEnd));
    const int top = int(g.nStripTop) + 1;
    return {x - int(nAux), top, x + int(nAux) + 1, top + 14};
}

// A dotted rectangle around the current marker, a pixel off its box, one
// pixel on and one off, as the system draws the focus of a control used by
// the keyboard.
void TRamplet::DrawFocusCue(kit::Handle dc) {
    const kit::PixelRect box = MarkerBox(CurrentMarker());
    const double left = box.left - 2, right = box.right + 1;  // both included
    const double top = box.top - 1, bottom = box.bottom;
    const kit::Handle brush = kit::CreateSolidBrush(Outline());
    const auto dot = [&](double col, double row) { kit::FillRect(dc, kit::Rect{row, col, row + 1, col + 1}, brush); };
    for (double col = left; col <= right; col += 2) {
        dot(col, top);
        dot(col, bottom);
    }
    for (double row = top + 2; row < bottom; row += 2) {
        dot(left, row);
        dot(right, row);
    }
    kit::DeleteObject(brush);
}
