#include "toolkit/gdi/device_context.h"

namespace kit::gdi {

void DeviceContext::TakeDrawBox() {
    drawBox = {};
    drawSize = surface ? Point{surface->Width(), surface->Height()} : Point{};
    if (clip.Rects().size() != 1) return;
    const PixelRect r = clip.Rects().front().Intersect({0, 0, drawSize.x, drawSize.y});
    drawBox = {std::int64_t{r.left} - origin.x, std::int64_t{r.top} - origin.y, std::int64_t{r.right} - origin.x,
               std::int64_t{r.bottom} - origin.y};
}

}  // namespace kit::gdi
