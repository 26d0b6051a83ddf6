// After the modal colour dialog: the editor hears where the pointer is
// before any later input, so a press acts on the marker under the pointer,
// not on the one hovered before the dialog opened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/harness/colour_dialog.h"
#include "tests/e2e/harness/expected_editor.h"
#include "tests/e2e/harness/marker_columns.h"
#include "tests/e2e/harness/ramplet_app.h"
#include "tests/e2e/harness/screen.h"
#include "tests/e2e/harness/two_inner_markers.h"

namespace e2e {
namespace {

TEST(AfterDialog, ARightPressAfterCancellingRemovesTheMarkerUnderThePointer) {
    RampletApp app;
    app.ClickAt(124, kMarkerRow);  // A, on column 123
    app.ClickAt(300, kMarkerRow);  // B, on column 298
    const std::vector<int> both{10, 123, 298, 388};
    ASSERT_TRUE(WaitUntil([&] { return MarkerTipColumns(Capture(app.Editor())) == both; }, kChangeTimeout))
        << SaveScreenshot("two inner markers");

    // A taken at 120, so that the first click makes no double click with
    // the press at 124.
    XWindow dialog = 0;
    ASSERT_TRUE(OpenColourDialog(app, 120, dialog, "double click on A"));
    // Onto B while the dialog is up, whatever of the editor it covers.
    app.HoverAt(300, kMarkerRow);
    Cancel(dialog, DialogCancel::Escape);
    ASSERT_TRUE(ColourDialogCloses(app, dialog));

    x::Click(3);  // where the pointer is: on B
    const std::vector<int> onlyA{10, 123, 388};
    std::vector<int> seen;
    const bool removed =
        WaitUntil([&] { return (seen = MarkerTipColumns(Capture(app.Editor()))) == onlyA; }, kChangeTimeout);
    EXPECT_TRUE(removed) << "B should be gone and A kept; markers on " << ::testing::PrintToString(seen) << "\n"
                         << SaveScreenshot("after the right press") << "\nSTDERR:\n" << app.Stderr();
}

TEST(AfterDialog, ARightPressAfterAcceptingRemovesTheMarkerUnderThePointer) {
    RampletApp app;
    ASSERT_TRUE(MakeTwoInnerMarkers(app));

    // The marker on 123, taken at 120 so as to make no double click with
    // the press at 124.  While the dialog is open the pointer goes over it
    // to the marker on 298.
    XWindow dialog = 0;
    ASSERT_TRUE(OpenColourDialog(app, 120, dialog, "double click on 120"));
    app.MoveTo(298, kMarkerRow);
    EnterColour("#3060c0");
    ASSERT_TRUE(ColourDialogCloses(app, dialog));

    // No move since: the right press removes the marker on 298, not the one
    // the double click hovered.
    x::Click(3);
    const kit::Colour chosen = Rgb(0x30, 0x60, 0xC0);
    EXPECT_TRUE(app.EditorShows(PictureOf({{0.3, kBlack, chosen}, {0.7, chosen, kWhite}}), "right press on 298"));
}

}  // namespace
}  // namespace e2e
