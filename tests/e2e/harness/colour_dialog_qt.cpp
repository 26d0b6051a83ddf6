// Qt's colour dialog, "Select Color": its "HTML:" field (Alt+H) takes the
// colour, Return is OK.
#include "tests/e2e/harness/colour_dialog.h"

#include "tests/e2e/harness/screen.h"
#include "tests/support/expected_picture.h"

namespace e2e {

const char* const kColourDialogTitle = "Select Color";

void TypeColour(const std::string& html) {
    x::Key("alt+h");
    x::Key("ctrl+a");
    x::Type(html);
}

namespace {

// The widgets stand on the dialog's plain background, which its margins
// show in the bottom right corner; between two buttons of a row there are
// always a few pixels of it.
constexpr int kGapBetweenButtons = 3;

// The lowest row where anything but the background shows.
int LowestRowWithContent(const kit::Surface& picture, kit::Colour background) {
    for (int y = picture.Height() - 1; y >= 0; --y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.At(x, y) != background) return y;
    return -1;
}

}  // namespace

// Cancel is the last button of the bottom row, right of OK, as Qt lays out
// a button box on a desktop without a theme of its own.  Its right edge is
// the rightmost thing in the rows just above the row's lowest; the edge's
// run of outline pixels gives the button's height, and the background
// left of the button gives its width.
std::optional<ScreenRect> FindCancelButton(XWindow dialog) {
    const auto area = x::Client(dialog);
    if (!area || area->width < 2 || area->height < 2) return std::nullopt;
    // Read only once the dialog's picture has settled: one half drawn
    // could show something else where the buttons are to be.
    const kit::Surface picture = Capture(*area);
    if (!ComparePictures(picture, Capture(*area)).empty()) return std::nullopt;
    const kit::Colour background = picture.At(picture.Width() - 1, picture.Height() - 1);
    const auto plain = [&](int x, int y) { return picture.At(x, y) == background; };

    const int lowest = LowestRowWithContent(picture, background);
    if (lowest < 0) return std::nullopt;
    // A few rows up, clear of the buttons' rounded corners and of a default
    // button's frame reaching lower than its neighbours'.
    const int probe = lowest - 4;
    if (probe < 0) return std::nullopt;
    int right = picture.Width() - 1;
    while (right >= 0 && plain(right, probe)) --right;
    if (right < 0) return std::nullopt;
    int top = probe;
    while (top > 0 && !plain(right, top - 1)) --top;
    int bottom = probe;
    while (bottom + 1 < picture.Height() && !plain(right, bottom + 1)) ++bottom;
    const int middle = (top + bottom) / 2;
    int left = right;
    for (int gap = 0; left > 0 && gap < kGapBetweenButtons;) {
        --left;
        gap = plain(left, middle) ? gap + 1 : 0;
    }
    left += kGapBetweenButtons;
    const int width = right - left + 1;
    const int height = bottom - top + 1;
    // Not a button: nothing that could hold its text.
    if (height < 10 || width < 2 * height) return std::nullopt;
    return ScreenRect{area->x + left, area->y + top, width, height};
}

}  // namespace e2e
