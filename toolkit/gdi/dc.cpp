// Memory DCs, deleting any DC, and what a DC tells about itself.
#include <utility>

#include "toolkit/base/winconst.h"
#include "toolkit/gdi/api.h"
#include "toolkit/gdi/device_context.h"
#include "toolkit/gdi/object_table.h"

namespace kit {

using gdi::DeviceContext;
using gdi::ObjectTable;

Handle CreateCompatibleDC(Handle like) {
    ObjectTable& table = ObjectTable::Instance();
    DeviceContext dc;
    dc.memory = true;
    // A zero or stale handle is no failure: the new DC keeps kDefaultDpi.
    if (const DeviceContext* model = table.FindDc(like)) dc.dpi = model->dpi;
    dc.bitmap = table.StockBitmap();
    // Starting on the stock bitmap gives the DC a surface and a clip before any SelectObject.
    dc.DrawOn(table.Find(dc.bitmap)->bitmap.Pixels());
    return table.CreateDc(std::move(dc));
}

bool DeleteDC(Handle hDC) {
    ObjectTable& table = ObjectTable::Instance();
    const DeviceContext* dc = table.FindDc(hDC);
    if (!dc) return false;
    // The counts drop before Free, since the handles are read from the DC it destroys. A window
    // DC's bitmap is 0, which Unselect ignores.
    table.Unselect(dc->pen);
    table.Unselect(dc->brush);
    table.Unselect(dc->bitmap);
    return table.Free(hDC, true);
}

Point GetCurrentPosition(Handle hDC) {
    const DeviceContext* dc = ObjectTable::Instance().FindDc(hDC);
    return dc ? dc->position : Point{};
}

// Both axes share one dpi; an unknown DC or any other index gives 0, so check before dividing by
// it.
int GetDeviceCaps(Handle hDC, int index) {
    const DeviceContext* dc = ObjectTable::Instance().FindDc(hDC);
    if (!dc || (index != LOGPIXELSX && index != LOGPIXELSY)) return 0;
    return dc->dpi;
}

PixelRect GetClipBox(Handle hDC) {
    const DeviceContext* dc = ObjectTable::Instance().FindDc(hDC);
    if (!dc) return {};
    // Target() flushes first, so even this query carries out held-back fills.
    const raster::Box b = raster::ClipBounds(dc->Target());
    if (b.Empty()) return {};
    return {PixelRect::Clamp(b.left), PixelRect::Clamp(b.top), PixelRect::Clamp(b.right), PixelRect::Clamp(b.bottom)};
}

}  // namespace kit
