// Input faster than the program handles it: every press is handled where
// it was made, in the order it came, however many moves crowd around it.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/e2e/harness/expected_editor.h"
#include "tests/e2e/harness/marker_columns.h"
#include "tests/e2e/harness/ramplet_app.h"
#include "tests/e2e/harness/screen.h"

namespace e2e {
namespace {

std::string Describe(const std::vector<int>& columns) {
    std::string text;
    for (int c : columns) {
        if (!text.empty()) text += ' ';
        text += std::to_string(c);
    }
    return text;
}

// Thirty presses 12 columns apart, in an order that splits first, middle
// and last stops alike; none lies within reach of a marker of another.
// (None is on column 200, where the layout's column would be a whole
// number that rounding could tip either way.)
std::vector<int> PressColumns() {
    std::vector<int> columns;
    for (int i = 0; i < 30; ++i) columns.push_back(22 + 12 * ((i * 7) % 30));
    return columns;
}

TEST(FastInput, EveryPressOfABurstGivesAMarkerAtItsOwnColumnAndNoneElsewhere) {
    RampletApp app;
    ASSERT_TRUE(app.EditorShows(PictureOf(kDefaultStops), "start"));
    const std::vector<int> presses = PressColumns();

    // Sent without any pause while the program is held still, so that all
    // of it waits in the program's connection at once when it goes on, as
    // it does when input comes faster than the program handles it.  (Each
    // step is its own xdotool run, which returns once the X server has
    // placed it: sent in one run, the server itself reports some presses
    // where the pointer was warped to next.)  After each press the pointer
    // moves on, across the strip and over markers already there.
    const ScreenRect editor = app.Editor();
    ASSERT_EQ(kill(app.Process().Pid(), SIGSTOP), 0);
    for (std::size_t i = 0; i < presses.size(); ++i) {
        x::MoveTo(editor.x + presses[i], editor.y + kMarkerRow);
        x::Press(1);
        x::Release(1);
        x::MoveTo(editor.x + (presses[i] + 137) % 360 + 20, editor.y + kMarkerRow + 2);
        x::MoveTo(editor.x + (presses[i] + 251) % 360 + 20, editor.y + kMarkerRow - 3);
    }
    ASSERT_EQ(kill(app.Process().Pid(), SIGCONT), 0);

    // Each stop is split at the pressed column, so its marker stands where
    // the layout puts that fraction of the bar; the two end markers stay.
    Stops stops;
    std::vector<int> sorted = presses;
    std::sort(sorted.begin(), sorted.end());
    double covered = 0;
    for (int column : sorted) {
        stops.push_back({FractionAt(column) - covered, kBlack, kBlack});
        covered = FractionAt(column);
    }
    stops.push_back({1 - covered, kBlack, kWhite});
    std::vector<int> expected;
    for (double column : MarkerColumns(stops)) expected.push_back(int(column));

    std::vector<int> seen;
    const bool all = WaitUntil(
        [&] {
            seen = MarkerTipColumns(Capture(app.Editor()));
            return seen == expected;
        },
        kChangeTimeout, 50ms);
    EXPECT_TRUE(all) << "markers expected on columns\n  " << Describe(expected) << "\nbut seen on\n  "
                     << Describe(seen) << "\n"
                     << SaveScreenshot("after the burst");
}

}  // namespace
}  // namespace e2e
