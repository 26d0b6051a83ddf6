// The handle table behind the drawing services.  Handles are a slot index
// plus a generation, so a stale handle never names the slot's next occupant
// (until the 12-bit generation wraps).  Creating, finding and freeing a
// brush are inline: a free-list pop or push and one comparison of the handle
// with the one its slot was handed out under; their rare paths are out of
// line (docs/performance.md says why this matters).  Single-threaded, like
// the rest of the kit.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "toolkit/base/types.h"
#include "toolkit/gdi/bitmap.h"
#include "toolkit/gdi/device_context.h"
#include "toolkit/gdi/object_kind.h"
#include "toolkit/raster/surface.h"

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

struct Object {
    GdiKind kind = GdiKind::Pen;
    bool stock = false;
    int selections = 0;  // how many DCs have it selected
    PenData pen;
    BrushData brush;
    Bitmap bitmap;
    std::unique_ptr<DeviceContext> dc;
};

class ObjectTable {
public:
    static ObjectTable& Instance() { return table_; }

    Handle Create(Object&& object);
    // Pens and brushes own nothing, so they are written straight into
    // their slot, without an Object to build and move.
    Handle CreatePen(const PenData& pen) {
        Slot* slot = Acquire(GdiKind::Pen);
        if (!slot) return 0;
        slot->object.pen = pen;
        return slot->tag;
    }
    // Only stock brushes are hollow, and a slot that never held one has
    // brush.hollow false, so a solid brush writes its colour only.
    Handle CreateSolidBrush(Colour colour) {
        if (!freeHead_) return CreateSolidBrushGrowing(colour);
        Slot& slot = TakeFree(GdiKind::Brush);
        slot.object.brush.colour = colour;
        return slot.tag;
    }

    // A DC with the stock black pen and white brush selected, and whatever
    // bitmap `dc` holds.
    Handle CreateDc(DeviceContext&& dc);

    // The live object named by h (of the given kind), or null.
    Object* Find(Handle h) {
        Slot* slot = SlotOf(h);
        return slot ? &slot->object : nullptr;
    }
    Object* Find(Handle h, GdiKind kind) {
        Slot* slot = SlotOf(h);
        return slot && slot->object.kind == kind ? &slot->object : nullptr;
    }
    DeviceContext* FindDc(Handle h) {
        Object* o = Find(h, GdiKind::DC);
        return o ? o->dc.get() : nullptr;
    }

    // Counts the DCs that have h selected; one that is cannot be deleted.
    void Select(Handle h) {
        if (Object* o = Find(h)) ++o->selections;
    }
    void Unselect(Handle h) {
        if (Object* o = Find(h)) --o->selections;
    }

    // Frees the live non-stock object h names, unless the rules forbid it:
    // a stock object, a DC (unless asked for), or one still selected.
    bool Free(Handle h, bool dc = false) {
        Slot* slot = SlotOf(h);
        if (!slot) return false;
        Object& o = slot->object;
        if (o.stock || o.selections > 0 || (o.kind == GdiKind::DC) != dc) return false;
        if (o.kind >= GdiKind::Bitmap) return FreeOwner(*slot);
        PutFree(*slot);
        return true;
    }

    // Counted when asked rather than on every create and delete: only tests ask.
    int Live(GdiKind kind) const;
    // Calls fn(object) for every live object, stock ones included.
    template <class Fn>
    void ForEachLive(Fn&& fn) {
        for (std::uint32_t i = 0; i < count_; ++i) {
            Slot& slot = At(i);
            if ((slot.tag & kIndexMask) == i + 1) fn(slot.object);
        }
    }

    // Stock objects, made on first request.
    Handle StockBitmap() {
        if (!stockBitmap_) MakeStock();
        return stockBitmap_;
    }
    Handle Stock(int which);

private:
    constexpr ObjectTable() = default;
    static ObjectTable table_;  // constant-initialised: no guard on the way in

    static constexpr int kIndexBits = 20;
    static constexpr std::uint32_t kIndexMask = (1u << kIndexBits) - 1;
    static constexpr std::uint32_t kGenerationStep = 1u << kIndexBits;

    // A slot's tag holds the generation in its top bits.  Its index bits are
    // the slot's own index + 1 while live, so the tag is the live object's
    // handle; while free they link to the next free slot (index + 1, 0 at
    // the end), which is never the slot's own, so no handle matches a free
    // slot.  A free slot keeps stock false and selections 0 (only unselected
    // non-stock objects are freed), so taking it sets the kind only.
    struct Slot {
        Handle tag = kGenerationStep;
        Object object;
    };

    Slot* SlotOf(Handle h) {
        const std::uint32_t index = (h & kIndexMask) - 1;  // handle 0 wraps past count_
        if (index >= count_) return nullptr;
        Slot& slot = At(index);
        return slot.tag == h ? &slot : nullptr;
    }

    // A free slot, marked used, holding a plain non-stock object of `kind`.
    Slot* Acquire(GdiKind kind) {
        if (!freeHead_ && !Grow()) return nullptr;
        return &TakeFree(kind);
    }
    // The first free slot, taken; the free list must not be empty.
    Slot& TakeFree(GdiKind kind) {
        const std::uint32_t index = freeHead_ - 1;
        Slot& slot = At(index);
        freeHead_ = slot.tag & kIndexMask;
        slot.tag = (slot.tag & ~kIndexMask) | (index + 1);
        slot.object.kind = kind;
        return slot;
    }
    // A live slot back on the free list, with the next generation.
    void PutFree(Slot& slot) {
        const std::uint32_t link = slot.tag & kIndexMask;  // the slot's index + 1
        const Handle next = (slot.tag & ~kIndexMask) + kGenerationStep;  // wraps to 0 past the top
        slot.tag = (next ? next : kGenerationStep) | freeHead_;
        freeHead_ = link;
    }
    // The rare paths, out of line.
    Handle CreateSolidBrushGrowing(Colour colour);
    bool FreeOwner(Slot& slot);  // a bitmap or DC: releases what it owns
    // Puts one new slot on the free list; false when the table is full.
    bool Grow();
    void MakeStock();

    // Fixed-size chunks: objects keep their address as the table grows.  The
    // first chunk is part of the table, so a slot in it, where short-lived
    // objects come and go, is found by arithmetic alone: no load of a chunk
    // pointer between one object and the next.  The
    // other chunks' pointers sit in the table, so finding those is one load.
    static constexpr std::uint32_t kChunkBits = 10;
    static constexpr std::uint32_t kChunkSize = 1u << kChunkBits;
    Slot& At(std::uint32_t i) {
        if (i < kChunkSize) [[likely]] return first_[i];
        return chunks_[i >> kChunkBits][i & (kChunkSize - 1)];
    }
    const Slot& At(std::uint32_t i) const { return const_cast<ObjectTable*>(this)->At(i); }
    std::array<Slot, kChunkSize> first_{};
    std::array<std::unique_ptr<Slot[]>, (1u << (kIndexBits - kChunkBits))> chunks_;  // [0] unused
    std::uint32_t count_ = 0;     // slots in use or on the free list
    std::uint32_t freeHead_ = 0;  // first free slot's index + 1; reused last-in first-out
    std::array<Handle, 8> stock_{};  // indexed by GetStockObject's number
    Handle stockBitmap_ = 0;
};

}  // namespace kit::gdi
