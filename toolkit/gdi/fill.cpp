// FillRect and FillBox: a box filled with a brush.  Narrow boxes on a memory
// DC join the held-back fills (fill_batch.h); the rest are done at once.
#include "toolkit/gdi.h"
#include "toolkit/gdi/device_context.h"
#include "toolkit/gdi/fill_batch.h"
#include "toolkit/gdi/object_table.h"

#include <cstdint>
#include <tuple>
#include <utility>

#include "toolkit/arith.h"
#include "toolkit/raster/target.h"

namespace kit {
namespace {

using gdi::DeviceContext;
using gdi::FillBatch;
using gdi::Object;
using gdi::ObjectTable;

// Edges given the wrong way round fill the run between them moved on by
// one: columns right + 1 .. left, and rows alike.
raster::Box Ordered(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    if (right < left) std::tie(left, right) = std::pair(right + 1, left + 1);
    if (bottom < top) std::tie(top, bottom) = std::pair(bottom + 1, top + 1);
    return {left, top, right, bottom};
}

raster::Box BoxOf(const Rect& rect) {
    return Ordered(nInt(rect.left), nInt(rect.top), nInt(rect.right), nInt(rect.bottom));
}

// A fill through a clip of several pieces.
[[gnu::noinline]] void FillBoxPieces(const DeviceContext& dc, const raster::Box& box, Colour colour) {
    raster::FillBox(dc.Target(), box, colour);
}

// A fill within the drawable box that is not batched.
[[gnu::noinline]] void FillPartNow(const DeviceContext& dc, const raster::Box& part, Colour colour) {
    const raster::Target t = dc.Target();
    raster::FillRows(t.surface->Address(part.left + t.originX, part.top + t.originY), t.surface->Width(),
                     part.right - part.left, part.bottom - part.top, colour);
}

// A box that does not join the batched fills: the DC is looked up.
[[gnu::noinline]] void FillBoxOnDc(Handle hDC, std::int64_t left, std::int64_t top, std::int64_t right,
                                   std::int64_t bottom, Handle brush) {
    ObjectTable& table = ObjectTable::Instance();
    DeviceContext* dc = table.FindDc(hDC);
    const Object* b = table.Find(brush, GdiKind::Brush);
    if (!dc || !b || b->brush.hollow) return;
    dc->drawn = true;
    const Colour colour = b->brush.colour;
    const raster::Box box{left, top, right, bottom};
    const raster::Box* drawable = dc->DrawBox();
    if (!drawable) return FillBoxPieces(*dc, box, colour);
    // One clip rectangle: intersect and fill.
    const raster::Box part = box.Intersect(*drawable);
    if (part.Empty()) return;
    if (FillBatch::Batches(dc->memory, part)) return FillBatch::Instance().Open(hDC, *dc, box, part, colour);
    return FillPartNow(*dc, part, colour);
}

// A box filled with a brush, inlined into each entry.  A box that joins the
// batched fills needs only its brush looked up.
[[gnu::always_inline]] inline void FillBoxWithBrush(Handle hDC, const raster::Box& box, Handle brush) {
    FillBatch& batch = FillBatch::Instance();
    if (!batch.Joins(hDC, box)) return FillBoxOnDc(hDC, box.left, box.top, box.right, box.bottom, brush);
    const Object* b = ObjectTable::Instance().Find(brush, GdiKind::Brush);
    if (b && !b->brush.hollow) batch.Add(box.left, box.right, b->brush.colour);
}

[[gnu::noinline]] void FillSwappedBox(Handle hDC, std::int64_t left, std::int64_t top, std::int64_t right,
                                      std::int64_t bottom, Handle brush) {
    FillBoxWithBrush(hDC, Ordered(left, top, right, bottom), brush);
}

}  // namespace

void FillRect(Handle hDC, const Rect& rect, Handle brush) { FillBoxWithBrush(hDC, BoxOf(rect), brush); }

void FillBox(Handle hDC, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom, Handle brush) {
    if (right < left || bottom < top) [[unlikely]]
        return FillSwappedBox(hDC, left, top, right, bottom, brush);
    FillBoxWithBrush(hDC, {left, top, right, bottom}, brush);
}

}  // namespace kit
