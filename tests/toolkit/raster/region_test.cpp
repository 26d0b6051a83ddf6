// Regions against a pixel-grid model: every operation must give the model's
// pixel set while keeping its rectangles disjoint and non-empty.
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "toolkit/raster/region.h"

namespace kit {
namespace {

// Checks Region against a plain grid of booleans, where each operation is trivial to get right.
// The random test applies the same step to both and calls ExpectMatches after each one, so a
// failure names the trial and step that broke. The remaining tests fix cases that chance would
// seldom hit: merging, bounds, a region intersected with itself, and offsets at the end of the int
// range. The grid is small so that random rectangles often overlap and touch.
constexpr int kGrid = 24;

struct Model {
    bool in[kGrid][kGrid] = {};

    // Serves as union with true and as subtraction with false; cells outside the grid are never
    // touched.
    void Set(const PixelRect& r, bool value) {
        for (int y = 0; y < kGrid; ++y)
            for (int x = 0; x < kGrid; ++x)
                if (r.Contains(x, y)) in[y][x] = value;
    }
    // Intersection with a rectangle: clears what lies outside it and sets nothing.
    void Keep(const PixelRect& r) {
        for (int y = 0; y < kGrid; ++y)
            for (int x = 0; x < kGrid; ++x)
                if (!r.Contains(x, y)) in[y][x] = false;
    }
};

// The ASSERT macros leave only this helper, not the calling test, so after a mismatch the random
// loop still goes on to its next step.
void ExpectMatches(const Region& region, const Model& model, const std::string& where) {
    long area = 0;
    for (const PixelRect& r : region.Rects()) {
        ASSERT_FALSE(r.Empty()) << where;
        area += long{r.Width()} * r.Height();
    }
    long count = 0;
    for (int y = 0; y < kGrid; ++y)
        for (int x = 0; x < kGrid; ++x) {
            ASSERT_EQ(region.Contains(x, y), model.in[y][x]) << where << " at " << x << ", " << y;
            count += model.in[y][x];
        }
    // Equal area and equal pixel set on a grid holding every rectangle means
    // no two rectangles overlap.
    ASSERT_EQ(area, count) << where;
    ASSERT_EQ(region.Empty(), count == 0) << where;
}

PixelRect RandomRect(std::mt19937& rng) {
    // The upper limit is included because right and bottom edges are exclusive: an edge of 24 is
    // needed to cover cell 23.
    std::uniform_int_distribution<int> coord(0, kGrid);
    int l = coord(rng), r = coord(rng), t = coord(rng), b = coord(rng);
    // One draw in eight has zero width, and its top may even lie below its bottom; all operations
    // must treat it as empty.
    if (rng() % 8 == 0) return {l, t, l, b};  // empty
    return {std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

TEST(Region, RandomOperationsMatchAPixelModel) {
    // A fixed seed repeats the same sequence on each run with the same standard library, so a
    // failing trial can be replayed.
    std::mt19937 rng(12345);
    for (int trial = 0; trial < 200; ++trial) {
        Region region;
        Model model;
        for (int step = 0; step < 30; ++step) {
            const PixelRect r = RandomRect(rng);
            const std::string where = "trial " + std::to_string(trial) + " step " + std::to_string(step);
            // Adds come up in 11 of 20 steps (two fifths, plus three quarters of case 3),
            // subtractions and region intersections in 4 each, rectangle intersections in 1. The
            // weight on adds works against the shrinking operations.
            switch (rng() % 5) {
                case 0:
                case 1:
                    region.Add(r);
                    model.Set(r, true);
                    break;
                case 2:
                    region.Subtract(r);
                    model.Set(r, false);
                    break;
                case 3:
                    if (rng() % 4 == 0) {
                        region.Intersect(r);
                        model.Keep(r);
                    } else {
                        region.Add(r);
                        model.Set(r, true);
                    }
                    break;
                case 4: {
                    Region other(RandomRect(rng));
                    other.Add(RandomRect(rng));
                    Model otherModel;
                    // Built from the rectangles other really holds, so this step judges Intersect
                    // alone.
                    for (const PixelRect& o : other.Rects()) otherModel.Set(o, true);
                    region.Intersect(other);
                    for (int y = 0; y < kGrid; ++y)
                        for (int x = 0; x < kGrid; ++x) model.in[y][x] = model.in[y][x] && otherModel.in[y][x];
                    break;
                }
            }
            ExpectMatches(region, model, where);
        }
    }
}

TEST(Region, RepeatedAddsOfTheSameAreaDoNotFragment) {
    Region region;
    for (int i = 0; i < 100; ++i) region.Add(PixelRect{0, 0, 400, 70});
    EXPECT_EQ(region.Rects().size(), 1u);
    // Side-by-side strips merge into one rectangle.
    Region strips;
    for (int x = 0; x < 10; ++x) strips.Add(PixelRect{x, 0, x + 1, 5});
    EXPECT_EQ(strips.Rects(), (std::vector<PixelRect>{{0, 0, 10, 5}}));
}

TEST(Region, ClientAreaMinusChildren) {
    Region clip(PixelRect{0, 0, 100, 50});
    clip.Subtract(PixelRect{10, 10, 30, 20});
    // Cuts the full height from x = 90, so the right bound falls from 100 to 90; the first cut is
    // an inner hole and leaves the bounds as they were.
    clip.Subtract(PixelRect{90, -5, 120, 60});
    EXPECT_TRUE(clip.Contains(0, 0));
    EXPECT_TRUE(clip.Contains(9, 15));
    EXPECT_FALSE(clip.Contains(10, 10));
    EXPECT_FALSE(clip.Contains(29, 19));
    EXPECT_TRUE(clip.Contains(30, 19));
    EXPECT_FALSE(clip.Contains(95, 0));
    EXPECT_EQ(clip.Bounds(), (PixelRect{0, 0, 90, 50}));
}

TEST(Region, BoundsOfEmptyIsEmpty) {
    Region region;
    EXPECT_EQ(region.Bounds(), PixelRect{});
    region.Add(PixelRect{5, 5, 5, 9});
    EXPECT_TRUE(region.Empty());
    region.Add(PixelRect{1, 2, 3, 4});
    region.Clear();
    EXPECT_TRUE(region.Empty());
}

TEST(Region, IntersectWithItself) {
    Region region(PixelRect{0, 0, 4, 4});
    region.Add(PixelRect{6, 0, 8, 2});
    // The argument is the object being changed, so clearing the result before reading the argument
    // would leave nothing.
    region.Intersect(region);
    Model model;
    model.Set({0, 0, 4, 4}, true);
    model.Set({6, 0, 8, 2}, true);
    ExpectMatches(region, model, "self");
}

TEST(Region, OffsetMovesAndSaturates) {
    Region region(PixelRect{0, 0, 2, 2});
    region.Add(PixelRect{5, 5, 6, 7});
    region.Offset(3, 1);
    Model model;
    model.Set({3, 1, 5, 3}, true);
    model.Set({8, 6, 9, 8}, true);
    ExpectMatches(region, model, "offset");

    // Near the end of the int range edges saturate instead of wrapping;
    // what is squeezed to nothing disappears.
    Region far(PixelRect{INT_MAX - 10, 0, INT_MAX - 5, 1});
    far.Add(PixelRect{0, 0, 1, 1});
    // The left edge becomes INT_MAX - 2, while the right would be INT_MAX + 3 and stops at
    // INT_MAX: a width of 5 shrinks to 2.
    far.Offset(8, 0);
    // Compares vectors, so the order of the rectangles counts as well.
    EXPECT_EQ(far.Rects(), (std::vector<PixelRect>{{INT_MAX - 2, 0, INT_MAX, 1}, {8, 0, 9, 1}}));
    // Both edges of each rectangle now stop at INT_MAX, which leaves zero width.
    far.Offset(INT_MAX, 0);
    EXPECT_TRUE(far.Empty());
}

}  // namespace
}  // namespace kit
