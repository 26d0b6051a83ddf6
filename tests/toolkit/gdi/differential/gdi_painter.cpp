// A case drawn by GDI into a 32-bpp top-down DIB section.
#include "tests/toolkit/gdi/differential/case.h"

#include <windows.h>

#include <vector>

namespace gdi_diff {
namespace {

// A DIB pixel is blue, green, red from the lowest byte up; a COLORREF is
// red, green, blue.
std::uint32_t Swapped(std::uint32_t v) { return ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF); }

// The ramp as the drawing layer defines it: step i fills the positions
// nearEdge + i and nearEdge + i + 1 along the axis and the cross edges as they
// are given, in its colour carried in 8-bit fixed point.
void Gradient(HDC dc, const Case& c) {
    const int nearEdge = c.vertical ? c.b : c.a;
    const int n = (c.vertical ? c.d : c.c) - nearEdge;
    if (n <= 0) return;
    int acc[3], inc[3];
    for (int k = 0; k < 3; ++k) {
        const int fromLevel = (kPen >> 8 * k) & 0xFF, toLevel = (kBrush >> 8 * k) & 0xFF;
        acc[k] = fromLevel * 256;
        inc[k] = (toLevel - fromLevel) * 256 / n;
    }
    for (int i = 0; i < n; ++i) {
        HBRUSH step = CreateSolidBrush(RGB(acc[0] >> 8, acc[1] >> 8, acc[2] >> 8));
        const int a = nearEdge + i, b = nearEdge + i + 2;
        const RECT r = c.vertical ? RECT{c.a, a, c.c, b} : RECT{a, c.b, b, c.d};
        FillRect(dc, &r, step);
        DeleteObject(step);
        for (int k = 0; k < 3; ++k) acc[k] += inc[k];
    }
}

}  // namespace

void ScribbleOnTheHeap() {
    // GDI's regions of every small size, made and deleted, so that the next
    // region GDI makes for itself finds other leftovers in its memory.
    static int shift = 0;
    shift = (shift + 97) % 1000;
    std::vector<HRGN> regions;
    for (int h = 3; h <= 120; ++h) regions.push_back(CreateEllipticRgn(shift, shift, shift + h, shift + h));
    for (HRGN r : regions) DeleteObject(r);
}

Outcome DrawWithGdi(const Case& c) {
    Outcome out;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = c.width;
    info.bmiHeader.biHeight = -c.height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC dc = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!dc || !dib || !bits) return out;
    HGDIOBJ oldBitmap = SelectObject(dc, dib);
    auto* pixels = static_cast<std::uint32_t*>(bits);
    const std::size_t count = std::size_t(c.width) * c.height;
    for (std::size_t i = 0; i < count; ++i) pixels[i] = Swapped(kPaper);

    if (!c.clip.empty()) {
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        for (const Box& b : c.clip) {
            HRGN piece = CreateRectRgn(b.left, b.top, b.right, b.bottom);
            CombineRgn(region, region, piece, RGN_OR);
            DeleteObject(piece);
        }
        for (const Box& b : c.holes) {
            HRGN hole = CreateRectRgn(b.left, b.top, b.right, b.bottom);
            CombineRgn(region, region, hole, RGN_DIFF);
            DeleteObject(hole);
        }
        SelectClipRgn(dc, region);
        DeleteObject(region);
    }

    HPEN pen = CreatePen(c.penStyle, c.penWidth, kPen);
    HBRUSH brush = c.hollow ? static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)) : CreateSolidBrush(kBrush);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    switch (c.op) {
        case Case::Line:
            MoveToEx(dc, c.a, c.b, nullptr);
            LineTo(dc, c.c, c.d);
            break;
        case Case::Fill: {
            const RECT r{c.a, c.b, c.c, c.d};
            FillRect(dc, &r, brush);
            break;
        }
        case Case::RoundRect: RoundRect(dc, c.a, c.b, c.c, c.d, c.e, c.f); break;
        case Case::Pixel: {
            const RECT r{c.e, c.f, c.e + 4, c.f + 4};
            FillRect(dc, &r, brush);
            for (const auto& [x, y] : Probes(c)) out.probes.push_back(GetPixel(dc, x, y));
            break;
        }
        case Case::Gradient: Gradient(dc, c); break;
    }
    GdiFlush();
    out.pixels.resize(count);
    for (std::size_t i = 0; i < count; ++i) out.pixels[i] = Swapped(pixels[i]);

    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldBitmap);
    DeleteObject(pen);
    if (!c.hollow) DeleteObject(brush);
    DeleteObject(dib);
    DeleteDC(dc);
    return out;
}

}  // namespace gdi_diff
