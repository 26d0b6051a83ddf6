/*
 * Finds the marker tips by scanning a single row of the picture for dark pixels.
 */
#include "tests/e2e/harness/marker_columns.h"

namespace e2e {

std::vector<int> MarkerTipColumns(const kit::Surface& editor) {
    std::vector<int> columns;
    // A picture too short to have the row yields no markers.
    if (editor.Height() <= kMarkerTipRow) return columns;
    for (int x = 0; x < editor.Width(); ++x) {
        const kit::Colour c = editor.At(x, kMarkerTipRow);
        const int brightness = int(c & 0xFF) + int(c >> 8 & 0xFF) + int(c >> 16 & 0xFF);
        if (brightness < 3 * 64) columns.push_back(x);
    }
    return columns;
}

}  // namespace e2e
