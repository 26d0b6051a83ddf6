// The handle table behind the drawing services.  Handles are a slot index
// plus a generation, so a stale handle never names the slot's next occupant
// (until the 12-bit generation wraps) and creating or deleting an object is
// a free-list push or pop, without allocation for pens and brushes.
// Single-threaded, like the rest of the kit.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "gdi.h"
#include "raster_target.h"

namespace kit::gdi {

struct PenData {
    int style = 0;
    std::int64_t width = 1;
    Colour colour = 0;
};

struct BrushData {
    Colour colour = 0;
    bool hollow = false;
};

struct DcData {
    bool memory = false;         // draws into its selected bitmap
    Surface* surface = nullptr;  // memory DC: the selected bitmap's surface
    Point origin;                // surface position of device (0, 0)
    Region clip;                 // in surface pixels
    Handle pen = 0;
    Handle brush = 0;
    Handle bitmap = 0;           // memory DC only
    Point position;              // current position, device pixels
};

struct Object {
    GdiKind kind = GdiKind::Pen;
    bool stock = false;
    int selections = 0;  // how many DCs have it selected
    PenData pen;
    BrushData brush;
    std::unique_ptr<Surface> bitmap;  // stable address while selected
    std::unique_ptr<DcData> dc;
};

// How the rasteriser sees a DC.
inline raster::Target DrawTarget(const DcData& dc) {
    return {dc.surface, dc.origin.x, dc.origin.y, &dc.clip};
}

class ObjectTable {
public:
    static ObjectTable& Instance();

    Handle Create(Object object);
    // Frees a live non-stock object; the caller has checked the rules.
    void Free(Handle h);
    // The live object named by h, of the given kind, or null.
    Object* Find(Handle h);
    Object* Find(Handle h, GdiKind kind);

    int Live(GdiKind kind) const { return live_[static_cast<int>(kind)]; }

    // Stock objects, created with the table.
    Handle StockBitmap() const { return stockBitmap_; }
    Handle Stock(int which) const;

private:
    ObjectTable();

    struct Slot {
        std::uint32_t generation = 1;
        bool used = false;
        Object object;
    };

    static constexpr int kIndexBits = 20;
    static constexpr std::uint32_t kIndexMask = (1u << kIndexBits) - 1;
    static constexpr std::uint32_t kGenerationMask = (1u << (32 - kIndexBits)) - 1;

    std::deque<Slot> slots_;  // deque: objects keep their address as it grows
    std::vector<std::uint32_t> free_;  // slot indices, reused last-in first-out
    std::array<int, 4> live_{};
    std::array<Handle, 8> stock_{};    // indexed by GetStockObject's number
    Handle stockBitmap_ = 0;
};

}  // namespace kit::gdi
