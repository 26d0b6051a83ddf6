#include "tests/e2e/harness/marker_columns.h"

#include <algorithm>

#include "toolkit/base/dpi.h"

namespace e2e {

std::vector<int> MarkerTipColumns(const kit::Surface& editor, int dpi) {
    const auto S = [dpi](int v) { return kit::ToDevice(v, dpi); };
    const int row = S(kMarkerTipRow - 1) + S(1);  // one line below the strip's first row
    const int line = std::max(1, S(1));
    std::vector<int> columns;
    if (editor.Height() <= row) return columns;
    const auto dark = [&](int x) {
        const kit::Colour c = editor.At(x, row);
        return int(c & 0xFF) + int(c >> 8 & 0xFF) + int(c >> 16 & 0xFF) < 3 * 64;
    };
    for (int x = 0; x < editor.Width(); ++x) {
        if (!dark(x)) continue;
        // A tip is `line` dark pixels, at S(X) for a marker on client column X.
        columns.push_back(kit::MulDiv(x, kit::kDefaultDpi, dpi));
        for (int k = 1; k < line && x + 1 < editor.Width() && dark(x + 1); ++k) ++x;
    }
    return columns;
}

}  // namespace e2e
