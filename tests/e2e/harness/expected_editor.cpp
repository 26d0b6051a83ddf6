/*
 * Works out from a list of stops what the editor should look like, without asking the program. The
 * bar's colours are computed per device column and the markers' places in client columns;
 * EditorShowing joins the two into a description, which PictureOf has drawn at the wanted dpi. The
 * split stops take their new colours from the computed bar, so a picture after a press builds on
 * the one before it.
 */
#include "tests/e2e/harness/expected_editor.h"

#include <algorithm>

#include "toolkit/base/arith.h"
#include "toolkit/base/dpi.h"

namespace e2e {
namespace {

// The bar of a 400-pixel editor: the layout spreads the fractions over 378
// columns from column 10.
constexpr double kBarLeft = 10;
constexpr double kUsableWidth = 378;
constexpr double kLastColumn = 388;

// Red is in the lowest byte, so shifts of 0, 8 and 16 give red, green and blue.
int Channel(kit::Colour c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

// One band: step i gives columns near + i and near + i + 1 the colour of
// acc / 256, acc starting at start * 256 and growing by a truncated
// (end - start) * 256 / n per step, so each step's second column is
// painted over by the next one.
// The fill's rectangle: columns 11 to 388 at 96 dpi, inside the frame's
// ring at another.
struct Fill {
    // Both ends are inclusive device columns. At 192 dpi the line is 2 wide, so the fill runs from
    // 20 + 2 = 22 to 800 - 20 - 2 - 1 = 777.
    int near;
    int far;
    explicit Fill(int dpi) {
        const auto S = [dpi](int v) { return kit::MulDiv(v, dpi, 96); };
        const int line = std::max(1, S(1));
        near = S(kEditorLeft) + line;
        far = S(kEditorWidth) - S(kEditorLeft) - line - 1;
    }
};

void PaintBand(std::vector<std::optional<kit::Colour>>& columns, const Fill& fill, double nearEdge, double farEdge,
               kit::Colour from, kit::Colour to) {
    const int left = kit::nInt(nearEdge);
    const int right = kit::nInt(farEdge);
    const int n = right - left;
    // A band too narrow to reach a next column paints nothing, and the division by n below never
    // meets zero.
    if (n <= 0) return;
    int acc[3], inc[3];
    for (int k = 0; k < 3; ++k) {
        acc[k] = Channel(from, 8 * k) * 256;
        // For black to white over columns 11 to 388, n is 377 and the step 65280 / 377 = 173.
        // Column 124 is step 113: 173 * 113 = 19549, and 19549 / 256 gives grey 76.
        inc[k] = (Channel(to, 8 * k) - Channel(from, 8 * k)) * 256 / n;
    }
    for (int i = 0; i < n; ++i) {
        const kit::Colour c = static_cast<kit::Colour>(acc[0] / 256) | static_cast<kit::Colour>(acc[1] / 256) << 8 |
                              static_cast<kit::Colour>(acc[2] / 256) << 16;
        for (int x : {left + i, left + i + 1})
            if (x >= fill.near && x <= fill.far) columns[x - fill.near] = c;
        for (int k = 0; k < 3; ++k) acc[k] += inc[k];
    }
}

std::vector<std::optional<kit::Colour>> BarColumns(const Stops& stops, const Fill& fill) {
    std::vector<std::optional<kit::Colour>> columns(fill.far - fill.near + 1);
    const double len = fill.far - fill.near + 1;
    double nearEdge = fill.near;
    for (std::size_t k = 0; k < stops.size(); ++k) {
        const bool last = k + 1 == stops.size();
        // The last stop runs to the bar's end whatever the fractions add up to. With 0.3 first at
        // 96 dpi, the first band ends at 11 + 113.4 - 1 = 123.4 and the next starts at 124.4,
        // which round to 123 and 124.
        const double end = last ? fill.far : std::min<double>(fill.far, nearEdge + len * stops[k].fraction - 1);
        PaintBand(columns, fill, nearEdge, end, stops[k].start, stops[k].end);
        nearEdge = end + 1;
        if (nearEdge > fill.far) break;
    }
    return columns;
}

}  // namespace

std::optional<kit::Colour> BarColourAt(const Stops& stops, int clientColumn, int dpi) {
    const Fill fill(dpi);
    const int column = kit::ToDevice(clientColumn, dpi);
    if (column < fill.near || column > fill.far) return std::nullopt;
    return BarColumns(stops, fill)[column - fill.near];
}

std::vector<double> MarkerColumns(const Stops& stops) {
    std::vector<double> columns{kBarLeft};
    double c = kBarLeft;
    for (std::size_t k = 0; k < stops.size(); ++k) {
        c = c + kUsableWidth * stops[k].fraction;
        // One more marker than stops. The last is set to 388 outright, so rounding in the sum
        // cannot move it; a first fraction of 0.3 puts the second at 10 + 113.4 = 123.4.
        columns.push_back(k + 1 == stops.size() ? kLastColumn : c);
    }
    return columns;
}

ExpectedEditor EditorShowing(const Stops& stops, int dpi) {
    ExpectedEditor e;
    e.background = kBackground;
    const Fill fill(dpi);
    const auto columns = BarColumns(stops, fill);
    // Captured by value, as the function is called after these locals are gone.
    e.gradient = [columns, fill](int x) {
        const int i = x - fill.near;
        if (i < 0 || i >= static_cast<int>(columns.size()) || !columns[i]) return kBackground;
        return *columns[i];
    };
    const std::vector<double> at = MarkerColumns(stops);
    // Needs at least one stop. The first marker shows the first stop's start colour, and each
    // later one the end colour of the stop on its left.
    e.markers.push_back({at[0], stops.front().start});
    for (std::size_t k = 0; k < stops.size(); ++k) e.markers.push_back({at[k + 1], stops[k].end});
    return e;
}

Stops SplitAt124() {
    const kit::Colour c = *BarColourAt(kDefaultStops, 124);
    return {{0.3, kBlack, c}, {0.7, c, kWhite}};
}

Stops SplitAt124And300() {
    const Stops one = SplitAt124();
    // The colour at 300 is read from the bar as already split at 124, because the second press
    // meets that bar and rounding may differ from the unsplit one.
    const kit::Colour c124 = one[0].end, c300 = *BarColourAt(one, 300);
    return {{0.3, kBlack, c124}, {FractionAt(300) - 0.3, c124, c300}, {1 - FractionAt(300), c300, kWhite}};
}

kit::Surface PictureOf(const Stops& stops, int dpi) {
    if (dpi == 96) return BuildExpected(EditorShowing(stops));
    return BuildExpectedAtDpi(EditorShowing(stops, dpi), dpi);
}

kit::Surface ClientShowing(int width, int height, const kit::Surface& editor, int dpi) {
    kit::Surface client(width, height, kBackground);
    const int left = kit::ToDevice(kEditorLeft, dpi), top = kit::ToDevice(kEditorTop, dpi);
    // The bounds cut the editor off at the client's edge: at 96 dpi a client 200 wide takes editor
    // columns 0 to 189.
    for (int y = 0; y < editor.Height() && top + y < height; ++y)
        for (int x = 0; x < editor.Width() && left + x < width; ++x) client.At(left + x, top + y) = editor.At(x, y);
    return client;
}

}  // namespace e2e
