// Recolouring: a double click on a marker opens the colour dialog on the
// colour that marker shows; what the user accepts there recolours the
// marker's boundary, and leaving the dialog without a choice changes
// nothing.
#include <gtest/gtest.h>

#include "tests/e2e/harness/colour_dialog.h"
#include "tests/e2e/harness/expected_editor.h"
#include "tests/e2e/harness/ramplet_app.h"

namespace e2e {
namespace {

TEST(Recolour, DoubleClickOnTheLeftEndRecoloursTheBarsLeftEnd) {
    RampletApp app;
    ASSERT_TRUE(app.EditorShows(PictureOf(kDefaultStops), "start"));

    XWindow dialog = 0;
    ASSERT_TRUE(OpenColourDialog(app, 10, dialog, "double click on 10"));
    EnterColour("#c83264");
    ASSERT_TRUE(ColourDialogCloses(app, dialog));

    EXPECT_TRUE(app.EditorShows(PictureOf({{1, Rgb(200, 50, 100), kWhite}}), "left end recoloured"));
}

// OK at once keeps the colour the dialog opened with: every marker keeps
// its own.  Each time a press that inserts comes after it and shows only
// once the program has dealt with the dialog; the colour it reads back
// from the bar depends on the marker's colour as well.
TEST(Recolour, TheDialogOpensOnTheMarkersOwnColour) {
    RampletApp app;
    ASSERT_TRUE(app.EditorShows(PictureOf(kDefaultStops), "start"));

    XWindow dialog = 0;
    ASSERT_TRUE(OpenColourDialog(app, 388, dialog, "double click on the right end"));
    AcceptAsOpened();
    ASSERT_TRUE(ColourDialogCloses(app, dialog));
    app.ClickAt(124, kMarkerRow);
    ASSERT_TRUE(app.EditorShows(PictureOf(SplitAt124()), "OK on the right end, then a press at 124"));

    // The inner marker on 123, taken at 120 so that the first click makes
    // no double click with the press at 124.
    ASSERT_TRUE(OpenColourDialog(app, 120, dialog, "double click on the inner marker"));
    AcceptAsOpened();
    ASSERT_TRUE(ColourDialogCloses(app, dialog));
    app.ClickAt(300, kMarkerRow);
    EXPECT_TRUE(app.EditorShows(PictureOf(SplitAt124And300()), "OK on the inner marker, then a press at 300"));
}

TEST(Recolour, LeavingTheDialogWithoutAChoiceChangesNothing) {
    RampletApp app;
    ASSERT_TRUE(app.EditorShows(PictureOf(kDefaultStops), "start"));
    const DialogCancel ways[] = {DialogCancel::Escape, DialogCancel::CancelButton, DialogCancel::CloseBox};

    // The right end of the black-to-white bar, then the inner marker on 123
    // (taken at 120, clear of the press at 124).
    for (const int marker : {388, 120}) {
        for (const DialogCancel way : ways) {
            const std::string label = Describe(way) + " on the marker at " + std::to_string(marker);
            XWindow dialog = 0;
            ASSERT_TRUE(OpenColourDialog(app, marker, dialog, label));
            // A colour typed in, so that OK in place of Cancel would show.
            TypeColour("#3060c0");
            Cancel(dialog, way);
            ASSERT_TRUE(ColourDialogCloses(app, dialog)) << label;
        }
        if (marker == 388) {
            app.ClickAt(124, kMarkerRow);
            ASSERT_TRUE(app.EditorShows(PictureOf(SplitAt124()), "cancelled on the right end, then a press at 124"));
        }
    }
    app.ClickAt(300, kMarkerRow);
    EXPECT_TRUE(app.EditorShows(PictureOf(SplitAt124And300()), "cancelled on the inner marker, then a press at 300"));
}

// Accepted, a colour goes to both sides of an inner boundary.
TEST(Recolour, AcceptingOnAnInnerMarkerRecoloursBothSidesOfIt) {
    RampletApp app;
    app.ClickAt(124, kMarkerRow);
    ASSERT_TRUE(app.EditorShows(PictureOf(SplitAt124()), "one inner marker"));

    XWindow dialog = 0;
    ASSERT_TRUE(OpenColourDialog(app, 120, dialog, "double click on 120"));
    EnterColour("#3060c0");
    ASSERT_TRUE(ColourDialogCloses(app, dialog));
    const kit::Colour chosen = Rgb(0x30, 0x60, 0xC0);
    EXPECT_TRUE(app.EditorShows(PictureOf({{0.3, kBlack, chosen}, {0.7, chosen, kWhite}}), "accepted"));
}

// A person who cancels and at once double-clicks the marker again gets the
// dialog again.  The second click of the first double click is released
// only once the dialog is up, as a slower hand does.
TEST(Recolour, QuickDoubleClickAfterCancellingOpensTheDialogAgain) {
    RampletApp app;
    app.ClickAt(124, kMarkerRow);
    ASSERT_TRUE(app.EditorShows(PictureOf(SplitAt124()), "one inner marker"));

    app.HoverAt(120, kMarkerRow);
    x::Click(1);
    x::Press(1);
    XWindow dialog = 0;
    ASSERT_TRUE(ColourDialogOpens(app, dialog, "first double click"));
    x::Release(1);
    x::Key("Escape");
    ASSERT_TRUE(ColourDialogCloses(app, dialog));

    ASSERT_TRUE(OpenColourDialog(app, 120, dialog, "second double click, right after"));
    x::Key("Escape");
    ASSERT_TRUE(ColourDialogCloses(app, dialog));
    EXPECT_TRUE(app.EditorShows(PictureOf(SplitAt124()), "cancelled twice"));
}

}  // namespace
}  // namespace e2e
