#include "toolkit/gdi/device_context.h"

namespace kit::gdi {

void DeviceContext::TakeDrawBox() {
    drawBox = {};
    if (!surface || clip.Rects().size() != 1) return;
    const PixelRect r = clip.Rects().front().Intersect(surface->Bounds());
    drawBox = {std::int64_t{r.left} - origin.x, std::int64_t{r.top} - origin.y, std::int64_t{r.right} - origin.x,
               std::int64_t{r.bottom} - origin.y};
}

}  // namespace kit::gdi
