// A device context: where drawing goes (a surface, an origin, a clip
// region) and what it draws with (the selected pen, brush and bitmap).
#pragma once

#include <cstdint>
#include <utility>

#include "toolkit/gdi/fill_batch.h"
#include "toolkit/raster/region.h"
#include "toolkit/raster/surface.h"
#include "toolkit/raster/target.h"
#include "toolkit/types.h"

namespace kit::gdi {

struct DeviceContext {
    bool memory = false;         // draws into its selected bitmap
    bool drawn = false;          // a drawing operation has run on it
    Surface* surface = nullptr;  // memory DC: the selected bitmap's surface
    Point origin;                // surface position of device (0, 0)
    Region clip;                 // in surface pixels; change it through SetClip
    Handle pen = 0;
    Handle brush = 0;
    Handle bitmap = 0;           // memory DC only
    Point position;              // current position, device pixels

    // A clip region of at most one rectangle lets a fill skip the walk over
    // the region's pieces: it keeps the drawable box, that rectangle within
    // the surface, in device pixels.  Whoever resizes a surface under live
    // DCs has them take it again (SurfaceResized).
    bool singleClip = true;
    raster::Box drawBox;  // when singleClip

    void SetClip(Region region) {
        FillBatch::Instance().Flush();  // its fills were clipped by the old region
        clip = std::move(region);
        singleClip = clip.Rects().size() <= 1;
        TakeDrawBox();
    }
    // The drawable box; null when the clip has several pieces.
    const raster::Box* DrawBox() const { return singleClip ? &drawBox : nullptr; }
    void TakeDrawBox();
};

// How the rasteriser sees a DC.
inline raster::Target DrawTarget(const DeviceContext& dc) {
    return {dc.surface, dc.origin.x, dc.origin.y, &dc.clip};
}

}  // namespace kit::gdi
