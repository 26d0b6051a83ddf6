// The editor's picture: the parent's background, one marker per stop
// boundary in the strip, the gradient bar and its rounded frame, outlined
// in black, or in the host's disabled colour.  Painting reads the model and
// never changes it.
#include <algorithm>
#include <cmath>

#include "draw/device_scale.h"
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

// At a scale other than 1 every length of the picture is a device length
// (DeviceScale), lines are as many device pixels across as a one-pixel
// line scales to, and the gradient is filled over the bar's device
// columns, one colour a column.  At 1 the calls are the 1x picture's own.
void TRamplet::Paint() {
    const kit::DispRecord record = DispBegin();
    const kit::Rect client = kit::GetClientRect(hWnd);
    const kit::Handle dc = hDC;  // the buffer, now that DispBegin has run
    const BarGeometry g = BarGeometry::Measure(client, nMargin);
    const kit::Handle background = (oWnd && oWnd->oBrush) ? oWnd->oBrush->hBrush : 0;
    const draw::DeviceScale d(dc);
    const double right = d(client.right);
    const double margin = d(nMargin);
    const double line = d.Line();

    kit::FillRect(dc, kit::Rect{0, 0, d(client.bottom), right}, background);
    DrawInks(dc);
    if (ShowsFocusCue()) DrawFocusCue(dc);
    draw::GradientFill(dc, d(1) + line, margin + line, d(g.nStripTop) - line, right - margin - line - 1, aGradOut,
                       false);
    // A wide pen is centred on the outline: the box is narrowed as an
    // inside-frame pen narrows it, so the frame stays within its box.
    const double nearInset = std::floor(line / 2), farInset = std::floor((line - 1) / 2);
    draw::RoundBox(dc, margin + nearInset, d(1) + nearInset, right - margin - farInset, d(g.nStripTop) - farInset,
                   d(3), d(3), Outline(), line);
    DispEnd(record);
}

void TRamplet::DrawInks(kit::Handle dc) {
    const BarGeometry g = BarGeometry::Measure(kit::GetClientRect(hWnd), nMargin);
    const draw::DeviceScale d(dc);
    const double s = d(g.nStripTop);
    const double line = d.Line();
    const double aux = d(nAux);
    const double tip = s + d(1), eaves = s + d(5), foot = s + d(14) + (line - 1);
    const kit::Handle pen = kit::CreatePen(kit::PS_SOLID, 1, Outline());
    const kit::Handle displaced = kit::SelectObject(dc, pen);

    // A marker: a pointed roof over a framed box of the boundary's colour.
    // Its lines are `line` one-pixel strokes side by side, the frames as
    // many nested outlines.
    const auto marker = [&](double x, kit::Colour colour) {
        const double c = d.Column(x);
        for (int i = 0; i < line; ++i) {
            kit::MoveTo(dc, c + i, tip);
            kit::LineTo(dc, c + i - aux, eaves);
            kit::MoveTo(dc, c + i, tip);
            kit::LineTo(dc, c + i + aux, eaves);
        }
        for (int i = 0; i < line; ++i)
            draw::WndBox2007(dc, eaves + i, c - (aux - i), foot - i, c + (aux + line - 1 - i), Outline());
        const kit::Handle brush = kit::CreateSolidBrush(colour);
        kit::FillRect(dc, kit::Rect{eaves + line, c - (aux - line), foot - line + 1, c + aux}, brush);
        kit::DeleteObject(brush);
        for (int i = 0; i < line; ++i)
            draw::WndBox2007(dc, eaves + line + i, c - (aux - line - i), foot - line - i, c + (aux - 1 - i),
                             kit::nRGB(200, 200, 200));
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
// the keyboard.  At another scale each dot and gap is a line's width.
void TRamplet::DrawFocusCue(kit::Handle dc) {
    const kit::PixelRect box = MarkerBox(CurrentMarker());
    const draw::DeviceScale d(dc);
    const double line = d.Line();
    // The marker's box in device pixels, as DrawInks draws it.
    const double x = d.Column(box.left + nAux), aux = d(nAux), s = d(box.top - 1);
    const double left = x - aux - 2 * line, right = x + aux + 2 * line;  // both included
    const double top = s + d(1) - line, bottom = s + d(14) + line;
    const kit::Handle brush = kit::CreateSolidBrush(Outline());
    const auto dot = [&](double col, double row) {
        kit::FillRect(dc, kit::Rect{row, col, row + line, col + line}, brush);
    };
    for (double col = left; col <= right; col += 2 * line) {
        dot(col, top);
        dot(col, bottom);
    }
    for (double row = top + 2 * line; row < bottom; row += 2 * line) {
        dot(left, row);
        dot(right, row);
    }
    kit::DeleteObject(brush);
}
