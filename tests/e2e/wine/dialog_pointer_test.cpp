// When the colour dialog closes, the editor knows which marker is under the
// pointer before the pointer moves again: Windows sends a move then, Wine
// not always, so the backend makes sure of it.
#include <gtest/gtest.h>

#include "colour_dialog.h"
#include "expected_editor.h"
#include "ramplet_app.h"

namespace e2e {
namespace {

TEST(Recolour, AfterTheDialogTheMarkerUnderThePointerIsTheHoveredOne) {
    RampletApp app;
    app.ClickAt(124, kMarkerRow);
    ASSERT_TRUE(app.EditorShows(PictureOf(kSplitAt124), "one inner marker"));
    app.ClickAt(300, kMarkerRow);
    ASSERT_TRUE(app.EditorShows(PictureOf(SplitAt124And300()), "two inner markers"));

    // The marker on 123, taken at 120 so as to make no double click with
    // the press at 124.  While the dialog is open the pointer goes over it
    // to the marker on 298.
    app.DoubleClickAt(120, kMarkerRow);
    XWindow dialog = 0;
    ASSERT_TRUE(ColourDialogOpens(app, dialog, "double click on 120"));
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
