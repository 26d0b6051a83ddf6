// A device context: where drawing goes (a surface, an origin, a clip
// region) and what it draws with (the selected pen, brush and bitmap).
//
// Its pixels are reached through Target() alone, which first does the fills
// held back (fill_batch.h); whatever changes where it draws, and its
// destruction, does them too.  So an operation cannot see or overwrite the
// pixels before the fills made ahead of it.
#pragma once

#include <cstdint>

#include "toolkit/base/dpi.h"
#include "toolkit/base/types.h"
#include "toolkit/gdi/fill_batch.h"
#include "toolkit/raster/region.h"
#include "toolkit/raster/surface.h"
#include "toolkit/raster/target.h"

namespace kit::gdi {

class DeviceContext {
public:
    DeviceContext() = default;
    DeviceContext(DeviceContext&&) = default;
    DeviceContext& operator=(DeviceContext&&) = default;
    ~DeviceContext();

    bool memory = false;  // draws into its selected bitmap
    bool drawn = false;   // a drawing operation has run on it
    Handle pen = 0;
    Handle brush = 0;
    Handle bitmap = 0;  // memory DC only
    Point position;     // current position, device pixels
    int dpi = kDefaultDpi;  // the scale of what it draws on: the window's, or its model DC's

    // The pixels, as the rasteriser sees them.
    raster::Target Target() const {
        FillBatch::Instance().Flush();
        return {surface_, origin_.x, origin_.y, &clip_};
    }

    bool HasSurface() const { return surface_ != nullptr; }
    bool DrawsOn(const Surface& surface) const { return surface_ == &surface; }
    Point Origin() const { return origin_; }

    // Draws on `surface` (a memory DC's bitmap), clipped to all of it.
    void DrawOn(Surface* surface);
    // Draws on `surface` with device (0, 0) at `origin`, limited to `clip`,
    // given in surface pixels.
    void DrawOn(Surface* surface, Point origin, Region clip);
    // The surface changed size.
    void FollowSurface();

    // A clip region of at most one rectangle lets a fill skip the walk over
    // the region's pieces: the drawable box is that rectangle within the
    // surface, in device pixels.  Null when the clip has several pieces.
    const raster::Box* DrawBox() const { return singleClip_ ? &drawBox_ : nullptr; }

private:
    void SetClip(Region region);
    void TakeDrawBox();

    Surface* surface_ = nullptr;  // memory DC: the selected bitmap's surface
    Point origin_;                // surface position of device (0, 0)
    Region clip_;                 // in surface pixels
    bool singleClip_ = true;
    raster::Box drawBox_;  // when singleClip_
};

}  // namespace kit::gdi
