// The program on a screen of another scale (QT_SCALE_FACTOR): the window
// and the editor take the scaled room, the editor is painted at device
// pixels by the rule for scaled painting, and presses and drags at device
// positions act on the stops a press at the client point acts on at 1x.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/e2e/harness/expected_editor.h"
#include "tests/e2e/harness/ramplet_app.h"
#include "toolkit/base/dpi.h"

namespace e2e {
namespace {

struct Scale {
    const char* factor;
    int dpi;
};

void PrintTo(const Scale& scale, std::ostream* out) { *out << "QT_SCALE_FACTOR=" << scale.factor; }

class AtScale : public ::testing::TestWithParam<Scale> {
protected:
    int S(int v) const { return kit::MulDiv(v, GetParam().dpi, 96); }
};

TEST_P(AtScale, TheEditorIsPaintedAtDevicePixelsAndEditedAtDevicePositions) {
    const int dpi = GetParam().dpi;
    // Waits for the first picture, the scaled one.
    RampletApp app(Launch{.environment = {std::string("QT_SCALE_FACTOR=") + GetParam().factor}, .dpi = dpi});
    const ScreenRect client = app.Client();
    EXPECT_GE(client.width, S(kEditorLeft + kEditorWidth));
    EXPECT_GE(client.height, S(kEditorTop + kEditorHeight));

    // A press at the device pixel of client column 124 inserts a stop there,
    // its colour the one the bar shows on that device column.
    app.ClickAt(S(124), S(kMarkerRow));
    const kit::Colour c = *BarColourAt(kDefaultStops, S(124), dpi);
    const Stops split{{0.3, kBlack, c}, {0.7, c, kWhite}};
    ASSERT_TRUE(app.EditorShows(PictureOf(split, dpi), "a press at 124"));

    // Held near its marker (on 123) and dragged to 205: the boundary at 0.51.
    app.HoverAt(S(120), S(kMarkerRow));
    x::Press(1);
    app.MoveTo(S(205), S(kMarkerRow));
    const Stops dragged{{0.51, kBlack, c}, {0.49, c, kWhite}};
    ASSERT_TRUE(app.EditorShows(PictureOf(dragged, dpi), "dragged to 205"));
    x::Release(1);

    // A right press on it (now on 202) merges the stops again.
    app.ClickAt(S(203), S(kMarkerRow), 3);
    EXPECT_TRUE(app.EditorShows(PictureOf({{1, kBlack, kWhite}}, dpi), "the marker removed"));
    EXPECT_EQ(app.Stdout(), "");
}

INSTANTIATE_TEST_SUITE_P(QtScaleFactor, AtScale, ::testing::Values(Scale{"1.5", 144}, Scale{"2", 192}),
                         [](const auto& info) { return std::string("Dpi") + std::to_string(info.param.dpi); });

}  // namespace
}  // namespace e2e
