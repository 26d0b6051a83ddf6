// The layout gives every stop its columns and rebuilds the segment array.
#include <gtest/gtest.h>

#include "ramp/ramplet.h"
#include "tests/support/kit_fixture.h"

using namespace kit;

namespace {

// Builds editors of a given width and list of fractions, runs the layout, and compares the columns
// written into the stops and the segments returned. The main window is made first, because the
// editors are created without naming a parent and take it as theirs.
class LayoutTest : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        main = TWindow::New({.nTop = 0, .nLeft = 0, .nBottom = 999, .nRight = 999, .lPixel = true});
    }
    // Replaces the stop a new editor starts with. Stop i gets the colours i and i + 1, so a
    // segment out of order or with swapped colours shows up in the comparison.
    std::unique_ptr<TRamplet> Editor(int width, const std::vector<double>& fractions) {
        auto ramp = TRamplet::New({.nWidth = double(width)});
        ramp->aInks.clear();
        Colour c = 0;
        for (double f : fractions) {
            ramp->AddInk(f, c, c + 1);
            ++c;
        }
        return ramp;
    }
    std::unique_ptr<TWindow> main;
};

TEST_F(LayoutTest, ColumnsFollowTheFractionsOverTheUsableWidth) {
    struct Case {
        const char* what;
        int width;
        std::vector<double> fractions;
        std::vector<double> columns;  // start and end of each stop
    };
    const double third = 1.0 / 3;
    // Columns start at 10 and spread over the width less 22. At 400 that is 378, so a quarter ends
    // at 10 + 94.5 = 104.5. The last stop ends at 10 plus the usable width whatever the fractions
    // add up to. At 10 pixels the usable width is -12, so half of it leads to 4 and the end to -2.
    const Case cases[] = {
        {"one stop", 400, {1}, {10, 388}},
        {"one stop, any fraction", 400, {0.25}, {10, 388}},
        {"quarter and rest", 400, {0.25, 0.75}, {10, 104.5, 104.5, 388}},
        {"thirds", 400, {third, third, third}, {10, 136, 136, 262, 262, 388}},
        {"thirds, 399 wide", 399, {third, third, third},
         {10, 10 + 377 * third, 10 + 377 * third, 10 + 377 * third * 2, 10 + 377 * third * 2, 387}},
        {"sum under 1: the last stretches", 400, {0.25, 0.25}, {10, 104.5, 104.5, 388}},
        {"sum over 1: inner columns pass the end", 400, {0.75, 0.5, 0.5}, {10, 293.5, 293.5, 482.5, 482.5, 388}},
        {"zero-width stop", 400, {0.5, 0, 0.5}, {10, 199, 199, 199, 199, 388}},
        {"22 pixels: usable width 0", 22, {0.5, 0.5}, {10, 10, 10, 10}},
        {"10 pixels: runs leftwards", 10, {0.5, 0.5}, {10, 4, 4, -2}},
    };
    for (const Case& c : cases) {
        auto ramp = Editor(c.width, c.fractions);
        const draw::SegmentArray segments = ramp->BuildGradientArray();
        std::vector<double> columns;
        for (const auto& ink : ramp->aInks) {
            columns.push_back(ink->nColStart);
            columns.push_back(ink->nColEnd);
        }
        ASSERT_EQ(columns.size(), c.columns.size()) << c.what;
        for (std::size_t i = 0; i < columns.size(); ++i) EXPECT_NEAR(columns[i], c.columns[i], 1e-9) << c.what << " #" << i;
        ASSERT_EQ(segments.size(), c.fractions.size()) << c.what;
        for (std::size_t i = 0; i < segments.size(); ++i) {
            // The segments keep the fractions as given, even where the last stop's columns were
            // stretched or cut short.
            EXPECT_EQ(segments[i], (draw::Segment{c.fractions[i], Colour(i), Colour(i + 1)})) << c.what;
        }
    }
}

TEST_F(LayoutTest, FractionalColumnsAreNeverRounded) {
    auto ramp = Editor(399, {1.0 / 3, 1.0 / 3, 1.0 / 3});
    // Called for its effect on the stops: the layout writes their columns as it builds the array.
    ramp->BuildGradientArray();
    EXPECT_DOUBLE_EQ(ramp->aInks[0]->nColEnd, 10 + 377.0 / 3);  // 135.666...
    EXPECT_NE(ramp->aInks[0]->nColEnd, 135.0);
    EXPECT_DOUBLE_EQ(ramp->aInks[1]->nColEnd, 10 + 377.0 * 2 / 3);  // 261.333...
}

}  // namespace
