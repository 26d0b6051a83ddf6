// The program on a screen of another scale: the window and the editor take
// the scaled room, the editor is painted at device pixels by the rule for
// scaled painting, and presses and drags at the device pixels of client
// points act on the stops a press at those points acts on at 1x.  Qt is
// told the scale by QT_SCALE_FACTOR; under Wine the prefix's LogPixels
// sets it (run_variant.h), and the suite runs this in prefixes at 144 and
// 192 dpi.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/e2e/harness/expected_editor.h"
#include "tests/e2e/harness/ramplet_app.h"
#include "toolkit/base/dpi.h"

namespace e2e {
namespace {

void EditAtScale(const Launch& launch) {
    const int dpi = launch.dpi;
    const auto S = [dpi](int v) { return kit::MulDiv(v, dpi, 96); };
    // Waits for the first picture, the scaled one.
    RampletApp app(launch);
    const ScreenRect client = app.Client();
    EXPECT_GE(client.width, S(kEditorLeft + kEditorWidth));
    EXPECT_GE(client.height, S(kEditorTop + kEditorHeight));

    // A press at client column 124 inserts a stop there, its colour the one
    // the bar shows on the device column the program reads for it.
    app.ClickAt(124, kMarkerRow);
    const kit::Colour c = *BarColourAt(kDefaultStops, 124, dpi);
    const Stops split{{0.3, kBlack, c}, {0.7, c, kWhite}};
    ASSERT_TRUE(app.EditorShows(PictureOf(split, dpi), "a press at 124"));

    // Held near its marker (on 123) and dragged to 205: the boundary at 0.51.
    app.HoverAt(120, kMarkerRow);
    x::Press(1);
    app.MoveTo(205, kMarkerRow);
    const Stops dragged{{0.51, kBlack, c}, {0.49, c, kWhite}};
    ASSERT_TRUE(app.EditorShows(PictureOf(dragged, dpi), "dragged to 205"));
    x::Release(1);

    // A right press on it (now on 202) merges the stops again.
    app.ClickAt(203, kMarkerRow, 3);
    EXPECT_TRUE(app.EditorShows(PictureOf(kDefaultStops, dpi), "the marker removed"));
    EXPECT_EQ(app.Stdout(), "");
}

#ifdef RAMPLET_WINE_RUNNER

TEST(AtScale, TheEditorIsPaintedAtDevicePixelsAndEditedAtDevicePositions) { EditAtScale(Launch{}); }

#else

struct Scale {
    const char* factor;
    int dpi;
};

void PrintTo(const Scale& scale, std::ostream* out) { *out << "QT_SCALE_FACTOR=" << scale.factor; }

class AtQtScale : public ::testing::TestWithParam<Scale> {};

TEST_P(AtQtScale, TheEditorIsPaintedAtDevicePixelsAndEditedAtDevicePositions) {
    EditAtScale(Launch{.environment = {std::string("QT_SCALE_FACTOR=") + GetParam().factor}, .dpi = GetParam().dpi});
}

INSTANTIATE_TEST_SUITE_P(QtScaleFactor, AtQtScale, ::testing::Values(Scale{"1.5", 144}, Scale{"2", 192}),
                         [](const auto& info) { return std::string("Dpi") + std::to_string(info.param.dpi); });

#endif

}  // namespace
}  // namespace e2e
