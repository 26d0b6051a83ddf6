// Lines and rounded rectangles, drawn with the DC's selected pen and brush.
#include <optional>

#include "toolkit/base/arith.h"
#include "toolkit/base/winconst.h"
#include "toolkit/gdi/api.h"
#include "toolkit/gdi/device_context.h"
#include "toolkit/gdi/object_kind.h"
#include "toolkit/gdi/object_table.h"
#include "toolkit/raster/line.h"
#include "toolkit/raster/round_rect.h"

namespace kit {

using gdi::DeviceContext;
using gdi::Object;
using gdi::ObjectTable;

bool MoveTo(Handle hDC, double x, double y) {
    DeviceContext* dc = ObjectTable::Instance().FindDc(hDC);
    if (!dc) return false;
    // Rounded once here, so the next line starts from whole device coordinates.
    dc->position = {nInt(x), nInt(y)};
    return true;
}

bool LineTo(Handle hDC, double x, double y) {
    ObjectTable& table = ObjectTable::Instance();
    DeviceContext* dc = table.FindDc(hDC);
    if (!dc) return false;
    const Point end{nInt(x), nInt(y)};
    if (const Object* pen = table.Find(dc->pen, GdiKind::Pen)) {
        // Every pen style draws solid; the inside-frame one matters to rounded rectangles only.
        dc->drawn = true;
        // The line runs from the stored position, so position must not be updated until after this
        // call.
        raster::DrawLine(dc->Target(), dc->position.x, dc->position.y, end.x, end.y, pen->pen.width,
                         pen->pen.colour);
    }
    // Updated with or without a pen, so LineTo fails only for a dead DC handle.
    dc->position = end;
    return true;
}

bool RoundRect(Handle hDC, double left, double top, double right, double bottom, double ellipseWidth,
               double ellipseHeight) {
    ObjectTable& table = ObjectTable::Instance();
    DeviceContext* dc = table.FindDc(hDC);
    if (!dc) return false;
    const Object* pen = table.Find(dc->pen, GdiKind::Pen);
    const Object* brush = table.Find(dc->brush, GdiKind::Brush);
    // Both objects are required, even a hollow brush; the check comes before drawn is set, so a
    // failed call leaves the DC unmarked.
    if (!pen || !brush) return false;
    dc->drawn = true;
    std::optional<Colour> fill;
    // A hollow brush leaves fill empty, which keeps it distinct from a black brush, whose colour
    // is 0.
    if (!brush->brush.hollow) fill = brush->brush.colour;
    // Each edge is rounded separately, so the width in pixels can differ from the rounded width:
    // the drawn size follows the rounded edges.
    raster::DrawRoundRect(dc->Target(), nInt(left), nInt(top), nInt(right), nInt(bottom), nInt(ellipseWidth),
                          nInt(ellipseHeight), pen->pen.width, pen->pen.style == PS_INSIDEFRAME, pen->pen.colour, fill);
    return true;
}

}  // namespace kit
