// The editor painted at a window's scale, against the rule for scaled
// painting (expected_picture.h), and its model staying in client pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "ramp/ramplet.h"
#include "tests/ramp/painted_editor.h"
#include "tests/support/expected_picture.h"
#include "toolkit/base/dpi.h"
#include "toolkit/base/winconst.h"

using namespace kit;

namespace {

constexpr Colour kBackground = 0xC0C0C0;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kGrey = 0xC8C8C8;

// The black-to-white bar over the device columns from `left` to `right`
// inclusive, as at 1x: one step a column, the last column repeating the
// step before it.
std::function<Colour(int)> DefaultGrey(int left, int right) {
    const int n = right - left;
    return [=](int column) {
        const int step = std::min(column - left, n - 1);
        return static_cast<Colour>(step * (255 * 256 / n) / 256) * 0x010101u;
    };
}

class ScaledPaintTest : public PaintedEditor {
protected:
    void Open(int dpi) { PaintedEditor::Open(kBackground, dpi); }

    // Back to no window at all, for another Open.
    void Close() {
        ramp.reset();
        main.reset();
        KitFixture::TearDown();
        KitFixture::SetUp();
    }

    // The native pointer at the editor's client pixel (x, y).
    void Pointer(PointerAction action, PointerButton button, int x, int y, std::int64_t keys) {
        const PixelRect r = TheWindowSystem().GetWindowRect(ramp->hWnd);
        time_ += 2000;
        TheWindowSystem().OnPointer(main->hWnd, PointerEvent{action, button, r.left + x, r.top + y, keys, time_});
        Pump();
    }

    std::uint64_t time_ = 100000;
};

ExpectedEditor DefaultExpected(int dpi) {
    const int t = std::max(1, MulDiv(1, dpi, 96));
    const int left = MulDiv(10, dpi, 96) + t, right = MulDiv(400, dpi, 96) - MulDiv(10, dpi, 96) - t - 1;
    return {.width = 400, .height = 70, .background = kBackground, .gradient = DefaultGrey(left, right),
            .markers = {{10, 0x000000}, {388, kWhite}}};
}

class AtEveryScale : public ScaledPaintTest, public ::testing::WithParamInterface<int> {};

TEST_P(AtEveryScale, TheDefaultPictureFollowsTheRule) {
    Open(GetParam());
    const Surface shown = Shown();
    const std::string diff = ComparePictures(BuildExpectedAtDpi(DefaultExpected(GetParam()), GetParam()), shown);
    EXPECT_TRUE(diff.empty()) << diff;

    // Crisp: where the rule leaves the frame's corners to the rasteriser,
    // only the frame's own colours show, no blend of them.
    const int s3 = MulDiv(3, GetParam(), 96), left = MulDiv(10, GetParam(), 96), top = MulDiv(1, GetParam(), 96);
    const Colour inside = DefaultExpected(GetParam()).gradient(left + s3);
    for (int y = top; y < top + s3; ++y)
        for (int x = left; x < left + s3; ++x) {
            const Colour c = shown.At(x, y);
            EXPECT_TRUE(c == 0 || c == kBackground || c == DefaultExpected(GetParam()).gradient(x) || c == inside)
                << x << "," << y << ": " << std::hex << c;
        }
}

TEST_P(AtEveryScale, StopsShowOneColourADeviceColumnAndTheirMarkersWhereTheRuleSays) {
    Open(GetParam());
    SetStops({{0.3, 0x0000FF, 0x00FF00}, {0.45, 0x00FF00, 0xFF0000}, {0.25, 0xFF0000, 0x00FFFF}});
    ExpectedEditor expected{.width = 400, .height = 70, .background = kBackground, .gradient = {}, .markers = {}};
    expected.markers.push_back({ramp->aInks[0]->nColStart, 0x0000FF});
    for (const auto& ink : ramp->aInks) expected.markers.push_back({ink->nColEnd, ink->nColorEnd});
    const Surface shown = Shown();
    const std::string diff = ComparePictures(BuildExpectedAtDpi(expected, GetParam()), shown);
    EXPECT_TRUE(diff.empty()) << diff;

    // Inside the frame, clear of its corners, each device column is one
    // colour from top to bottom.
    const int t = std::max(1, MulDiv(1, GetParam(), 96)), corner = MulDiv(3, GetParam(), 96);
    const int top = MulDiv(1, GetParam(), 96) + t, bottom = MulDiv(47, GetParam(), 96) - t;
    const int margin = MulDiv(10, GetParam(), 96) + corner;
    for (int x = margin; x < shown.Width() - margin; ++x)
        for (int y = top + 1; y < bottom; ++y) ASSERT_EQ(shown.At(x, y), shown.At(x, top)) << x << "," << y;
}

// A press, a drag and a right press at the same client points act on the
// same stops at every scale, and an inserted boundary takes the colour the
// bar shows there (sampled at the device pixel, so within a step of 1x's).
TEST_P(AtEveryScale, GesturesActOnTheSameStopsAsAt1x) {
    const auto run = [this](int dpi) {
        Open(dpi);
        const int row = 47 + 8;  // in the marker strip
        Pointer(PointerAction::Press, PointerButton::Left, 150, row, MK_LBUTTON);  // inserts
        Pointer(PointerAction::Release, PointerButton::Left, 150, row, 0);
        Pointer(PointerAction::Move, PointerButton::None, 151, row, 0);
        Pointer(PointerAction::Press, PointerButton::Left, 151, row, MK_LBUTTON);  // holds the new marker
        Pointer(PointerAction::Move, PointerButton::None, 263, row, MK_LBUTTON);
        Pointer(PointerAction::Release, PointerButton::Left, 263, row, 0);
        Pointer(PointerAction::Press, PointerButton::Left, 80, row, MK_LBUTTON);  // inserts again
        Pointer(PointerAction::Release, PointerButton::Left, 80, row, 0);
        Pointer(PointerAction::Move, PointerButton::None, 80, row, 0);
        Pointer(PointerAction::Press, PointerButton::Right, 80, row, MK_RBUTTON);  // removes it
        Pointer(PointerAction::Release, PointerButton::Right, 80, row, 0);
        std::vector<RampletStop> stops = ramp->GetStops();
        Close();
        return stops;
    };
    const std::vector<RampletStop> at1x = run(96);
    const std::vector<RampletStop> scaled = run(GetParam());
    ASSERT_EQ(at1x.size(), 2u);
    ASSERT_EQ(scaled.size(), at1x.size());
    for (std::size_t k = 0; k < at1x.size(); ++k) {
        EXPECT_EQ(scaled[k].share, at1x[k].share) << k;
        for (const auto& [a, b] : {std::pair{scaled[k].start, at1x[k].start}, std::pair{scaled[k].end, at1x[k].end}})
            for (int shift : {0, 8, 16}) EXPECT_LE(std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)), 2);
    }
}

// The keyboard's focus cue around the current marker, scaled like the rest.
TEST_P(AtEveryScale, TheFocusCueFollowsTheRule) {
    Open(GetParam());
    SetStops({{0.5, 0x000000, kGrey}, {0.5, kGrey, kWhite}});
    TheWindowSystem().SendMessage(ramp->hWnd, WM_SETFOCUS, 0, FOCUS_FORWARD);  // by Tab: the cue shows
    Pump();
    ExpectedEditor expected{.width = 400, .height = 70, .background = kBackground, .gradient = {},
                            .markers = {{10, 0}, {199, kGrey}, {388, kWhite}}, .focusCue = 10};
    const std::string diff = ComparePictures(BuildExpectedAtDpi(expected, GetParam()), Shown());
    EXPECT_TRUE(diff.empty()) << diff;
}

INSTANTIATE_TEST_SUITE_P(Dpi, AtEveryScale, ::testing::Values(96, 120, 144, 192, 288));

TEST_F(ScaledPaintTest, TheRuleAt96IsThe1xPicture) {
    Open(96);
    const ExpectedEditor e = DefaultExpected(96);
    const Surface rule = BuildExpectedAtDpi(e, 96);
    EXPECT_TRUE(ComparePictures(rule, BuildExpected(e)).empty()) << ComparePictures(rule, BuildExpected(e));
}

// Halved by averages of 2 x 2 blocks, the 2x picture is the 1x one but
// for rounding: the gradient has twice the steps, the corners their own
// ellipse, the roofs' slopes are strokes.  The boundary lies on a whole column, as do its band edges at
// both scales.
TEST_F(ScaledPaintTest, The2xPictureHalvedIsCloseToThe1xPicture) {
    const std::vector<std::tuple<double, Colour, Colour>> stops = {{0.5, 0x0000FF, 0x00FF00},
                                                                    {0.5, 0x00FF00, 0xFF0000}};
    Open(96);
    SetStops(stops);
    const Surface at1x = Shown();
    Close();
    Open(192);
    SetStops(stops);
    const Surface at2x = Shown();
    ASSERT_EQ(at2x.Width(), 2 * at1x.Width());
    ASSERT_EQ(at2x.Height(), 2 * at1x.Height());
    int far = 0;  // pixels a channel of which is off by more than a few steps
    double total = 0;
    for (int y = 0; y < at1x.Height(); ++y)
        for (int x = 0; x < at1x.Width(); ++x) {
            int worst = 0;
            for (int shift : {0, 8, 16}) {
                int sum = 0;
                for (int dy : {0, 1})
                    for (int dx : {0, 1}) sum += (at2x.At(2 * x + dx, 2 * y + dy) >> shift) & 0xFF;
                const int d = std::abs(sum / 4 - int((at1x.At(x, y) >> shift) & 0xFF));
                total += d;
                worst = std::max(worst, d);
            }
            if (worst > 4) ++far;
        }
    EXPECT_LT(total / (3.0 * at1x.Width() * at1x.Height()), 0.5);
    // The frame's four corners, two pixels each, and the roofs: a 2x slope
    // is a stroke two pixels across, not 2 x 2 blocks, so on each of the
    // four roof rows a 1x pixel on either side of each slope is half ink.
    const int markers = 3;
    EXPECT_LE(far, 4 * 2 + markers * 4 * 2 * 2);
}

// A window going to a screen of another scale: the next paint is at the
// new scale, with the stops and the hovered marker as they were.
TEST_F(ScaledPaintTest, AScaleChangeRepaintsAtTheNewScaleAndLosesNothing) {
    Open(96);
    SetStops({{0.5, 0x000000, kGrey}, {0.5, kGrey, kWhite}});
    Pointer(PointerAction::Move, PointerButton::None, 199, 55, 0);
    Tink* hovered = ramp->oInkOver;
    ASSERT_NE(hovered, nullptr);
    const Surface before = Shown();
    const std::vector<RampletStop> stops = ramp->GetStops();

    TheWindowSystem().OnScaleChanged(main->hWnd, 192);
    Pump();
    ExpectedEditor expected{.width = 400, .height = 70, .background = kBackground,
                            .markers = {{10, 0}, {199, kGrey}, {388, kWhite}}};
    const std::string diff = ComparePictures(BuildExpectedAtDpi(expected, 192), Shown());
    EXPECT_TRUE(diff.empty()) << diff;
    EXPECT_EQ(ramp->oInkOver, hovered);
    EXPECT_EQ(ramp->GetStops(), stops);

    TheWindowSystem().OnScaleChanged(main->hWnd, 96);
    Pump();
    EXPECT_TRUE(ComparePictures(before, Shown()).empty());
}

}  // namespace
