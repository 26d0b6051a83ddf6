#include "draw/gradient_fill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>

#include "toolkit/base/arith.h"
#include "toolkit/gdi/api.h"

namespace draw {
namespace {

double NumberOrZero(double v) { return std::isnan(v) ? 0.0 : v; }

struct Channels {
    std::int64_t r, g, b;
};

Channels Split(kit::Colour c) { return {c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF}; }

}  // namespace

void GradientFill(kit::Handle hDC, double top, double left, double bottom, double right,
                  const SegmentArray& segments, bool vertical) {
    if (segments.empty()) return;
    top = NumberOrZero(top);
    left = NumberOrZero(left);
    bottom = NumberOrZero(bottom);
    right = NumberOrZero(right);

    double near = vertical ? top : left;
    const double far = vertical ? bottom : right;
    const double len = far - near + 1;
    for (std::size_t k = 0; k < segments.size(); ++k) {
        double end = far;
        if (k + 1 < segments.size()) {
            // A NaN end (a NaN fraction, or infinities cancelling) is taken
            // as a fraction of 0 would give, a band that paints nothing,
            // instead of letting NaN reach the following bands' edges.
            const double reach = near + len * segments[k].fraction - 1;
            end = std::isnan(reach) ? near - 1 : std::min(far, reach);
        }
        const kit::Rect band = vertical ? kit::Rect{near, left, end, right} : kit::Rect{top, near, bottom, end};
        Gradient(hDC, band, segments[k].start, segments[k].end, vertical);
        near = end + 1;
        if (near > far) return;
    }
}

void Gradient(kit::Handle hDC, const kit::Rect& rect, kit::Colour start, kit::Colour end, bool vertical) {
    const std::int64_t top = kit::nInt(rect.top);
    const std::int64_t left = kit::nInt(rect.left);
    const std::int64_t bottom = kit::nInt(rect.bottom);
    const std::int64_t right = kit::nInt(rect.right);
    const std::int64_t near = vertical ? top : left;
    const std::int64_t n = (vertical ? bottom : right) - near;
    if (n <= 0) return;

    const Channels from = Split(start);
    const Channels to = Split(end);
    const Channels inc{(to.r - from.r) * 256 / n, (to.g - from.g) * 256 / n, (to.b - from.b) * 256 / n};
    Channels acc{from.r * 256, from.g * 256, from.b * 256};

    // Positions are 64-bit, so no rectangle wraps around.  Position p ends
    // up with the colour of step min(p - near, n - 1), each step painting
    // over the second position of the one before, so the loop runs over the
    // steps that leave a visible pixel only; the first of them starts from
    // the colour the skipped additions would have reached.
    const kit::PixelRect clip = kit::GetClipBox(hDC);
    if (clip.Empty()) return;
    const std::int64_t visibleFirst = vertical ? clip.top : clip.left;
    const std::int64_t visibleLast = (vertical ? clip.bottom : clip.right) - 1;
    // Across the axis each step covers what FillRect covers: edges given
    // the wrong way round fill the run between them moved on by one.
    std::int64_t crossFrom = vertical ? left : top;
    std::int64_t crossTo = vertical ? right : bottom;
    if (crossTo < crossFrom) std::tie(crossFrom, crossTo) = std::pair(crossTo + 1, crossFrom + 1);
    crossFrom = std::max<std::int64_t>(crossFrom, vertical ? clip.left : clip.top);
    crossTo = std::min<std::int64_t>(crossTo, vertical ? clip.right : clip.bottom);
    if (crossTo <= crossFrom) return;
    const std::int64_t first = std::max<std::int64_t>(0, std::min(n - 1, visibleFirst - near));
    const std::int64_t last = std::min(n - 1, visibleLast - near);
    if (first > last) return;
    acc = {acc.r + first * inc.r, acc.g + first * inc.g, acc.b + first * inc.b};

    for (std::int64_t i = first; i <= last; ++i) {
        const kit::Colour colour =
            static_cast<kit::Colour>((acc.r >> 8) | ((acc.g >> 8) << 8) | ((acc.b >> 8) << 16));
        const std::int64_t a = near + i;
        const std::int64_t b = near + i + 2;  // covers near + i and near + i + 1
        const kit::Handle brush = kit::CreateSolidBrush(colour);
        if (vertical) kit::FillBox(hDC, crossFrom, a, crossTo, b, brush);
        else kit::FillBox(hDC, a, crossFrom, b, crossTo, brush);
        kit::DeleteObject(brush);
        acc = {acc.r + inc.r, acc.g + inc.g, acc.b + inc.b};
    }
}

}  // namespace draw
