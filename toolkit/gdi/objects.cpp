// Pens, brushes and the stock objects; selecting objects into a DC.
#include "toolkit/base/arith.h"
#include "toolkit/gdi/api.h"
#include "toolkit/gdi/device_context.h"
#include "toolkit/gdi/object_kind.h"
#include "toolkit/gdi/object_table.h"

namespace kit {
namespace {

using gdi::DeviceContext;
using gdi::Object;
using gdi::ObjectTable;

// Drawing ignores bits 24-31 of a colour.
constexpr Colour kColourMask = 0x00FFFFFF;

}  // namespace

Handle CreatePen(double style, double width, Colour colour) {
    return ObjectTable::Instance().CreatePen({nInt(style), nInt(width), colour & kColourMask});
}

Handle CreateSolidBrush(Colour colour) { return ObjectTable::Instance().CreateSolidBrush(colour & kColourMask); }

Handle GetStockObject(int which) { return ObjectTable::Instance().Stock(which); }

bool DeleteObject(Handle object) { return ObjectTable::Instance().Free(object); }

Handle SelectObject(Handle hDC, Handle object) {
    ObjectTable& table = ObjectTable::Instance();
    DeviceContext* dc = table.FindDc(hDC);
    Object* o = table.Find(object);
    if (!dc || !o) return 0;
    Handle* slot = nullptr;
    switch (o->kind) {
        case GdiKind::Pen: slot = &dc->pen; break;
        case GdiKind::Brush: slot = &dc->brush; break;
        case GdiKind::Bitmap:
            // A bitmap lives in one memory DC at a time; the stock bitmap is
            // shared by all of them.
            if (!dc->memory) return 0;
            if (object != dc->bitmap && !o->stock && o->selections > 0) return 0;
            slot = &dc->bitmap;
            break;
        case GdiKind::DC: return 0;
    }
    const Handle previous = *slot;
    if (previous == object) return previous;
    table.Unselect(previous);
    table.Select(object);
    *slot = object;
    if (o->kind == GdiKind::Bitmap) dc->DrawOn(o->bitmap.Pixels());
    return previous;
}

int LiveObjects(GdiKind kind) { return ObjectTable::Instance().Live(kind); }

}  // namespace kit
