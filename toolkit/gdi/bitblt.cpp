// Pixels copied between DCs, and read back one at a time.
#include <algorithm>
#include <cstdint>

#include "toolkit/base/arith.h"
#include "toolkit/base/winconst.h"
#include "toolkit/gdi/api.h"
#include "toolkit/gdi/device_context.h"
#include "toolkit/gdi/object_table.h"

namespace kit {

using gdi::DeviceContext;
using gdi::ObjectTable;

// False means that one of the handles is no DC. An empty or negative block, or a DC without a
// surface, gives true with nothing copied.
bool BitBlt(Handle dst, double x, double y, double w, double h, Handle src, double srcX, double srcY) {
    ObjectTable& table = ObjectTable::Instance();
    DeviceContext* to = table.FindDc(dst);
    const DeviceContext* from = table.FindDc(src);
    if (!to || !from) return false;
    const std::int64_t dx = nInt(x), dy = nInt(y), sx = nInt(srcX), sy = nInt(srcY);
    const std::int64_t width = nInt(w), height = nInt(h);
    if (width <= 0 || height <= 0) return true;
    if (!to->HasSurface() || !from->HasSurface()) return true;
    // Set before any clipping, so the flag shows that a copy was asked for even when no pixel gets
    // through.
    to->drawn = true;

    // Target() does the held-back fills, so both calls must come before the snapshot is taken;
    // otherwise the copy would miss them.
    const raster::Target target = to->Target();
    const raster::Target source = from->Target();
    const raster::Box block{dx, dy, dx + width, dy + height};
    // Copying to column 10 from column 30 gives a shift of 20, so destination column 12 reads
    // source column 32.
    const std::int64_t shiftX = sx - dx;  // source device = destination device + shift
    const std::int64_t shiftY = sy - dy;

    // Copying within one surface reads a snapshot, so overlapping blocks
    // copy as if through a buffer.
    const bool sameSurface = target.surface == source.surface;
    Surface snapshot;
    if (sameSurface) snapshot = *source.surface;
    const Surface& read = sameSurface ? snapshot : *source.surface;

    raster::ForEachClipBox(source, [&](const raster::Box& s) {
        // The source's clip box moved into destination coordinates, so that one intersection
        // applies both clips and the block. With a shift of 20, source columns 0 to 49 can serve
        // destination columns -20 to 29; pixels without a readable source keep their old colour.
        const raster::Box readable{s.left - shiftX, s.top - shiftY, s.right - shiftX, s.bottom - shiftY};
        raster::ForEachClipBox(target, [&](const raster::Box& d) {
            const raster::Box part = d.Intersect(readable).Intersect(block);
            if (part.Empty()) return;
            for (std::int64_t row = part.top; row < part.bottom; ++row) {
                // Device coordinates become surface positions by adding each DC's own origin, on
                // top of the shift for the source.
                const Colour* in = read.Address(part.left + shiftX + source.originX, row + shiftY + source.originY);
                Colour* out = target.surface->Address(part.left + target.originX, row + target.originY);
                std::copy(in, in + (part.right - part.left), out);
            }
        });
    });
    return true;
}

Colour GetPixel(Handle hDC, double x, double y) {
    const DeviceContext* dc = ObjectTable::Instance().FindDc(hDC);
    if (!dc) return CLR_INVALID;
    const raster::Target t = dc->Target();
    const std::int64_t px = nInt(x), py = nInt(y);
    // Tested before the read, so a point outside the clip or surface never reaches Get.
    if (!raster::Visible(t, px, py)) return CLR_INVALID;
    return t.Get(px, py);
}

}  // namespace kit
