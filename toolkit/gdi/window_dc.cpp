// The DCs the window layer makes on a window's surface, and what it asks of
// a DC after a paint.
#include <utility>

#include "toolkit/gdi/device_context.h"
#include "toolkit/gdi/object_kind.h"
#include "toolkit/gdi/object_table.h"
#include "toolkit/gdi/surface_dc.h"

namespace kit {

using gdi::DeviceContext;
using gdi::Object;
using gdi::ObjectTable;

Handle CreateSurfaceDC(Surface* surface, Point origin, const Region& clip, int dpi) {
    if (!surface) return 0;
    DeviceContext dc;
    dc.dpi = dpi;
    dc.DrawOn(surface, origin, clip);
    return ObjectTable::Instance().CreateDc(std::move(dc));
}

void SurfaceResized(const Surface& surface) {
    ObjectTable::Instance().ForEachLive([&](Object& o) {
        if (o.kind == GdiKind::DC && o.dc->DrawsOn(surface)) o.dc->FollowSurface();
    });
}

bool HasDrawn(Handle hDC) {
    const DeviceContext* dc = ObjectTable::Instance().FindDc(hDC);
    return dc && dc->drawn;
}

}  // namespace kit
