/*
 * Holds the less frequent paths of the handle table: making the stock objects, building objects
 * that own a bitmap or DC, releasing them, and growing the table. Growth puts one fresh slot on
 * the free list, and creation then takes it from there as it would a reused one. Stock objects
 * occupy ordinary slots, marked so that Free refuses them and Live leaves them out.
 */
#include "toolkit/gdi/object_kind.h"
#include "toolkit/gdi/object_table.h"

#include <utility>

namespace kit::gdi {
namespace {

Object MakeStockBrush(Colour colour, bool hollow = false) {
    Object o;
    o.kind = GdiKind::Brush;
    o.stock = true;
    o.brush = {colour, hollow};
    return o;
}

Object MakeStockPen(Colour colour) {
    Object o;
    o.kind = GdiKind::Pen;
    o.stock = true;
    o.pen = {0, 1, colour};
    return o;
}

}  // namespace

constinit ObjectTable ObjectTable::table_;

void ObjectTable::MakeStock() {
    // Win32's stock object numbers: WHITE_BRUSH 0, LTGRAY_BRUSH 1,
    // GRAY_BRUSH 2, DKGRAY_BRUSH 3, BLACK_BRUSH 4, NULL_BRUSH 5,
    // WHITE_PEN 6, BLACK_PEN 7.
    stock_[0] = Create(MakeStockBrush(0xFFFFFF));
    stock_[1] = Create(MakeStockBrush(0xC0C0C0));
    stock_[2] = Create(MakeStockBrush(0x808080));
    stock_[3] = Create(MakeStockBrush(0x404040));
    stock_[4] = Create(MakeStockBrush(0x000000));
    stock_[5] = Create(MakeStockBrush(0, true));
    stock_[6] = Create(MakeStockPen(0xFFFFFF));
    stock_[7] = Create(MakeStockPen(0x000000));

    Object bitmap;
    bitmap.kind = GdiKind::Bitmap;
    bitmap.stock = true;
    bitmap.bitmap = Bitmap(std::make_unique<Surface>(1, 1));
    // Assigned last, because a non-zero stockBitmap_ is what tells Stock and StockBitmap that the
    // whole set exists.
    stockBitmap_ = Create(std::move(bitmap));
}

int ObjectTable::Live(GdiKind kind) const {
    int live = 0;
    for (std::uint32_t i = 0; i < count_; ++i) {
        const Slot& slot = At(i);
        if ((slot.tag & kIndexMask) == i + 1 && !slot.object.stock && slot.object.kind == kind) ++live;
    }
    return live;
}

Handle ObjectTable::Stock(int which) {
    if (which < 0 || which >= static_cast<int>(stock_.size())) return 0;
    if (!stockBitmap_) MakeStock();
    return stock_[static_cast<std::size_t>(which)];
}

Handle ObjectTable::Create(Object&& object) {
    Slot* slot = Acquire(object.kind);
    if (!slot) return 0;
    Object& o = slot->object;
    // The members are copied one by one since Acquire has already set the kind, and selections
    // must stay 0 in a new object.
    o.stock = object.stock;
    o.pen = object.pen;
    o.brush = object.brush;
    o.bitmap = std::move(object.bitmap);
    o.dc = std::move(object.dc);
    return slot->tag;
}

Handle ObjectTable::CreateDc(DeviceContext&& dc) {
    dc.pen = Stock(7);    // BLACK_PEN
    dc.brush = Stock(0);  // WHITE_BRUSH
    const Handle selected[] = {dc.pen, dc.brush, dc.bitmap};
    Object o;
    o.kind = GdiKind::DC;
    o.dc = std::make_unique<DeviceContext>(std::move(dc));
    const Handle h = Create(std::move(o));
    if (h) {
        for (Handle s : selected) Select(s);
    }
    return h;
}

Handle ObjectTable::CreateSolidBrushGrowing(Colour colour) {
    if (!Grow()) return 0;
    // Grow has just filled the free list, so this call takes the inline path and does not come
    // back here.
    return CreateSolidBrush(colour);
}

bool ObjectTable::FreeOwner(Slot& slot) {
    // Emptied before the slot is reused, because CreatePen and CreateSolidBrush do not touch these
    // members.
    slot.object.bitmap = {};
    slot.object.dc.reset();
    PutFree(slot);
    return true;
}

bool ObjectTable::Grow() {
    if (count_ >= kIndexMask) return false;  // table full
    // The first 1024 slots are built in, so a chunk is allocated when count_ reaches 1024 (chunk
    // 1), 2048 (chunk 2) and so on.
    if (count_ >= kChunkSize && (count_ & (kChunkSize - 1)) == 0) chunks_[count_ >> kChunkBits] = std::make_unique<Slot[]>(kChunkSize);
    // The new slot starts at generation 1, so the very first handle given out is 0x100001.
    At(count_).tag = kGenerationStep | freeHead_;
    freeHead_ = ++count_;
    return true;
}

}  // namespace kit::gdi
