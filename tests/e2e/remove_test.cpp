// Removing: a right press on an inner marker merges the two stops it
// separates; the end markers cannot be removed.
#include <gtest/gtest.h>

#include "tests/e2e/harness/expected_editor.h"
#include "tests/e2e/harness/ramplet_app.h"
#include "tests/e2e/harness/two_inner_markers.h"

namespace e2e {
namespace {

TEST(Remove, RightPressOnInnerMarkersMergesTheirStops) {
    RampletApp app;
    ASSERT_TRUE(MakeTwoInnerMarkers(app));

    // The marker on 298: its two stops become one ramp from grey 76 to white.
    app.ClickAt(298, kMarkerRow, 3);
    ASSERT_TRUE(app.EditorShows(PictureOf(SplitAt124()), "the marker on 298 removed"));

    // The marker on 123, closing the first stop: back to black to white.
    app.ClickAt(123, kMarkerRow, 3);
    EXPECT_TRUE(app.EditorShows(PictureOf(kDefaultStops), "the marker on 123 removed"));
}

TEST(Remove, RightPressOnTheEndMarkersChangesNothing) {
    RampletApp app;
    app.ClickAt(124, kMarkerRow);
    ASSERT_TRUE(app.EditorShows(PictureOf(SplitAt124()), "one inner marker"));

    app.ClickAt(10, kMarkerRow, 3);
    app.ClickAt(388, kMarkerRow, 3);
    // The next insertion shows that both presses left the stops alone.
    app.ClickAt(300, kMarkerRow);
    EXPECT_TRUE(app.EditorShows(PictureOf(SplitAt124And300()), "end markers pressed, then a press at 300"));
}

}  // namespace
}  // namespace e2e
