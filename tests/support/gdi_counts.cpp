/*
 * Takes a snapshot of the kit's live object counts and formats it for test messages.
 */
#include "tests/support/gdi_counts.h"

#include "toolkit/gdi/object_kind.h"

GdiCounts GdiCounts::Now() {
    // The values fill the fields by position, so their order must match the struct's.
    return {kit::LiveObjects(kit::GdiKind::Pen), kit::LiveObjects(kit::GdiKind::Brush),
            kit::LiveObjects(kit::GdiKind::Bitmap), kit::LiveObjects(kit::GdiKind::DC)};
}

std::string GdiCounts::Text() const {
    return "pens " + std::to_string(pens) + ", brushes " + std::to_string(brushes) + ", bitmaps " +
           std::to_string(bitmaps) + ", DCs " + std::to_string(dcs);
}

void PrintTo(const GdiCounts& counts, std::ostream* os) { *os << "{" << counts.Text() << "}"; }
