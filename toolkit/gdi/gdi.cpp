/*
 * Implements the drawing calls on handles: creating and selecting objects, filling, copying,
 * drawing shapes and reading pixels. A call resolves its handles in the shared ObjectTable and
 * draws through the raster target of the DC it finds. Fills take a detour: a box is first offered
 * to the shared FillBatch, and the DC is looked up if the batch declines. Held fills reach the
 * surface later, so code that touches pixels flushes first to keep results in call order.
 * Selection counts tie objects to DCs: a selected object cannot be freed until it is replaced or
 * its DC is deleted.
 */
#include "toolkit/gdi.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

#include "toolkit/arith.h"
#include "toolkit/winconst.h"
#include "toolkit/gdi/device_context.h"
#include "toolkit/gdi/fill_batch.h"
#include "toolkit/gdi/object_table.h"
#include "toolkit/gdi/window_layer.h"
#include "toolkit/raster/line.h"
#include "toolkit/raster/round_rect.h"

namespace kit {
namespace {

using gdi::DeviceContext;
using gdi::FillBatch;
using gdi::Object;
using gdi::ObjectTable;

// Drawing ignores bits 24-31 of a colour.
constexpr Colour kColourMask = 0x00FFFFFF;

// A bitmap larger than this is refused rather than risking an allocation
// failure (256 MB of pixels).
constexpr std::int64_t kMaxBitmapPixels = std::int64_t{1} << 26;

ObjectTable& Table() { return ObjectTable::Instance(); }

// Every call that reads or writes pixels, other than a fill that joins the
// batched ones, does those first.
void FlushFills() { FillBatch::Instance().Flush(); }

DeviceContext* FindDc(Handle hDC) {
    Object* o = Table().Find(hDC, GdiKind::DC);
    return o ? o->dc.get() : nullptr;
}

// Select and Unselect must stay paired, because Free refuses an object whose count is above zero.
// A handle naming no live object, 0 included, is skipped.
void Unselect(Handle h) {
    if (Object* o = Table().Find(h)) --o->selections;
}

void Select(Handle h) {
    if (Object* o = Table().Find(h)) ++o->selections;
}

// Points the DC at a bitmap's surface and replaces whatever clip it had with the whole surface.
// Selection counts are left to the caller.
void AttachBitmap(DeviceContext& dc, Handle bitmap, Surface* surface) {
    dc.bitmap = bitmap;
    dc.surface = surface;
    // The clip's storage is reused: a memory DC's bitmap is selected in and
    // out again and again.
    Region clip = std::move(dc.clip);
    clip.Clear();
    clip.Add(surface->Bounds());
    dc.SetClip(std::move(clip));
}

Handle CreateDc(DeviceContext data) {
    data.pen = Table().Stock(7);    // BLACK_PEN
    data.brush = Table().Stock(0);  // WHITE_BRUSH
    // The handles are copied out here because data is moved into the new object before they are
    // counted.
    const Handle selected[] = {data.pen, data.brush, data.bitmap};
    Object o;
    o.kind = GdiKind::DC;
    o.dc = std::make_unique<DeviceContext>(std::move(data));
    const Handle h = Table().Create(std::move(o));
    // When the table is full no DC exists, so nothing may be counted as selected; a stray count
    // would make those objects impossible to delete.
    if (h) {
        for (Handle s : selected) Select(s);
    }
    return h;
}

}  // namespace

// --- objects -------------------------------------------------------------

Handle CreatePen(double style, double width, Colour colour) {
    return Table().CreatePen({nInt(style), nInt(width), colour & kColourMask});
}

Handle CreateSolidBrush(Colour colour) { return Table().CreateSolidBrush(colour & kColourMask); }

Handle GetStockObject(int which) { return Table().Stock(which); }

bool DeleteObject(Handle object) { return Table().Free(object); }

Handle SelectObject(Handle hDC, Handle object) {
    DeviceContext* dc = FindDc(hDC);
    Object* o = Table().Find(object);
    if (!dc || !o) return 0;
    Handle* slot = nullptr;
    switch (o->kind) {
        case GdiKind::Pen: slot = &dc->pen; break;
        case GdiKind::Brush: slot = &dc->brush; break;
        case GdiKind::Bitmap:
            // A bitmap lives in one memory DC at a time; the stock bitmap is
            // shared by all of them.
            if (!dc->memory) return 0;
            // The count does not say which DC holds the bitmap, so reselecting the one this DC
            // already has is let through by comparing handles.
            if (object != dc->bitmap && !o->stock && o->selections > 0) return 0;
            slot = &dc->bitmap;
            break;
        case GdiKind::DC: return 0;
    }
    const Handle previous = *slot;
    // Reselecting the current object stops here; for a bitmap, going on would run AttachBitmap and
    // reset the clip.
    if (previous == object) return previous;
    Unselect(previous);
    Select(object);
    *slot = object;
    if (o->kind == GdiKind::Bitmap) AttachBitmap(*dc, object, o->bitmap.get());
    return previous;
}

Handle CreateCompatibleDC(Handle) {
    DeviceContext data;
    data.memory = true;
    Object* stock = Table().Find(Table().StockBitmap());
    // A new memory DC starts on the shared 1 by 1 stock bitmap, so it has a surface and a
    // one-pixel clip until another bitmap is selected.
    AttachBitmap(data, Table().StockBitmap(), stock->bitmap.get());
    return CreateDc(std::move(data));
}

namespace {
Handle CreateBitmap(double width, double height, bool cleared) {
    // Negative sizes become 0. The 64-bit type matters for the product below, since two large int
    // sizes would overflow an int.
    const std::int64_t w = std::max(nInt(width), 0);
    const std::int64_t h = std::max(nInt(height), 0);
    // The limit itself is allowed: 8192 by 8192 is exactly 2^26 pixels and passes, while 8193 by
    // 8192 returns 0.
    if (w * h > kMaxBitmapPixels) return 0;
    Object o;
    o.kind = GdiKind::Bitmap;
    o.bitmap = cleared ? std::make_unique<Surface>(static_cast<int>(w), static_cast<int>(h))
                       : std::make_unique<Surface>(static_cast<int>(w), static_cast<int>(h), Surface::Uninitialised{});
    return Table().Create(std::move(o));
}
}  // namespace

Handle CreateCompatibleBitmap(Handle, double width, double height) { return CreateBitmap(width, height, true); }

Handle CreateUninitialisedBitmap(double width, double height) { return CreateBitmap(width, height, false); }

bool DeleteDC(Handle hDC) {
    // Held fills may be meant for this DC, so they are done while it and its surface still exist.
    FlushFills();
    DeviceContext* dc = FindDc(hDC);
    if (!dc) return false;
    Unselect(dc->pen);
    Unselect(dc->brush);
    Unselect(dc->bitmap);
    // The true argument lets Free accept a DC; DeleteObject leaves it false and so refuses DC
    // handles.
    return Table().Free(hDC, true);
}

// Works in the destination's device coordinates: each source clip piece is shifted into them, cut
// to each destination piece and to the requested block, then copied row by row. An empty block or
// a DC without a surface counts as success but does not mark the DC as drawn on.
bool BitBlt(Handle dst, double x, double y, double w, double h, Handle src, double srcX, double srcY) {
    FlushFills();
    DeviceContext* to = FindDc(dst);
    const DeviceContext* from = FindDc(src);
    if (!to || !from) return false;
    const std::int64_t dx = nInt(x), dy = nInt(y), sx = nInt(srcX), sy = nInt(srcY);
    const std::int64_t width = nInt(w), height = nInt(h);
    if (width <= 0 || height <= 0) return true;
    if (!to->surface || !from->surface) return true;
    to->drawn = true;

    const raster::Target target = gdi::DrawTarget(*to);
    const raster::Target source = gdi::DrawTarget(*from);
    const raster::Box block{dx, dy, dx + width, dy + height};
    // Copying to x = 10 from x = 3 gives shiftX = -7, so destination column 12 reads source column
    // 5.
    const std::int64_t shiftX = sx - dx;  // source device = destination device + shift
    const std::int64_t shiftY = sy - dy;

    // Copying within one surface reads a snapshot, so overlapping blocks
    // copy as if through a buffer.
    std::optional<Surface> snapshot;
    // Surfaces are compared, not handles, so two DCs drawing on one surface also get the snapshot.
    if (target.surface == source.surface && target.surface) snapshot = *source.surface;
    const Surface& read = snapshot ? *snapshot : *source.surface;

    raster::ForEachClipBox(source, [&](const raster::Box& s) {
        // The shift is subtracted to go from source to destination: with shiftX = -7, source
        // columns 0..19 become destination columns 7..26. Pixels outside the source's clip are
        // therefore never read, and their destination pixels stay as they were.
        const raster::Box readable{s.left - shiftX, s.top - shiftY, s.right - shiftX, s.bottom - shiftY};
        raster::ForEachClipBox(target, [&](const raster::Box& d) {
            const raster::Box part = d.Intersect(readable).Intersect(block);
            if (part.Empty()) return;
            for (std::int64_t row = part.top; row < part.bottom; ++row) {
                const Colour* in = read.Address(part.left + shiftX + source.originX, row + shiftY + source.originY);
                Colour* out = target.surface->Address(part.left + target.originX, row + target.originY);
                std::copy(in, in + (part.right - part.left), out);
            }
        });
    });
    return true;
}

int LiveObjects(GdiKind kind) { return Table().Live(kind); }

// --- drawing -------------------------------------------------------------

bool MoveTo(Handle hDC, double x, double y) {
    // No flush is needed, since only the stored position changes and no pixel is touched.
    DeviceContext* dc = FindDc(hDC);
    if (!dc) return false;
    dc->position = {nInt(x), nInt(y)};
    return true;
}

bool LineTo(Handle hDC, double x, double y) {
    FlushFills();
    DeviceContext* dc = FindDc(hDC);
    if (!dc) return false;
    const Point end{nInt(x), nInt(y)};
    if (const Object* pen = Table().Find(dc->pen, GdiKind::Pen)) {
        // Every pen style draws solid; the inside-frame one matters to rounded rectangles only.
        dc->drawn = true;
        raster::DrawLine(gdi::DrawTarget(*dc), dc->position.x, dc->position.y, end.x, end.y, pen->pen.width,
                         pen->pen.colour);
    }
    // The position moves on even when no pen was found, so the next line starts where the caller
    // expects.
    dc->position = end;
    return true;
}

namespace {

// Edges given the wrong way round fill the run between them moved on by
// one: columns right + 1 .. left, and rows alike.
raster::Box Ordered(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    // Edges 10 and 5 become 6 and 11, which fills columns 6..10. The pair holds copies of both
    // values, so assigning one edge cannot spoil the other. Equal edges are left alone and give an
    // empty box.
    if (right < left) std::tie(left, right) = std::pair(right + 1, left + 1);
    if (bottom < top) std::tie(top, bottom) = std::pair(bottom + 1, top + 1);
    return {left, top, right, bottom};
}

raster::Box BoxOf(const Rect& rect) {
    return Ordered(nInt(rect.left), nInt(rect.top), nInt(rect.right), nInt(rect.bottom));
}

// A fill through a clip of several pieces; out of line so that the common
// case needs no saved registers.
[[gnu::noinline]] void FillBoxPieces(const DeviceContext& dc, const raster::Box& box, Colour colour) {
    // This fill writes at once, so earlier held fills must land first or they would later paint
    // over it.
    FlushFills();
    raster::FillBox(gdi::DrawTarget(dc), box, colour);
}

// A fill that is not batched, after the batched ones.
[[gnu::noinline]] void FillRowsNow(Colour* row, std::ptrdiff_t stride, std::ptrdiff_t width, std::ptrdiff_t rows,
                                   Colour colour) {
    FlushFills();
    raster::FillRows(row, stride, width, rows, colour);
}

// A box that does not join the batched fills: the DC is looked up.
[[gnu::noinline]] void FillBoxOnDc(Handle hDC, std::int64_t left, std::int64_t top, std::int64_t right,
                                   std::int64_t bottom, Handle brush) {
    ObjectTable& table = Table();
    Object* d = table.Find(hDC, GdiKind::DC);
    const Object* b = table.Find(brush, GdiKind::Brush);
    if (!d || !b || b->brush.hollow) return;
    DeviceContext& dc = *d->dc;
    // Marked before clipping, and before a batch is opened, so later fills joining that batch need
    // not touch the DC.
    dc.drawn = true;
    const Colour colour = b->brush.colour;
    const raster::Box box{left, top, right, bottom};
    const raster::Box* drawable = dc.DrawBox();
    if (!drawable) return FillBoxPieces(dc, box, colour);
    // One clip rectangle: intersect and fill.
    const raster::Box part = box.Intersect(*drawable);
    if (part.Empty()) return;
    // Opening a batch skips the FlushFills call that both immediate paths make.
    if (FillBatch::Batches(dc.memory, part)) return FillBatch::Instance().Open(hDC, dc, box, part, colour);
    return FillRowsNow(dc.surface->Address(part.left + dc.origin.x, part.top + dc.origin.y), dc.surface->Width(),
                       part.right - part.left, part.bottom - part.top, colour);
}

// A box filled with a brush, inlined into each entry.  A box that joins the
// batched fills needs only its brush looked up, on a path that saves no
// registers.
[[gnu::always_inline]] inline void FillBoxWithBrush(Handle hDC, const raster::Box& box, Handle brush) {
    FillBatch& batch = FillBatch::Instance();
    // Joins is asked with the handle alone, so a joining fill never looks up its DC. When it
    // declines, FillBoxOnDc does the full lookup of DC and brush.
    if (!batch.Joins(hDC, box)) return FillBoxOnDc(hDC, box.left, box.top, box.right, box.bottom, brush);
    const Object* b = Table().Find(brush, GdiKind::Brush);
    // Add receives no rows, so it may only follow a Joins call that accepted this same box. A dead
    // or hollow brush adds nothing.
    if (b && !b->brush.hollow) batch.Add(box.left, box.right, b->brush.colour);
}

}  // namespace

void FillRect(Handle hDC, const Rect& rect, Handle brush) { FillBoxWithBrush(hDC, BoxOf(rect), brush); }

namespace {
[[gnu::noinline]] void FillSwappedBox(Handle hDC, std::int64_t left, std::int64_t top, std::int64_t right,
                                      std::int64_t bottom, Handle brush) {
    FillBoxWithBrush(hDC, Ordered(left, top, right, bottom), brush);
}
}  // namespace

void FillBox(Handle hDC, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom, Handle brush) {
    // Only a box reversed on some axis pays for reordering; FillSwappedBox then sends it down the
    // same path as the others. The edges are already whole numbers, so unlike FillRect nothing is
    // rounded.
    if (right < left || bottom < top) [[unlikely]]
        return FillSwappedBox(hDC, left, top, right, bottom, brush);
    FillBoxWithBrush(hDC, {left, top, right, bottom}, brush);
}

bool RoundRect(Handle hDC, double left, double top, double right, double bottom, double ellipseWidth,
               double ellipseHeight) {
    FlushFills();
    DeviceContext* dc = FindDc(hDC);
    if (!dc) return false;
    const Object* pen = Table().Find(dc->pen, GdiKind::Pen);
    const Object* brush = Table().Find(dc->brush, GdiKind::Brush);
    // Unlike LineTo, which still succeeds without a pen, this fails if either object is gone.
    if (!pen || !brush) return false;
    dc->drawn = true;
    std::optional<Colour> fill;
    if (!brush->brush.hollow) fill = brush->brush.colour;
    raster::DrawRoundRect(gdi::DrawTarget(*dc), nInt(left), nInt(top), nInt(right), nInt(bottom), nInt(ellipseWidth),
                          nInt(ellipseHeight), pen->pen.width, pen->pen.style == PS_INSIDEFRAME, pen->pen.colour, fill);
    return true;
}

Colour GetPixel(Handle hDC, double x, double y) {
    // A held fill may cover the pixel being read, so it has to reach the surface first.
    FlushFills();
    const DeviceContext* dc = FindDc(hDC);
    if (!dc) return CLR_INVALID;
    const raster::Target t = gdi::DrawTarget(*dc);
    const std::int64_t px = nInt(x), py = nInt(y);
    if (!raster::Visible(t, px, py)) return CLR_INVALID;
    return t.Get(px, py);
}

Point GetCurrentPosition(Handle hDC) {
    const DeviceContext* dc = FindDc(hDC);
    return dc ? dc->position : Point{};
}

PixelRect GetClipBox(Handle hDC) {
    const DeviceContext* dc = FindDc(hDC);
    if (!dc) return {};
    const raster::Box b = raster::ClipBounds(gdi::DrawTarget(*dc));
    // An empty clip gives the same default rectangle as a dead handle.
    if (b.Empty()) return {};
    return {PixelRect::Clamp(b.left), PixelRect::Clamp(b.top), PixelRect::Clamp(b.right), PixelRect::Clamp(b.bottom)};
}

// --- for the window layer ------------------------------------------------

Handle CreateSurfaceDC(Surface* surface, Point origin, const Region& clip) {
    if (!surface) return 0;
    DeviceContext data;
    data.surface = surface;
    data.origin = origin;
    // The clip is passed on as given, in surface pixels, while the origin is kept apart for
    // converting device coordinates.
    data.SetClip(clip);
    return CreateDc(std::move(data));
}

void SurfaceResized(const Surface& surface) {
    // Held fills are done before the DCs take their new draw boxes.
    FlushFills();
    Table().ForEachLive([&](Object& o) {
        // The walk also visits pens, brushes and bitmaps, which have no dc, so the kind must be
        // tested first. Surfaces match by address.
        if (o.kind == GdiKind::DC && o.dc->surface == &surface) o.dc->TakeDrawBox();
    });
}

// Needs no flush: a fill that joins a batch does not set the flag itself, but FillBoxOnDc set it
// when opening that batch.
bool HasDrawn(Handle hDC) {
    const DeviceContext* dc = FindDc(hDC);
    return dc && dc->drawn;
}

const Surface* BitmapSurface(Handle bitmap) {
    // Brings the pixels up to date for the caller. Fills held after this call show up only after
    // another flush.
    FlushFills();
    const Object* o = Table().Find(bitmap, GdiKind::Bitmap);
    return o ? o->bitmap.get() : nullptr;
}

}  // namespace kit
