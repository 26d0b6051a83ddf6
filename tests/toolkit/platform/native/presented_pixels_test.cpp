// The kept, converted copy of a window's pixels that backends paint from.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "toolkit/platform/native/presented_pixels.h"

namespace {

using kit::PixelRect;
using kit::PresentedPixels;

// Checks the copy of a window's pixels kept in native form, from single colours through runs to
// whole updates. Take converts the changed part into the copy, or everything when the size
// differs, and returns the area it updated. UncoveredIn then tells which parts of a client area
// the copy does not reach.
TEST(PresentedPixels, ConvertsTheKitsColoursToOpaqueNativePixels) {
    EXPECT_EQ(kit::ToNativePixel(0x000000FF), 0xFFFF0000u);  // red
    EXPECT_EQ(kit::ToNativePixel(0x0000FF00), 0xFF00FF00u);
    EXPECT_EQ(kit::ToNativePixel(0x00FF0000), 0xFF0000FFu);  // blue
    EXPECT_EQ(kit::ToNativePixel(0x00336699), 0xFF996633u);
}

// Runs are converted in blocks: every length around a block, from every
// start, converts each pixel and writes nothing past the run.
TEST(PresentedPixels, ConvertsRunsOfAnyLengthFromAnyStart) {
    std::vector<kit::Colour> from(40);
    // Each pixel differs from the others in all three colour bytes, so a shifted or swapped one
    // shows. The largest, 40 times 0x00010203, is 0x00285078: no byte carries into the next.
    for (std::size_t k = 0; k < from.size(); ++k) from[k] = static_cast<kit::Colour>(0x00010203u * (k + 1));
    for (std::size_t start = 0; start < 3; ++start) {
        for (std::size_t count = 0; count <= 33; ++count) {
            SCOPED_TRACE(testing::Message() << "start " << start << ", " << count << " pixels");
            // The run is written from index 1, leaving one guard value before it and at least
            // eight after it, even for 33 pixels.
            std::vector<std::uint32_t> to(from.size() + 2, 0x12345678u);
            kit::ToNativePixels(from.data() + start, count, to.data() + 1);
            EXPECT_EQ(to.front(), 0x12345678u);
            for (std::size_t k = 0; k < count; ++k) ASSERT_EQ(to[k + 1], kit::ToNativePixel(from[start + k])) << k;
            for (std::size_t k = count + 1; k < to.size(); ++k) ASSERT_EQ(to[k], 0x12345678u) << k;
        }
    }
}

TEST(PresentedPixels, TakesOnlyTheChangedPartOnceItHasTheSize) {
    PresentedPixels copy;
    kit::Surface pixels(5, 4, 0x000000FF);
    // The first take is of everything, whatever changed.
    const PresentedPixels::Update first = copy.Take(pixels, {1, 1, 2, 2});
    EXPECT_TRUE(first.resized);
    EXPECT_EQ(first.area, pixels.Bounds());
    EXPECT_EQ(copy.Bounds(), pixels.Bounds());
    EXPECT_EQ(copy.Row(3)[4], 0xFFFF0000u);

    pixels.At(1, 1) = 0x0000FF00;
    // Changed in the surface but outside the next rectangle, so the copy keeps the old red here
    // until a later Take covers it.
    pixels.At(4, 3) = 0x0000FF00;
    const PresentedPixels::Update second = copy.Take(pixels, {0, 0, 3, 3});
    EXPECT_FALSE(second.resized);
    EXPECT_EQ(second.area, (PixelRect{0, 0, 3, 3}));
    EXPECT_EQ(copy.Row(1)[1], 0xFF00FF00u);
    EXPECT_EQ(copy.Row(3)[4], 0xFFFF0000u) << "outside the changed part";

    // A change reaching past the pixels is cut to them; one beyond them is nothing.
    EXPECT_EQ(copy.Take(pixels, {3, 2, 90, 90}).area, (PixelRect{3, 2, 5, 4}));
    EXPECT_EQ(copy.Row(3)[4], 0xFF00FF00u);
    EXPECT_TRUE(copy.Take(pixels, {10, 10, 20, 20}).area.Empty());

    // Narrower but taller than 5 x 4: any difference in size takes everything, whatever rectangle
    // is given.
    const PresentedPixels::Update resized = copy.Take(kit::Surface(2, 6, 0), {0, 0, 1, 1});
    EXPECT_TRUE(resized.resized);
    EXPECT_EQ(resized.area, (PixelRect{0, 0, 2, 6}));
    EXPECT_EQ(copy.Row(5)[1], 0xFF000000u);

    // An empty surface is a change of size too, and leaves the copy without pixels.
    EXPECT_TRUE(copy.Take(kit::Surface(), {}).resized);
    EXPECT_EQ(copy.Data(), nullptr);
}

TEST(PresentedPixels, TheClientBeyondTheCopyIsAStripRightAndOneBelow) {
    PresentedPixels copy;
    copy.Take(kit::Surface(10, 8, 0), {});
    struct Case {
        PixelRect client, right, below;
    };
    // The right strip takes the corner: for 14 x 11 it runs the full height, and the strip below
    // stops at x 10, so they never overlap. A client narrower than the copy, as in 6 x 11, cuts
    // the lower strip to its own width.
    const Case cases[] = {
        {{0, 0, 10, 8}, {}, {}},
        {{0, 0, 6, 5}, {}, {}},
        {{0, 0, 14, 8}, {10, 0, 14, 8}, {}},
        {{0, 0, 10, 11}, {}, {0, 8, 10, 11}},
        {{0, 0, 14, 11}, {10, 0, 14, 11}, {0, 8, 10, 11}},
        {{0, 0, 6, 11}, {}, {0, 8, 6, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "client " << c.client.right << " x " << c.client.bottom);
        const PresentedPixels::Uncovered uncovered = copy.UncoveredIn(c.client);
        // An empty strip may have any coordinates, so it is turned into {} before comparing.
        EXPECT_EQ(uncovered.right.Empty() ? PixelRect{} : uncovered.right, c.right);
        EXPECT_EQ(uncovered.below.Empty() ? PixelRect{} : uncovered.below, c.below);
    }
    const PresentedPixels none;
    // With nothing taken yet, the right strip starts at x 0 and is the whole client.
    EXPECT_EQ(none.UncoveredIn({0, 0, 4, 3}).right, (PixelRect{0, 0, 4, 3}));
}

}  // namespace
