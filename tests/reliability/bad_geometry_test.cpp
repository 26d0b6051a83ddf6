// Editors of sizes nobody would choose: nothing at all, one pixel, narrower
// than its margins (a bar of zero or negative width, so every pointer
// fraction divides by zero or less), lower than its markers, and 65535
// pixels wide or more.  Every gesture must keep the model whole, release
// every drawing object, and end.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "tests/reliability/editor_rig.h"
#include "toolkit/base/winconst.h"
#include "toolkit/framework/services.h"
#include "toolkit/windowing/window_system.h"

using namespace kit;

namespace {

struct Geometry {
    const char* name;
    int width;
    int height;
};
void PrintTo(const Geometry& g, std::ostream* os) { *os << g.width << " x " << g.height; }

class BadGeometry : public EditorRig, public ::testing::WithParamInterface<Geometry> {
protected:
    // Every gesture the editor knows, at the places that matter for any
    // size: on each marker, between them, beyond the bar and far outside.
    void EveryGesture() {
        const int row = StripRow();
        // Columns relative to the width, kept within int for the widest.
        const auto col = [&](double fraction, int offset) {
            return static_cast<int>(std::clamp<std::int64_t>(std::int64_t(width * fraction) + offset, INT_MIN, INT_MAX));
        };
        const int w = width;
        for (int at : {-40, 0, 5, 6, 10, 14, col(1.0 / 3, 0), col(0.5, 0), col(1, -12), col(1, -8), col(1, 40)})
            Move(at, row);
        for (int at : {col(1.0 / 3, 0), col(0.5, 0), col(2.0 / 3, 0), 15, col(1, -15)}) Click(at, row);  // inserts where there is room

        for (std::size_t k = 0; k < std::min<std::size_t>(ramp->aInks.size() + 1, 6); ++k) {
            const int at = MarkerColumn(k);
            Move(at, row);
            Send(WM_LBUTTONDOWN, at, row, MK_LBUTTON);
            for (int to : {col(0.25, 0), -100, col(1, 100), at + 3, col(0.6, 0)}) Send(WM_MOUSEMOVE, to, row, MK_LBUTTON);
            Send(WM_LBUTTONUP, at, row);
        }
        platform.colourAnswers = {0x0000FF, std::nullopt, 0x00FF00};
        for (std::size_t k = 0; k < 3; ++k) DoubleClick(MarkerColumn(std::min(k, ramp->aInks.size())), row);
        for (std::size_t k = ramp->aInks.size(); k > 0; --k) RightClick(MarkerColumn(k), row);

        // A drag that leaves, presses above the strip, and the far corners
        // of the 16-bit coordinates.
        Move(MarkerColumn(1), row);
        Send(WM_LBUTTONDOWN, MarkerColumn(1), row, MK_LBUTTON);
        Send(WM_MOUSEMOVE, w / 2, row, MK_LBUTTON);
        Send(WM_MOUSELEAVE, 0, 0);
        Click(w / 2, 0);
        for (int far : {-32768, 32767}) {
            Move(far, far);
            Send(WM_LBUTTONDOWN, far, far, MK_LBUTTON);
            Send(WM_RBUTTONDOWN, far, far, MK_RBUTTON);
            Send(WM_LBUTTONDBLCLK, far, row, MK_LBUTTON);
        }
        ramp->Refresh();
        Pump();
    }
};

TEST_P(BadGeometry, EveryGestureKeepsTheEditorWholeAndReleasesItsObjects) {
    MakeEditor(GetParam().width, GetParam().height);
    ASSERT_EQ(broken, "") << "after construction";
    EveryGesture();
    EXPECT_EQ(broken, "");
    EXPECT_EQ(GdiCounts::Now(), idle);
    EXPECT_TRUE(TheWindowSystem().GetUpdateRegion(ramp->hWnd).Empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, BadGeometry,
    ::testing::Values(Geometry{"Nothing", 0, 0}, Geometry{"OnePixel", 1, 1}, Geometry{"NoWidth", 0, 70},
                      Geometry{"NoHeight", 400, 0}, Geometry{"NarrowerThanTheMargins", 15, 70},
                      Geometry{"BarOfWidthZero", 20, 70}, Geometry{"BarOfWidthOne", 21, 70},
                      Geometry{"NoUsableWidth", 22, 70}, Geometry{"OneUsableColumn", 23, 70},
                      Geometry{"OneRow", 400, 1}, Geometry{"JustUnder15", 400, 14},
                      Geometry{"MarkersCutOff", 400, 30}, Geometry{"Width65535", 65535, 70},
                      Geometry{"Width70000", 70000, 70}, Geometry{"BitmapTooLargeToMake", 1000000, 70},
                      Geometry{"VeryTall", 60, 100000}, Geometry{"Negative", -50, -50},
                      Geometry{"WidestWindow", 2147483647, 70}, Geometry{"TallestWindow", 400, 2147483647}),
    [](const auto& info) { return std::string(info.param.name); });

// Bars wider than any 16-bit position still show their right end: the
// frame, the bar's colour up to it, and the right-end marker.
class WideBar : public EditorRig, public ::testing::WithParamInterface<int> {};

TEST_P(WideBar, PaintsItsRightEnd) {
    const int w = GetParam();
    MakeEditor(w, 70, w + 20, 90);
    // A flat red bar, so every column of it shows the same colour.
    ramp->aInks[0]->nColorStart = ramp->aInks[0]->nColorEnd = nRGB(255, 0, 0);
    ramp->aGradOut = ramp->BuildGradientArray();
    ramp->Refresh();
    Pump();

    const Surface& screen = *TheWindowSystem().GetSurface(main->hWnd);
    const auto at = [&](int col, int row) { return screen.At(10 + col, 10 + row); };
    EXPECT_EQ(at(w - 11, 20), 0u) << "the frame's right edge";
    EXPECT_EQ(at(w - 12, 20), nRGB(255, 0, 0)) << "the bar's last column";
    EXPECT_EQ(at(w / 2, 20), nRGB(255, 0, 0));
    EXPECT_EQ(at(w - 12, 56), nRGB(255, 0, 0)) << "the right-end marker's fill";
    EXPECT_EQ(at(w - 16, 56), 0u) << "the right-end marker's outer frame";
    EXPECT_EQ(broken, "");
    EXPECT_EQ(GdiCounts::Now(), idle);
}

INSTANTIATE_TEST_SUITE_P(Widths, WideBar, ::testing::Values(65535, 65536, 100000));

}  // namespace
