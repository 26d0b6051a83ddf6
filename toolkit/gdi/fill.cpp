// FillRect and FillBox: a box filled with a brush.  A narrow box on a memory
// DC joins the held-back fills (fill_batch.h) with only its brush looked up;
// any other goes to FillOnDc.
#include <cstdint>
#include <tuple>
#include <utility>

#include "toolkit/base/arith.h"
#include "toolkit/gdi/api.h"
#include "toolkit/gdi/fill_batch.h"
#include "toolkit/gdi/fill_on_dc.h"
#include "toolkit/gdi/object_kind.h"
#include "toolkit/gdi/object_table.h"
#include "toolkit/raster/target.h"

namespace kit {
namespace {

using gdi::FillBatch;
using gdi::Object;
using gdi::ObjectTable;

// Edges given the wrong way round fill the run between them moved on by
// one: columns right + 1 .. left, and rows alike.
raster::Box Ordered(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    if (right < left) std::tie(left, right) = std::pair(right + 1, left + 1);
    if (bottom < top) std::tie(top, bottom) = std::pair(bottom + 1, top + 1);
    return {left, top, right, bottom};
}

void FillOrderedBox(Handle hDC, const raster::Box& box, Handle brush) {
    FillBatch& batch = FillBatch::Instance();
    if (!batch.Joins(hDC, box)) return gdi::FillOnDc(hDC, box.left, box.top, box.right, box.bottom, brush);
    const Object* b = ObjectTable::Instance().Find(brush, GdiKind::Brush);
    if (b && !b->brush.hollow) batch.Add(box.left, box.right, b->brush.colour);
}

}  // namespace

void FillRect(Handle hDC, const Rect& rect, Handle brush) {
    FillOrderedBox(hDC, Ordered(nInt(rect.left), nInt(rect.top), nInt(rect.right), nInt(rect.bottom)), brush);
}

void FillBox(Handle hDC, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom, Handle brush) {
    if (right < left || bottom < top) [[unlikely]] {
        // Rare: such a box starts a batch of its own, if any.
        const raster::Box box = Ordered(left, top, right, bottom);
        return gdi::FillOnDc(hDC, box.left, box.top, box.right, box.bottom, brush);
    }
    FillOrderedBox(hDC, {left, top, right, bottom}, brush);
}

}  // namespace kit
