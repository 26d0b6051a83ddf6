// A press acts on the marker under it: after a press inserts a stop, a
// further press there, the pointer still, takes the new marker instead of
// hiding a second stop of no width under it.
#include <gtest/gtest.h>

#include "tests/e2e/harness/expected_editor.h"
#include "tests/e2e/harness/ramplet_app.h"

namespace e2e {
namespace {

// Two clicks make a double click only with one button: a middle click
// between keeps the next left press a press of its own, with no wait and no
// move.  The program gives the middle button nothing to do.
void EndTheDoubleClick() { x::Click(2); }

TEST(PressUnderPointer, ASecondPressAndARightPressWhereAStopWasInsertedGiveTheDefaultRampBack) {
    RampletApp app;
    app.ClickAt(124, kMarkerRow);
    ASSERT_TRUE(app.EditorShows(PictureOf(SplitAt124()), "after the press at 124"));

    EndTheDoubleClick();
    x::Click(1);  // on the new marker: it is held and let go
    x::Click(3);  // removes it
    EXPECT_TRUE(app.EditorShows(PictureOf(kDefaultStops), "a second press, then a right press, at 124"));
}

TEST(PressUnderPointer, ASecondPressWhereAStopWasInsertedDragsItsMarker) {
    RampletApp app;
    app.ClickAt(300, kMarkerRow);
    const kit::Colour c300 = *BarColourAt(kDefaultStops, 300);
    ASSERT_TRUE(app.EditorShows(PictureOf({{FractionAt(300), kBlack, c300}, {1 - FractionAt(300), c300, kWhite}}),
                                "after the press at 300"));

    EndTheDoubleClick();
    x::Press(1);
    app.MoveTo(330, kMarkerRow);
    // The boundary at 320 / 380 of the bar, in hundredths.
    EXPECT_TRUE(app.EditorShows(PictureOf({{0.84, kBlack, c300}, {0.16, c300, kWhite}}), "pressed again, dragged to 330"));
    x::Release(1);
}

}  // namespace
}  // namespace e2e
