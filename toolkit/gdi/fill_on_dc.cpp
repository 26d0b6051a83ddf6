/*
 * Fills a box with a brush on a DC, after resolving both handles. A clip of several pieces goes to
 * the raster layer whole; otherwise the box is cut to the drawable rectangle and either opens a
 * batch or is written at once.
 */
#include "toolkit/gdi/fill_on_dc.h"

#include "toolkit/gdi/device_context.h"
#include "toolkit/gdi/fill_batch.h"
#include "toolkit/gdi/object_kind.h"
#include "toolkit/gdi/object_table.h"
#include "toolkit/raster/target.h"

namespace kit::gdi {
namespace {

// A fill through a clip of several pieces.
void FillPieces(const DeviceContext& dc, const raster::Box& box, Colour colour) {
    raster::FillBox(dc.Target(), box, colour);
}

// A fill within the drawable box that is not batched.
void FillPartNow(const DeviceContext& dc, const raster::Box& part, Colour colour) {
    const raster::Target t = dc.Target();
    // Adding the origin turns device coordinates into surface ones: with origin (10, 5), a part
    // starting at (3, 2) begins at surface pixel (13, 7). Nothing is clipped here.
    raster::FillRows(t.surface->Address(part.left + t.originX, part.top + t.originY), t.surface->Width(),
                     part.right - part.left, part.bottom - part.top, colour);
}

}  // namespace

void FillOnDc(Handle hDC, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
              Handle brush) {
    ObjectTable& table = ObjectTable::Instance();
    DeviceContext* dc = table.FindDc(hDC);
    const Object* b = table.Find(brush, GdiKind::Brush);
    if (!dc || !b || b->brush.hollow) return;
    // Set before clipping, so a fill wholly outside the clip still counts as drawing.
    dc->drawn = true;
    const Colour colour = b->brush.colour;
    const raster::Box box{left, top, right, bottom};
    const raster::Box* drawable = dc->DrawBox();
    if (!drawable) return FillPieces(*dc, box, colour);
    // One clip rectangle: intersect and fill.
    const raster::Box part = box.Intersect(*drawable);
    if (part.Empty()) return;
    if (FillBatch::Batches(dc->memory, part)) return FillBatch::Instance().Open(hDC, *dc, box, part, colour);
    FillPartNow(*dc, part, colour);
}

}  // namespace kit::gdi
