// Inserting: a left press in the marker strip away from the markers splits
// the stop under it there, the new boundary taking the colour the bar shows.
#include <gtest/gtest.h>

#include "tests/e2e/harness/colour_dialog.h"
#include "tests/e2e/harness/expected_editor.h"
#include "tests/e2e/harness/ramplet_app.h"
#include "tests/e2e/harness/screen.h"

namespace e2e {
namespace {

TEST(Insert, PressAtColumn124AddsAGrey76MarkerOnColumn123) {
    RampletApp app;
    ASSERT_TRUE(app.EditorShows(PictureOf(kDefaultStops), "start"));
    ASSERT_EQ(BarColourAt(kDefaultStops, 124), Grey(76));

    // Neither a press on the bar above the strip nor one in the strip past
    // the bar's reach inserts anything: the picture after the insertion
    // below holds its one new marker only.
    app.ClickAt(200, kBarRow);
    app.ClickAt(396, kMarkerRow);

    app.ClickAt(124, kMarkerRow);
    ASSERT_EQ(int(MarkerColumns(SplitAt124())[1]), 123);  // 10 + 378 x 0.3 = 123.4
    ASSERT_TRUE(app.EditorShows(PictureOf(SplitAt124()), "after the press at 124"));
    // The new marker's box, for the reader: grey 76 on column 123.
    EXPECT_EQ(Capture(app.Editor()).At(123, kMarkerRow), Grey(76));
}

TEST(Insert, FurtherPressesSplitTheFirstAMiddleAndTheLastStop) {
    RampletApp app;
    app.ClickAt(124, kMarkerRow);
    ASSERT_TRUE(app.EditorShows(PictureOf(SplitAt124()), "one inner marker"));

    // In the first stop, left of the marker at 123.
    const kit::Colour c60 = *BarColourAt(SplitAt124(), 60);
    app.ClickAt(60, kMarkerRow);
    const Stops two{{FractionAt(60), kBlack, c60}, {0.3 - FractionAt(60), c60, Grey(76)}, {0.7, Grey(76), kWhite}};
    ASSERT_TRUE(app.EditorShows(PictureOf(two), "two inner markers"));

    // In the middle stop, between the markers at 59 and 123.
    const kit::Colour c90 = *BarColourAt(two, 90);
    app.ClickAt(90, kMarkerRow);
    const Stops three{{FractionAt(60), kBlack, c60},
                      {FractionAt(90) - FractionAt(60), c60, c90},
                      {0.3 - FractionAt(90), c90, Grey(76)},
                      {0.7, Grey(76), kWhite}};
    ASSERT_TRUE(app.EditorShows(PictureOf(three), "three inner markers"));

    // In the last stop: the new last stop keeps the right end's white.
    const kit::Colour c300 = *BarColourAt(three, 300);
    app.ClickAt(300, kMarkerRow);
    Stops four = three;
    four.back() = {FractionAt(300) - 0.3, Grey(76), c300};
    four.push_back({1 - FractionAt(300), c300, kWhite});
    EXPECT_TRUE(app.EditorShows(PictureOf(four), "four inner markers"));
    // Left to right, each where its press put it.
    const std::vector<double> columns = MarkerColumns(four);
    EXPECT_EQ(std::vector<int>(columns.begin(), columns.end()), (std::vector<int>{10, 59, 89, 123, 298, 388}));
}

// On a red-to-blue bar, a press in the last stop leaves the right end blue.
TEST(Insert, SplittingTheLastStopKeepsTheRightEndsColour) {
    RampletApp app;
    ASSERT_TRUE(app.EditorShows(PictureOf(kDefaultStops), "start"));
    const kit::Colour red = Rgb(255, 0, 0), blue = Rgb(0, 0, 255);
    for (const int end : {10, 388}) {
        XWindow dialog = 0;
        ASSERT_TRUE(OpenColourDialog(app, end, dialog, "double click on " + std::to_string(end)));
        EnterColour(end == 10 ? "#ff0000" : "#0000ff");
        ASSERT_TRUE(ColourDialogCloses(app, dialog));
    }
    const Stops redToBlue{{1, red, blue}};
    ASSERT_TRUE(app.EditorShows(PictureOf(redToBlue), "red to blue"));

    const kit::Colour c300 = *BarColourAt(redToBlue, 300);
    app.ClickAt(300, kMarkerRow);
    const Stops split{{FractionAt(300), red, c300}, {1 - FractionAt(300), c300, blue}};
    EXPECT_TRUE(app.EditorShows(PictureOf(split), "after a press at 300"));
    EXPECT_EQ(Capture(app.Editor()).At(app.Device(388), app.Device(kMarkerRow)), blue);
}

}  // namespace
}  // namespace e2e
