// Fuzzes the drawing primitives alone: gradient fills, box frames, rounded
// frames, lines, fills and block copies with hostile rectangles, segment
// arrays, pen widths and corner sizes, on small bitmaps.
//
// Every operation draws into two device contexts: a memory DC on a bitmap of
// exactly its size, where a stray write lands outside the pixel buffer and
// the address sanitizer catches it, and a DC whose clip is a window (with a
// hole) in a larger canvas of sentinel pixels, where a stray write shows as
// a changed sentinel.  The memory DC's bitmap is now and then swapped for
// another, and the canvas resized under its DC.  After each operation nothing the operation created
// may be alive, and the DC must hold the pen and brush it held before.
// Lines, fills, rounded rectangles, block copies and pixel reads of ordinary
// size on the clipped DC are also drawn by the per-pixel reference
// rasteriser, whose canvas must then equal the kit's.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "draw/framed_boxes.h"
#include "draw/gradient_fill.h"
#include "tests/fuzz/fuzz_bytes.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/reference_raster.h"
#include "toolkit/base/arith.h"
#include "toolkit/base/winconst.h"
#include "toolkit/gdi/api.h"
#include "toolkit/gdi/surface_dc.h"
#include "toolkit/raster/region.h"
#include "toolkit/raster/surface.h"

namespace {

using fuzz::Bytes;
using fuzz::Check;
using kit::Handle;

constexpr kit::Colour kSentinel = 0xA5C3E1;  // no primitive's colour: drawing masks bits 24-31
constexpr int kBorder = 12;                  // sentinel pixels around the clip window

// Win32's stock object numbers.
constexpr int kWhiteBrush = 0, kBlackBrush = 4, kWhitePen = 6, kBlackPen = 7;

struct Canvas {
    int width = 0;
    int height = 0;

    // The memory DC on a bitmap of exactly width x height.
    Handle bitmapDC = 0;
    Handle bitmap = 0;
    Handle oldBitmap = 0;

    // The clipped DC on a sentinel canvas.
    kit::Surface sentinel;
    kit::Region clip;
    kit::Point origin;
    Handle windowDC = 0;

    // What each DC must still hold after every operation.
    Handle pen = 0;
    Handle brush = 0;
};

void Build(Canvas& c, Bytes& in) {
    c.width = static_cast<int>(in.Range(1, 40));
    c.height = static_cast<int>(in.Range(1, 40));

    c.bitmapDC = kit::CreateCompatibleDC(0);
    c.bitmap = kit::CreateCompatibleBitmap(0, c.width, c.height);
    c.oldBitmap = kit::SelectObject(c.bitmapDC, c.bitmap);

    c.sentinel = kit::Surface(c.width + 2 * kBorder, c.height + 2 * kBorder, kSentinel);
    c.clip = kit::Region(kit::PixelRect{kBorder, kBorder, kBorder + c.width, kBorder + c.height});
    if (in.Flag()) {
        const int x = kBorder + static_cast<int>(in.Range(0, c.width));
        const int y = kBorder + static_cast<int>(in.Range(0, c.height));
        c.clip.Subtract(kit::PixelRect{x, y, x + static_cast<int>(in.Range(0, 8)), y + static_cast<int>(in.Range(0, 8))});
    }
    // Device (0, 0) anywhere near the window, so device and surface
    // coordinates differ.
    c.origin = {static_cast<int>(in.Range(-kBorder, 2 * kBorder)), static_cast<int>(in.Range(-kBorder, 2 * kBorder))};
    c.windowDC = kit::CreateSurfaceDC(&c.sentinel, c.origin, c.clip);

    c.pen = kit::CreatePen(kit::PS_SOLID, 1, 0x123456);
    c.brush = kit::CreateSolidBrush(0x654321);
    for (Handle dc : {c.bitmapDC, c.windowDC}) {
        kit::SelectObject(dc, c.pen);
        kit::SelectObject(dc, c.brush);
    }
}

void TearDown(Canvas& c) {
    for (Handle dc : {c.bitmapDC, c.windowDC}) {
        kit::SelectObject(dc, kit::GetStockObject(kBlackPen));
        kit::SelectObject(dc, kit::GetStockObject(kWhiteBrush));
    }
    kit::SelectObject(c.bitmapDC, c.oldBitmap);
    kit::DeleteObject(c.bitmap);
    kit::DeleteDC(c.bitmapDC);
    kit::DeleteDC(c.windowDC);
    kit::DeleteObject(c.pen);
    kit::DeleteObject(c.brush);
}

void CheckAfter(const Canvas& c, const GdiCounts& baseline, const char* op) {
    fuzz::CheckNoGdiLeft(baseline, op);
    for (Handle dc : {c.bitmapDC, c.windowDC}) {
        const Handle pen = kit::SelectObject(dc, kit::GetStockObject(kWhitePen));
        const Handle brush = kit::SelectObject(dc, kit::GetStockObject(kBlackBrush));
        Check(pen == c.pen, std::string(op) + " left another pen selected");
        Check(brush == c.brush, std::string(op) + " left another brush selected");
        kit::SelectObject(dc, c.pen);
        kit::SelectObject(dc, c.brush);
    }
    for (int y = 0; y < c.sentinel.Height(); ++y) {
        for (int x = 0; x < c.sentinel.Width(); ++x) {
            if (!c.clip.Contains(x, y) && c.sentinel.At(x, y) != kSentinel)
                fuzz::Fail(std::string(op) + " wrote outside its clip, at surface pixel (" + std::to_string(x) +
                           ", " + std::to_string(y) + ")");
        }
    }
}

// Puts a bitmap of another size (nothing included) into the memory DC, as
// a DC reused for a new paint buffer gets one; drawing must then keep to it.
void SwapBitmap(Canvas& c, Bytes& in) {
    const Handle bitmap = kit::CreateCompatibleBitmap(0, in.Range(0, 40), in.Range(0, 40));
    Check(bitmap != 0, "no small bitmap");
    Check(kit::SelectObject(c.bitmapDC, bitmap) == c.bitmap, "selecting a bitmap gave another one back");
    Check(kit::DeleteObject(c.bitmap), "the bitmap given back could not be deleted");
    c.bitmap = bitmap;
}

// Resizes the sentinel canvas under the live window DC, as a window's
// surface is resized while a DC of it is held, and says so as the window
// layer does; drawing must follow the new bounds.  New pixels are sentinels
// too.
void ResizeCanvas(Canvas& c, Bytes& in) {
    c.sentinel.Resize(static_cast<int>(in.Range(0, c.width + 3 * kBorder)),
                      static_cast<int>(in.Range(0, c.height + 3 * kBorder)), kSentinel);
    kit::SurfaceResized(c.sentinel);
}

draw::SegmentArray Segments(Bytes& in) {
    draw::SegmentArray segments(in.Range(0, 8));
    for (draw::Segment& s : segments) s = {in.Fraction(), in.U32(), in.U32()};
    return segments;
}

// A brush as a careless caller might pass one: a real one, the hollow
// stock brush, none, or a handle that names nothing or something else.
struct BrushPick {
    Handle handle = 0;
    bool known = true;                // false: what it paints is not worked out here
    std::optional<kit::Colour> fill;  // what it paints
};
BrushPick AnyBrush(Bytes& in, const Canvas& c, std::vector<Handle>& created) {
    switch (in.Byte() % 5) {
        case 0: return {kit::GetStockObject(kit::HOLLOW_BRUSH), true, std::nullopt};
        case 1: return {0, true, std::nullopt};
        case 2: return {in.U32(), false, std::nullopt};
        case 3: return {c.pen, false, std::nullopt};
        default: {
            const kit::Colour colour = in.U32();
            created.push_back(kit::CreateSolidBrush(colour));
            return {created.back(), true, colour & 0xFFFFFF};
        }
    }
}

// Arguments the reference draws in reasonable time.
bool Ordinary(std::initializer_list<std::int64_t> values, std::int64_t limit = 4096) {
    for (std::int64_t v : values)
        if (v < -limit || v > limit) return false;
    return true;
}

// Draws one operation on dc.  With `ref`, the clipped DC's pass, it also
// draws it on the reference canvas when it can and says whether it did.
bool Draw(Handle dc, std::uint8_t op, Bytes& in, const Canvas& c, kit::reference::Canvas* ref) {
    using kit::nInt;
    bool drawn = false;
    const double w = c.width, h = c.height;
    switch (op) {
        case 0: {
            const double top = in.Number(h), left = in.Number(w), bottom = in.Number(h), right = in.Number(w);
            const draw::SegmentArray segments = Segments(in);
            draw::GradientFill(dc, top, left, bottom, right, segments, in.Flag());
            break;
        }
        case 1: {
            const kit::Rect rect{in.Number(h), in.Number(w), in.Number(h), in.Number(w)};
            const kit::Colour from = in.U32(), to = in.U32();
            draw::Gradient(dc, rect, from, to, in.Flag());
            break;
        }
        case 2: {
            const double top = in.Number(h), left = in.Number(w), bottom = in.Number(h), right = in.Number(w);
            draw::WndBox2007(dc, top, left, bottom, right, in.U32());
            break;
        }
        case 3: {
            const double left = in.Number(w), top = in.Number(h), right = in.Number(w), bottom = in.Number(h);
            const double ew = in.Number(8), eh = in.Number(8);
            const kit::Colour colour = in.U32();
            std::optional<double> pen;
            if (in.Flag()) pen = in.Number(4);
            Check(draw::RoundBox(dc, left, top, right, bottom, ew, eh, colour, pen),
                  "RoundBox failed on a valid DC");
            break;
        }
        case 4: {
            const double style = in.Number(2), width = in.Number(4);
            const kit::Colour colour = in.U32();
            const Handle pen = kit::CreatePen(style, width, colour);
            const Handle old = kit::SelectObject(dc, pen);
            std::int64_t x = nInt(in.Number(w)), y = nInt(in.Number(h));
            kit::MoveTo(dc, double(x), double(y));
            drawn = ref && nInt(width) <= 6;
            for (int segments = in.Range(1, 3); segments > 0; --segments) {
                const std::int64_t toX = nInt(in.Number(w)), toY = nInt(in.Number(h));
                kit::LineTo(dc, double(toX), double(toY));
                drawn = drawn && Ordinary({x, y, toX, toY});
                if (drawn) kit::reference::Line(*ref, x, y, toX, toY, nInt(width), colour & 0xFFFFFF);
                x = toX, y = toY;
            }
            kit::SelectObject(dc, old);
            kit::DeleteObject(pen);
            break;
        }
        case 5: {
            std::vector<Handle> created;
            const kit::Rect rect{in.Number(h), in.Number(w), in.Number(h), in.Number(w)};
            const BrushPick brush = AnyBrush(in, c, created);
            kit::FillRect(dc, rect, brush.handle);
            const std::int64_t t = nInt(rect.top), l = nInt(rect.left), b = nInt(rect.bottom), r = nInt(rect.right);
            drawn = ref && brush.known && Ordinary({t, l, b, r});
            if (drawn && brush.fill) kit::reference::FillBox(*ref, l, t, r, b, *brush.fill);
            for (Handle b : created) kit::DeleteObject(b);
            break;
        }
        case 6: {
            std::vector<Handle> created;
            const double penWidth = in.Number(4);
            const kit::Colour colour = in.U32();
            const Handle pen = kit::CreatePen(0, penWidth, colour);
            const Handle oldPen = kit::SelectObject(dc, pen);
            const BrushPick brush = AnyBrush(in, c, created);
            const Handle oldBrush = kit::SelectObject(dc, brush.handle);
            const std::int64_t l = nInt(in.Number(w)), t = nInt(in.Number(h)), r = nInt(in.Number(w)),
                               b = nInt(in.Number(h)), ew = nInt(in.Number(w)), eh = nInt(in.Number(h));
            kit::RoundRect(dc, double(l), double(t), double(r), double(b), double(ew), double(eh));
            if (oldBrush) kit::SelectObject(dc, oldBrush);
            kit::SelectObject(dc, oldPen);
            kit::DeleteObject(pen);
            for (Handle b : created) kit::DeleteObject(b);
            // Corner ellipses are walked pixel by pixel, so only small ones.
            const auto corner = [](std::int64_t e, std::int64_t size) { return std::min(e < 0 ? -e : e, size < 0 ? -size : size); };
            drawn = ref && brush.known && nInt(penWidth) <= 6 && Ordinary({l, t, r, b, ew, eh}) &&
                    corner(ew, r - l) <= 24 && corner(eh, b - t) <= 24;
            // No brush handle leaves the DC's own brush selected.
            const std::optional<kit::Colour> fill = brush.handle ? brush.fill : std::optional<kit::Colour>(0x654321);
            if (drawn)
                kit::reference::RoundRect(*ref, l, t, r, b, ew, eh, 0, nInt(penWidth), colour & 0xFFFFFF, fill);
            break;
        }
        case 7: {
            // From either DC, the same one included (overlapping blocks).
            const bool fromBitmap = in.Flag();
            const Handle src = fromBitmap ? c.bitmapDC : c.windowDC;
            const std::int64_t x = nInt(in.Number(w)), y = nInt(in.Number(h)), bw = nInt(in.Number(w)),
                               bh = nInt(in.Number(h)), sx = nInt(in.Number(w)), sy = nInt(in.Number(h));
            kit::BitBlt(dc, double(x), double(y), double(bw), double(bh), src, double(sx), double(sy));
            drawn = ref && Ordinary({x, y, bw, bh, sx, sy});
            if (drawn && fromBitmap) {
                const kit::Surface& bitmap = *kit::BitmapSurface(c.bitmap);
                const kit::reference::Canvas source{bitmap, {0, 0}, kit::Region(bitmap.Bounds())};
                kit::reference::BitBlt(*ref, x, y, bw, bh, source, sx, sy);
            } else if (drawn) {
                kit::reference::BitBlt(*ref, x, y, bw, bh, *ref, sx, sy);
            }
            break;
        }
        default: {
            const double x = in.Number(w), y = in.Number(h);
            const kit::Colour pixel = kit::GetPixel(dc, x, y);
            Check(pixel == kit::CLR_INVALID || (pixel & 0xFF000000u) == 0, "GetPixel gave bits 24-31");
            if (ref) Check(pixel == kit::reference::GetPixel(*ref, nInt(x), nInt(y)), "GetPixel differs from the reference");
            drawn = ref != nullptr;
            break;
        }
    }
    return drawn;
}

// The clipped DC's canvas must be the reference's.
void CheckAgainstReference(const Canvas& c, const kit::reference::Canvas& ref, const char* op) {
    for (int y = 0; y < c.sentinel.Height(); ++y)
        for (int x = 0; x < c.sentinel.Width(); ++x)
            if (c.sentinel.At(x, y) != ref.pixels.At(x, y))
                fuzz::Fail(std::string(op) + " differs from the reference rasteriser at surface pixel (" +
                           std::to_string(x) + ", " + std::to_string(y) + ")");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    const GdiCounts before = GdiCounts::Now();
    Canvas canvas;
    Build(canvas, in);
    const GdiCounts baseline = GdiCounts::Now();
    kit::reference::Canvas reference{canvas.sentinel, canvas.origin, canvas.clip};

    static const char* const kNames[] = {"GradientFill", "Gradient", "WndBox2007", "RoundBox",    "LineTo",
                                         "FillRect",     "RoundRect", "BitBlt",    "GetPixel", "SelectObject"};
    for (int ops = 0; ops < 64 && !in.Empty(); ++ops) {
        const std::uint8_t op = in.Byte() % 10;
        if (op == 9) {
            const bool swap = in.Flag();
            if (swap) {
                SwapBitmap(canvas, in);
            } else {
                ResizeCanvas(canvas, in);
                reference.pixels = canvas.sentinel;  // the reference draws on the resized canvas too
            }
            CheckAfter(canvas, baseline, swap ? kNames[op] : "resizing the surface under a DC");
            continue;
        }
        // Both DCs get the same operation: the decoding is replayed.
        const std::size_t mark = in.Position();
        Draw(canvas.bitmapDC, op, in, canvas, nullptr);
        in.Rewind(mark);
        const bool drawn = Draw(canvas.windowDC, op, in, canvas, &reference);
        CheckAfter(canvas, baseline, kNames[op]);
        if (drawn) CheckAgainstReference(canvas, reference, kNames[op]);
        reference.pixels = canvas.sentinel;  // what the reference did not draw, taken over
    }

    TearDown(canvas);
    fuzz::CheckNoGdiLeft(before, "the run");
    return 0;
}
