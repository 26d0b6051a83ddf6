// Recolouring: a double click on a marker opens the colour dialog; what the
// user accepts there recolours the marker's boundary, and a cancel applies
// the colour the dialog opened with.
#include <gtest/gtest.h>

#include "colour_dialog.h"
#include "expected_editor.h"
#include "ramplet_app.h"

namespace e2e {
namespace {

TEST(Recolour, DoubleClickOnTheLeftEndRecoloursTheBarsLeftEnd) {
    RampletApp app;
    ASSERT_TRUE(app.EditorShows(PictureOf(kDefaultStops), "start"));

    app.DoubleClickAt(10, kMarkerRow);
    XWindow dialog = 0;
    ASSERT_TRUE(ColourDialogOpens(app, dialog, "double click on 10"));
    EnterColour("#c83264");
    ASSERT_TRUE(WaitUntilGone(dialog));

    EXPECT_TRUE(app.EditorShows(PictureOf({{1, Rgb(200, 50, 100), kWhite}}), "left end recoloured"));
}

TEST(Recolour, CancelOnAnInnerMarkerFlattensItsLeftSegment) {
    RampletApp app;
    app.ClickAt(124, kMarkerRow);
    ASSERT_TRUE(app.EditorShows(PictureOf(kSplitAt124), "one inner marker"));

    // The dialog opens on the start colour of the stop that the marker
    // closes, black; cancelled, that colour goes to the marker.  (The marker
    // on 123 taken at 120, so that the first click makes no double click
    // with the press at 124.)
    app.DoubleClickAt(120, kMarkerRow);
    XWindow dialog = 0;
    ASSERT_TRUE(ColourDialogOpens(app, dialog, "first double click on 120"));
    x::Key("Escape");
    ASSERT_TRUE(WaitUntilGone(dialog));
    EXPECT_TRUE(app.EditorShows(PictureOf({{0.3, kBlack, kBlack}, {0.7, kBlack, kWhite}}), "cancelled"));

    // Accepted, the colour goes to both sides of the boundary.  Taken at
    // 127, still on the marker, but too far from the last double click for
    // the next click to make a third with it.
    app.DoubleClickAt(127, kMarkerRow);
    ASSERT_TRUE(ColourDialogOpens(app, dialog, "double click on 127"));
    EnterColour("#3060c0");
    ASSERT_TRUE(WaitUntilGone(dialog));
    const kit::Colour chosen = Rgb(0x30, 0x60, 0xC0);
    EXPECT_TRUE(app.EditorShows(PictureOf({{0.3, kBlack, chosen}, {0.7, chosen, kWhite}}), "accepted"));
}

// A person who cancels and at once double-clicks the marker again gets the
// dialog again.  The second click of the first double click is released
// only once the dialog is up, as a slower hand does.
TEST(Recolour, QuickDoubleClickAfterCancellingOpensTheDialogAgain) {
    RampletApp app;
    app.ClickAt(124, kMarkerRow);
    ASSERT_TRUE(app.EditorShows(PictureOf(kSplitAt124), "one inner marker"));

    app.HoverAt(120, kMarkerRow);
    x::Click(1);
    x::Press(1);
    XWindow dialog = 0;
    ASSERT_TRUE(ColourDialogOpens(app, dialog, "first double click"));
    x::Release(1);
    x::Key("Escape");
    ASSERT_TRUE(WaitUntilGone(dialog));

    app.DoubleClickAt(120, kMarkerRow);
    ASSERT_TRUE(ColourDialogOpens(app, dialog, "second double click, right after"));
    x::Key("Escape");
    ASSERT_TRUE(WaitUntilGone(dialog));
    EXPECT_TRUE(app.EditorShows(PictureOf({{0.3, kBlack, kBlack}, {0.7, kBlack, kWhite}}), "cancelled twice"));
}

}  // namespace
}  // namespace e2e
