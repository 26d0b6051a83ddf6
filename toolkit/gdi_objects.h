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
    static ObjectTable& Instance() {
        static ObjectTable table;
        return table;
    }

    Handle Create(Object&& object);
    // Pens and brushes own nothing, so they are written straight into
    // their slot, without an Object to build and move.
    Handle CreatePen(const PenData& pen) {
        Slot* slot = Acquire(GdiKind::Pen);
        if (!slot) return 0;
        slot->object.pen = pen;
        return HandleOf(*slot);
    }
    Handle CreateBrush(const BrushData& brush) {
        Slot* slot = Acquire(GdiKind::Brush);
        if (!slot) return 0;
        slot->object.brush = brush;
        return HandleOf(*slot);
    }
    // Frees a live non-stock object; the caller has checked the rules.
    void Free(Handle h);
    // The live object named by h, of the given kind, or null.
    Object* Find(Handle h) {
        const std::uint32_t index = h & kIndexMask;
        if (index == 0 || index > count_) return nullptr;
        Slot& slot = At(index - 1);
        if (!slot.used || (slot.generation & kGenerationMask) != (h >> kIndexBits)) return nullptr;
        return &slot.object;
    }
    Object* Find(Handle h, GdiKind kind) {
        Object* o = Find(h);
        return o && o->kind == kind ? o : nullptr;
    }

    int Live(GdiKind kind) const { return live_[static_cast<int>(kind)]; }

    // Stock objects, created with the table.
    Handle StockBitmap() const { return stockBitmap_; }
    Handle Stock(int which) const;

private:
    ObjectTable();

    struct Slot {
        std::uint32_t generation = 1;
        std::uint32_t index = 0;
        bool used = false;
        Object object;
    };

    // A free slot, marked used, holding a plain non-stock object of `kind`.
    Slot* Acquire(GdiKind kind) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            if (count_ >= kIndexMask) return nullptr;  // table full
            if ((count_ & (kChunkSize - 1)) == 0) chunks_.push_back(std::make_unique<Slot[]>(kChunkSize));
            index = count_++;
        }
        Slot& slot = At(index);
        slot.index = index;
        slot.used = true;
        slot.object.kind = kind;
        slot.object.stock = false;
        slot.object.selections = 0;
        ++live_[static_cast<int>(kind)];
        return &slot;
    }
    static Handle HandleOf(const Slot& slot) {
        return ((slot.generation & kGenerationMask) << kIndexBits) | (slot.index + 1);
    }

    static constexpr int kIndexBits = 20;
    static constexpr std::uint32_t kIndexMask = (1u << kIndexBits) - 1;
    static constexpr std::uint32_t kGenerationMask = (1u << (32 - kIndexBits)) - 1;

    // Fixed-size chunks: objects keep their address as the table grows.
    static constexpr std::uint32_t kChunkBits = 10;
    static constexpr std::uint32_t kChunkSize = 1u << kChunkBits;
    Slot& At(std::uint32_t i) { return chunks_[i >> kChunkBits][i & (kChunkSize - 1)]; }
    std::vector<std::unique_ptr<Slot[]>> chunks_;
    std::uint32_t count_ = 0;  // slots in use or on the free list
    std::vector<std::uint32_t> free_;  // slot indices, reused last-in first-out
    std::array<int, 4> live_{};
    std::array<Handle, 8> stock_{};    // indexed by GetStockObject's number
    Handle stockBitmap_ = 0;
};

}  // namespace kit::gdi
