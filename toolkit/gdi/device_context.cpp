#include "toolkit/gdi/device_context.h"

#include <utility>

namespace kit::gdi {

DeviceContext::~DeviceContext() {
    // Held-back fills may be this DC's, on a bitmap that can go next.
    FillBatch::Instance().Flush();
}

void DeviceContext::DrawOn(Surface* surface) {
    // The clip's storage is reused: a memory DC's bitmap is selected in and
    // out again and again.
    Region clip = std::move(clip_);
    clip.Clear();
    clip.Add(surface->Bounds());
    DrawOn(surface, {}, std::move(clip));
}

void DeviceContext::DrawOn(Surface* surface, Point origin, Region clip) {
    FillBatch::Instance().Flush();  // fills made so far went by the old surface and clip
    surface_ = surface;
    origin_ = origin;
    SetClip(std::move(clip));
}

void DeviceContext::FollowSurface() {
    FillBatch::Instance().Flush();
    TakeDrawBox();
}

void DeviceContext::SetClip(Region region) {
    clip_ = std::move(region);
    singleClip_ = clip_.Rects().size() <= 1;
    TakeDrawBox();
}

void DeviceContext::TakeDrawBox() {
    drawBox_ = {};
    if (!surface_ || clip_.Rects().size() != 1) return;
    const PixelRect r = clip_.Rects().front().Intersect(surface_->Bounds());
    drawBox_ = {std::int64_t{r.left} - origin_.x, std::int64_t{r.top} - origin_.y,
                std::int64_t{r.right} - origin_.x, std::int64_t{r.bottom} - origin_.y};
}

}  // namespace kit::gdi
