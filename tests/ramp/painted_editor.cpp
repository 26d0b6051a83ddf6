/*
 * Puts the editor on screen inside a shown main window, swaps its stops and copies its pixels
 * back; Open has to run first, since the other methods use the windows it makes.
 */
#include "tests/ramp/painted_editor.h"

#include "toolkit/base/dpi.h"
#include "toolkit/base/winconst.h"

using namespace kit;

void PaintedEditor::Open(Colour background, int dpi) {
    // Set before TWindow::New, so the window is created under these values.
    platform.windowColour = background;
    platform.dpi = dpi;
    main = TWindow::New({.nTop = 0, .nLeft = 0, .nBottom = 599, .nRight = 799, .lPixel = true});
    TheWindowSystem().ShowWindow(main->hWnd, SW_SHOWNORMAL);
    ramp = TRamplet::New();
    Pump();
}

Surface PaintedEditor::Shown() const {
    const int dpi = TheWindowSystem().GetDpiForWindow(ramp->hWnd);
    const PixelRect r = TheWindowSystem().GetWindowRect(ramp->hWnd);
    // Scaled by the window's dpi because the loop below reads single device pixels.
    const int left = ToDevice(r.left, dpi), top = ToDevice(r.top, dpi);
    Surface s(ToDevice(r.Width(), dpi), ToDevice(r.Height(), dpi));
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) s.At(x, y) = Screen(main->hWnd, left + x, top + y);
    return s;
}

void PaintedEditor::SetStops(const std::vector<Stop>& stops) {
    ramp->aInks.clear();
    for (const auto& [fraction, start, end] : stops) ramp->AddInk(fraction, start, end);
    // Laid out once the whole list is in.
    ramp->aGradOut = ramp->BuildGradientArray();
    ramp->Refresh();
    Pump();
}
