#include "draw/framed_boxes.h"

#include <cmath>

#include "toolkit/base/arith.h"
#include "toolkit/base/winconst.h"
#include "toolkit/gdi/api.h"

namespace draw {

void WndBox2007(kit::Handle hDC, double top, double left, double bottom, double right, kit::Colour colour) {
    // Whole pixels first, so that top - 1 is the row above the frame.
    const double t = kit::nInt(top), l = kit::nInt(left), b = kit::nInt(bottom), r = kit::nInt(right);
    const kit::Handle pen = kit::CreatePen(kit::PS_SOLID, 1, colour);
    const kit::Handle previous = kit::SelectObject(hDC, pen);
    // Each line stops short of its end point; the second pair of lines
    // supplies the corners the first pair leaves out.
    kit::MoveTo(hDC, l, b);
    kit::LineTo(hDC, l, t);
    kit::LineTo(hDC, r, t);
    kit::MoveTo(hDC, l, b);
    kit::LineTo(hDC, r, b);
    kit::LineTo(hDC, r, t - 1);
    kit::SelectObject(hDC, previous);
    kit::DeleteObject(pen);
}

bool RoundBox(kit::Handle hDC, double left, double top, double right, double bottom, double ellipseWidth,
              double ellipseHeight, kit::Colour colour, std::optional<double> penWidth) {
    const double width = penWidth ? (std::isnan(*penWidth) ? 0.0 : *penWidth) : 1.0;
    const kit::Handle previousBrush = kit::SelectObject(hDC, kit::GetStockObject(kit::HOLLOW_BRUSH));
    const kit::Handle pen = kit::CreatePen(kit::PS_SOLID, width, colour);
    const kit::Handle previousPen = kit::SelectObject(hDC, pen);
    const bool drawn = kit::RoundRect(hDC, left, top, right, bottom, ellipseWidth, ellipseHeight);
    kit::SelectObject(hDC, previousBrush);
    kit::SelectObject(hDC, previousPen);
    kit::DeleteObject(pen);
    return drawn;
}

}  // namespace draw
