/*
 * Makes the two presses in turn; if the first picture does not come, its failure is returned and
 * the second press is not made.
 */
#include "tests/e2e/harness/two_inner_markers.h"

#include "tests/e2e/harness/expected_editor.h"

namespace e2e {

::testing::AssertionResult MakeTwoInnerMarkers(const RampletApp& app) {
    app.ClickAt(124, kMarkerRow);
    if (::testing::AssertionResult one = app.EditorShows(PictureOf(SplitAt124()), "one inner marker"); !one) return one;
    app.ClickAt(300, kMarkerRow);
    return app.EditorShows(PictureOf(SplitAt124And300()), "two inner markers");
}

}  // namespace e2e
