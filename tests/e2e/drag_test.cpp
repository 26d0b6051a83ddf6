// Dragging an inner marker: the boundary follows the pointer in hundredths
// of the bar and the bands follow it; leaving the editor ends the drag.
#include <gtest/gtest.h>

#include "tests/e2e/harness/expected_editor.h"
#include "tests/e2e/harness/ramplet_app.h"
#include "tests/e2e/harness/two_inner_markers.h"

namespace e2e {
namespace {

TEST(Drag, InnerMarkerFollowsThePointerInHundredths) {
    RampletApp app;
    ASSERT_TRUE(MakeTwoInnerMarkers(app));
    const Stops start = SplitAt124And300();
    const kit::Colour c300 = start[1].end;

    // Hold the second inner marker, drawn on column 298, and move it about:
    // its boundary goes to the pointer's column in hundredths of the bar,
    // the marker on 123 and every colour stay as they are.  Held on 296,
    // within its reach but too far from the last press for a double click.
    app.HoverAt(296, kMarkerRow);
    x::Press(1);
    struct Step {
        int column;
        double boundary;
    };
    for (const Step step : {Step{280, 0.71}, Step{250, 0.63}, Step{205, 0.51}, Step{330, 0.84}}) {
        app.MoveTo(step.column, kMarkerRow);
        const Stops moved{{0.3, kBlack, Grey(76)}, {step.boundary - 0.3, Grey(76), c300},
                          {1 - step.boundary, c300, kWhite}};
        ASSERT_TRUE(app.EditorShows(PictureOf(moved), "pointer at " + std::to_string(step.column)));
    }
    x::Release(1);

    // Released: moves no longer drag.  The insertion proves the order.
    app.MoveTo(200, kMarkerRow);
    const Stops released{{0.3, kBlack, Grey(76)}, {0.54, Grey(76), c300}, {1 - 0.84, c300, kWhite}};
    const kit::Colour c200 = *BarColourAt(released, 200);
    app.ClickAt(200, kMarkerRow);
    const Stops inserted{{0.3, kBlack, Grey(76)},
                         {FractionAt(200) - 0.3, Grey(76), c200},
                         {0.84 - FractionAt(200), c200, c300},
                         {1 - 0.84, c300, kWhite}};
    EXPECT_TRUE(app.EditorShows(PictureOf(inserted), "released, then a press at 200"));
}

TEST(Drag, LeavingTheEditorWithTheButtonHeldEndsTheDrag) {
    RampletApp app;
    app.ClickAt(124, kMarkerRow);
    ASSERT_TRUE(app.EditorShows(PictureOf(SplitAt124()), "one inner marker"));

    app.HoverAt(120, kMarkerRow);  // the marker on 123, not a double click with the press at 124
    x::Press(1);
    app.MoveTo(205, kMarkerRow);
    const Stops dragged{{0.51, kBlack, Grey(76)}, {0.49, Grey(76), kWhite}};
    ASSERT_TRUE(app.EditorShows(PictureOf(dragged), "dragged to 205"));

    // Out below the editor, back in over the strip, out again, all with the
    // button held, and released outside: nothing of it moves the marker.
    app.MoveTo(250, kEditorHeight + 5);
    app.MoveTo(300, kMarkerRow);
    app.MoveTo(320, kMarkerRow);
    app.MoveTo(320, kEditorHeight + 8);
    x::Release(1);

    // What the editor did with all that shows in what the next press does.
    const kit::Colour c330 = *BarColourAt(dragged, 330);
    app.ClickAt(330, kMarkerRow);
    const Stops inserted{{0.51, kBlack, Grey(76)}, {FractionAt(330) - 0.51, Grey(76), c330}, {1 - FractionAt(330), c330, kWhite}};
    EXPECT_TRUE(app.EditorShows(PictureOf(inserted), "after leaving, a press at 330"));
}

// Dragged past either end, the boundary stops a hundredth short of it,
// where its marker stays out of the fixed end marker's reach and can be
// taken again.
TEST(Drag, AMarkerDraggedPastAnEndCanBeTakenAgain) {
    RampletApp app;
    app.ClickAt(124, kMarkerRow);
    ASSERT_TRUE(app.EditorShows(PictureOf(SplitAt124()), "one inner marker"));
    struct Trip {
        int from, to;   // the drag past the end
        double stopsAt;
        int takenAt;    // within the marker's reach, out of the end marker's
    };
    // The marker on 123 taken at 120, clear of the press at 124; the marker
    // on 199 at 196, clear of the release at 200.
    for (const Trip trip : {Trip{120, 399, 0.99, 382}, Trip{196, 0, 0.01, 16}}) {
        const std::string label = "dragged from " + std::to_string(trip.from) + " to " + std::to_string(trip.to);
        app.HoverAt(trip.from, kMarkerRow);
        x::Press(1);
        app.MoveTo(trip.to, kMarkerRow);
        const Stops atEnd{{trip.stopsAt, kBlack, Grey(76)}, {1 - trip.stopsAt, Grey(76), kWhite}};
        ASSERT_TRUE(app.EditorShows(PictureOf(atEnd), label));
        x::Release(1);

        app.HoverAt(trip.takenAt, kMarkerRow);
        x::Press(1);
        app.MoveTo(200, kMarkerRow);
        const Stops back{{0.5, kBlack, Grey(76)}, {0.5, Grey(76), kWhite}};
        ASSERT_TRUE(app.EditorShows(PictureOf(back), label + ", then taken at " + std::to_string(trip.takenAt)));
        x::Release(1);
    }
}

}  // namespace
}  // namespace e2e
