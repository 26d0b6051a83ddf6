// A case drawn by the kit: into a kit bitmap through a memory DC, or, with a
// clip region, through a DC on a kit surface limited to that region.
#include "tests/toolkit/gdi/differential/case.h"

#include "draw/gradient_fill.h"
#include "toolkit/base/winconst.h"
#include "toolkit/gdi/api.h"
#include "toolkit/gdi/surface_dc.h"
#include "toolkit/raster/region.h"
#include "toolkit/raster/surface.h"

namespace gdi_diff {
namespace {

// Serves both branches of DrawWithKit, so it may assume nothing about what lies behind dc. Lines
// and round rectangles use the selected pen and brush, while fills are handed the brush directly.
// Only probe answers go into out here; the caller collects the pixels and deletes dc.
void Draw(kit::Handle dc, const Case& c, Outcome& out) {
    const kit::Handle pen = kit::CreatePen(c.penStyle, c.penWidth, kPen);
    const kit::Handle brush = c.hollow ? kit::GetStockObject(kit::HOLLOW_BRUSH) : kit::CreateSolidBrush(kBrush);
    const kit::Handle oldPen = kit::SelectObject(dc, pen);
    const kit::Handle oldBrush = kit::SelectObject(dc, brush);
    switch (c.op) {
        case Case::Line:
            kit::MoveTo(dc, c.a, c.b);
            kit::LineTo(dc, c.c, c.d);
            break;
        case Case::Fill:
            // kit::Rect runs top, left, bottom, right, but a to d hold left, top, right, bottom:
            // 1, 2, 5, 6 becomes Rect{2, 1, 6, 5}.
            kit::FillRect(dc, kit::Rect{double(c.b), double(c.a), double(c.d), double(c.c)}, brush);
            break;
        case Case::RoundRect: kit::RoundRect(dc, c.a, c.b, c.c, c.d, c.e, c.f); break;
        case Case::Pixel:
            kit::FillRect(dc, kit::Rect{double(c.f), double(c.e), c.f + 4.0, c.e + 4.0}, brush);
            // The probes must follow the fill, since they read back the 4 x 4 square whose top
            // left corner is (e, f).
            for (const auto& [x, y] : Probes(c)) out.probes.push_back(kit::GetPixel(dc, x, y));
            break;
        case Case::Gradient:
            draw::Gradient(dc, kit::Rect{double(c.b), double(c.a), double(c.d), double(c.c)}, kPen, kBrush, c.vertical);
            break;
    }
    // The old objects go back first, so that dc no longer holds the pen and brush when they are
    // deleted.
    kit::SelectObject(dc, oldPen);
    kit::SelectObject(dc, oldBrush);
    kit::DeleteObject(pen);
    // The hollow brush is a stock object and not ours to delete.
    if (!c.hollow) kit::DeleteObject(brush);
}

}  // namespace

Outcome DrawWithKit(const Case& c) {
    Outcome out;
    // With a clip this surface is drawn on directly; without one it is replaced by a copy of the
    // bitmap's.
    kit::Surface pixels(c.width, c.height, kPaper);
    if (c.clip.empty()) {
        const kit::Handle dc = kit::CreateCompatibleDC(0);
        const kit::Handle bitmap = kit::CreateCompatibleBitmap(0, c.width, c.height);
        const kit::Handle old = kit::SelectObject(dc, bitmap);
        const kit::Handle paper = kit::CreateSolidBrush(kPaper);
        // A new kit bitmap does not start out in the paper colour, so it is filled before the case
        // is drawn.
        kit::FillRect(dc, kit::Rect{0, 0, double(c.height), double(c.width)}, paper);
        kit::DeleteObject(paper);
        Draw(dc, c, out);
        // Copied while the bitmap still exists, as the surface belongs to it.
        pixels = *kit::BitmapSurface(bitmap);
        kit::SelectObject(dc, old);
        kit::DeleteObject(bitmap);
        kit::DeleteDC(dc);
    } else {
        kit::Region clip;
        for (const Box& b : c.clip) clip.Add(kit::PixelRect{b.left, b.top, b.right, b.bottom});
        // Holes are cut after all boxes are joined, as in DrawWithGdi; a box added later could
        // close a hole again.
        for (const Box& b : c.holes) clip.Subtract(kit::PixelRect{b.left, b.top, b.right, b.bottom});
        const kit::Handle dc = kit::CreateSurfaceDC(&pixels, kit::Point{0, 0}, clip);
        Draw(dc, c, out);
        kit::DeleteDC(dc);
    }
    out.pixels.assign(pixels.Data(), pixels.Data() + std::size_t(c.width) * c.height);
    return out;
}

}  // namespace gdi_diff
