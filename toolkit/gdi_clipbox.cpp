/*
 * Finds the DC behind a handle, asks the rasteriser for the bounds of what it can draw on, and
 * narrows them to int.
 */
#include "gdi_clipbox.h"

#include <algorithm>
#include <limits>

#include "gdi_objects.h"

namespace kit {

PixelRect GetClipBox(Handle hDC) {
    const gdi::Object* dc = gdi::ObjectTable::Instance().Find(hDC, GdiKind::DC);
    if (!dc) return {};
    const raster::Box b = raster::ClipBounds(gdi::DrawTarget(*dc->dc));
    if (b.Empty()) return {};
    // A plain cast could wrap a far edge round to the other sign; clamping keeps left and right,
    // top and bottom in order.
    auto clamp = [](std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                          std::numeric_limits<int>::max()));
    };
    return {clamp(b.left), clamp(b.top), clamp(b.right), clamp(b.bottom)};
}

}  // namespace kit
