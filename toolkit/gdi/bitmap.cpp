// Bitmaps: made blank or left uninitialised, and read by the window layer.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "toolkit/base/arith.h"
#include "toolkit/gdi/api.h"
#include "toolkit/gdi/object_kind.h"
#include "toolkit/gdi/object_table.h"
#include "toolkit/gdi/surface_dc.h"

namespace kit {
namespace {

using gdi::Object;
using gdi::ObjectTable;

// A bitmap larger than this is refused rather than risking an allocation
// failure (256 MB of pixels).
constexpr std::int64_t kMaxBitmapPixels = std::int64_t{1} << 26;

Handle CreateBitmap(double width, double height, bool cleared) {
    const std::int64_t w = std::max(nInt(width), 0);
    const std::int64_t h = std::max(nInt(height), 0);
    if (w * h > kMaxBitmapPixels) return 0;
    const int iw = static_cast<int>(w), ih = static_cast<int>(h);
    Object o;
    o.kind = GdiKind::Bitmap;
    o.bitmap = gdi::Bitmap(cleared ? std::make_unique<Surface>(iw, ih)
                                   : std::make_unique<Surface>(iw, ih, Surface::Uninitialised{}));
    return ObjectTable::Instance().Create(std::move(o));
}

}  // namespace

Handle CreateCompatibleBitmap(Handle, double width, double height) { return CreateBitmap(width, height, true); }

Handle CreateUninitialisedBitmap(double width, double height) { return CreateBitmap(width, height, false); }

const Surface* BitmapSurface(Handle bitmap) {
    const Object* o = ObjectTable::Instance().Find(bitmap, GdiKind::Bitmap);
    return o ? o->bitmap.Pixels() : nullptr;
}

}  // namespace kit
