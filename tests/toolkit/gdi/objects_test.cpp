// The handle table: selection, deletion rules and live-object accounting.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "tests/support/gdi_canvas.h"
#include "toolkit/base/winconst.h"
#include "toolkit/gdi/api.h"
#include "toolkit/gdi/object_kind.h"
#include "toolkit/gdi/surface_dc.h"

namespace kit {
namespace {

using test::Canvas;

constexpr Colour kInk = 0x00123456;
// The same four kinds, in the same order, as the array Live returns.
constexpr GdiKind kKinds[] = {GdiKind::Pen, GdiKind::Brush, GdiKind::Bitmap, GdiKind::DC};

// Counts in the order pen, brush, bitmap, DC, which the tests index as 0 to 3. Tests compare with
// a snapshot taken at their start, so objects that were already alive do not matter.
std::array<int, 4> Live() {
    return {LiveObjects(GdiKind::Pen), LiveObjects(GdiKind::Brush), LiveObjects(GdiKind::Bitmap),
            LiveObjects(GdiKind::DC)};
}

TEST(GdiObjects, LiveCountsFollowCreationAndDeletionPerKind) {
    const auto before = Live();
    const Handle pen = CreatePen(0, 1, kInk);
    const Handle brush = CreateSolidBrush(kInk);
    const Handle bitmap = CreateCompatibleBitmap(0, 4, 4);
    const Handle dc = CreateCompatibleDC(0);
    // One object of each kind was made, so each count must rise by exactly one; a creation booked
    // under the wrong kind would show in two places.
    EXPECT_EQ(Live(), (std::array<int, 4>{before[0] + 1, before[1] + 1, before[2] + 1, before[3] + 1}));

    // Stock objects are not counted, neither fetched nor selected.
    GetStockObject(HOLLOW_BRUSH);
    GetStockObject(7);
    // Had fetching the hollow brush been counted, this would be before[1] + 2.
    EXPECT_EQ(LiveObjects(GdiKind::Brush), before[1] + 1);

    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(DeleteObject(bitmap));
    // A DC has its own delete call; DeleteObject refuses one, as the Rules test shows.
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_EQ(Live(), before);
}

TEST(GdiObjects, HandlesAreDistinctAndNeverZero) {
    const Handle a = CreateSolidBrush(1);
    const Handle b = CreateSolidBrush(2);
    // Zero is what creation and selection return on failure, so no real object may have it.
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(a, b);
    DeleteObject(a);
    DeleteObject(b);
}

TEST(GdiObjects, StaleHandlesNameNothingAfterTheSlotIsReused) {
    Canvas canvas(2, 2);
    const Handle old = CreateSolidBrush(kInk);
    ASSERT_TRUE(DeleteObject(old));
    // Created straight after a deletion, so the table is free to reuse the slot. The new handle
    // must still differ from the old one, which a bare slot index would not ensure.
    const Handle fresh = CreateSolidBrush(0x00ABCDEF);
    EXPECT_NE(fresh, old);
    EXPECT_FALSE(DeleteObject(old));
    // Filling with the stale handle must paint nothing, rather than paint with the brush that came
    // after it.
    FillRect(canvas.dc(), Rect{0, 0, 2, 2}, old);
    EXPECT_TRUE(canvas.Changed().empty());
    // Succeeds only if deleting the stale handle above left the new brush alone.
    EXPECT_TRUE(DeleteObject(fresh));
}

TEST(GdiObjects, ManyCreateDeleteCyclesLeaveNothingBehind) {
    const auto before = Live();
    // Only one brush is alive at a time, so a slot may be reused over and over. The count is well
    // past 65536, enough to wrap a 16-bit counter, and the handle must still never come out as
    // zero.
    for (int i = 0; i < 200000; ++i) {
        const Handle brush = CreateSolidBrush(static_cast<Colour>(i));
        // ASSERT rather than EXPECT, so a broken table stops the loop instead of reporting up to
        // 200000 failures.
        ASSERT_NE(brush, 0u);
        ASSERT_TRUE(DeleteObject(brush));
    }
    EXPECT_EQ(Live(), before);
}

// Runs every kind of refused handle through DeleteObject, then shows that the refused pen is still
// selected and can be deleted once it has been replaced.
TEST(DeleteObject, Rules) {
    Canvas canvas(2, 2);
    const Handle selectedPen = CreatePen(0, 1, kInk);
    const Handle previousPen = SelectObject(canvas.dc(), selectedPen);
    const Handle deleted = CreateSolidBrush(kInk);
    DeleteObject(deleted);

    struct Case {
        // Streamed into the failure message, since the handle value alone would not tell which
        // case failed.
        const char* what;
        Handle object;
    };
    const Case refused[] = {
        {"zero", 0},
        {"not a handle", 0xDEADBEEF},
        {"already deleted", deleted},
        {"stock hollow brush", GetStockObject(HOLLOW_BRUSH)},
        {"stock white brush", GetStockObject(0)},
        {"stock black pen", GetStockObject(7)},
        {"a DC", canvas.dc()},
        {"selected pen", selectedPen},
    };
    // Taken while selectedPen is alive, so the count includes it and must drop by one only at the
    // end.
    const int pens = LiveObjects(GdiKind::Pen);
    for (const Case& c : refused) EXPECT_FALSE(DeleteObject(c.object)) << c.what;
    EXPECT_EQ(LiveObjects(GdiKind::Pen), pens);  // the selected pen stays live

    // Once deselected it goes.
    EXPECT_EQ(SelectObject(canvas.dc(), previousPen), selectedPen);
    EXPECT_TRUE(DeleteObject(selectedPen));
    EXPECT_EQ(LiveObjects(GdiKind::Pen), pens - 1);
}

TEST(DeleteObject, SelectedBitmapIsRefused) {
    const Handle dc = CreateCompatibleDC(0);
    const Handle bitmap = CreateCompatibleBitmap(0, 3, 3);
    const Handle stock = SelectObject(dc, bitmap);
    EXPECT_FALSE(DeleteObject(bitmap));
    // By now this bitmap is no longer selected in the DC, so it is refused for being stock, not
    // for being in use.
    EXPECT_FALSE(DeleteObject(stock));  // the stock bitmap
    // Frees the bitmap; without this the deletion below would be refused like the first.
    SelectObject(dc, stock);
    EXPECT_TRUE(DeleteObject(bitmap));
    DeleteDC(dc);
}

// Each SelectObject result names what the slot held before, so the chain of calls checks both the
// starting objects and every replacement.
TEST(SelectObject, ReturnsThePreviousObjectOfTheSameKind) {
    const Handle dc = CreateCompatibleDC(0);
    const Handle pen = CreatePen(0, 2, kInk);
    const Handle brush = CreateSolidBrush(kInk);
    const Handle bitmap = CreateCompatibleBitmap(0, 2, 2);

    // A new DC starts with the stock black pen and white brush.
    EXPECT_EQ(SelectObject(dc, pen), GetStockObject(7));
    EXPECT_EQ(SelectObject(dc, brush), GetStockObject(0));
    const Handle stockBitmap = SelectObject(dc, bitmap);
    EXPECT_NE(stockBitmap, 0u);
    // The stock bitmap is one pixel wide, which tells it from the 2 by 2 bitmap just selected.
    EXPECT_EQ(BitmapSurface(stockBitmap)->Width(), 1);

    // Each kind keeps its own slot.
    EXPECT_EQ(SelectObject(dc, GetStockObject(HOLLOW_BRUSH)), brush);
    // Gives back the pen although a brush and a bitmap were selected after it, so the slots do not
    // disturb one another.
    EXPECT_EQ(SelectObject(dc, GetStockObject(6)), pen);
    EXPECT_EQ(SelectObject(dc, stockBitmap), bitmap);
    // Selecting the object already in place returns that same object, not zero.
    EXPECT_EQ(SelectObject(dc, GetStockObject(HOLLOW_BRUSH)), GetStockObject(HOLLOW_BRUSH));

    // These deletions succeed because the calls above left stock objects in all three slots.
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(DeleteObject(bitmap));
    DeleteDC(dc);
}

TEST(SelectObject, FailuresReturnZeroAndChangeNothing) {
    Canvas canvas(2, 2);
    Canvas other(2, 2);
    const Handle pen = CreatePen(0, 1, kInk);
    EXPECT_EQ(SelectObject(0, pen), 0u);
    EXPECT_EQ(SelectObject(canvas.dc(), 0), 0u);
    EXPECT_EQ(SelectObject(canvas.dc(), 0xDEADBEEF), 0u);
    // A DC is a live handle but not something that can be selected.
    EXPECT_EQ(SelectObject(canvas.dc(), other.dc()), 0u);

    // A bitmap sits in one DC at a time, and never in a window DC.
    const Handle bitmap = CreateCompatibleBitmap(0, 2, 2);
    // Holds the bitmap that the other canvas had before, needed to put it back below.
    const Handle stock = SelectObject(other.dc(), bitmap);
    ASSERT_NE(stock, 0u);
    EXPECT_EQ(SelectObject(canvas.dc(), bitmap), 0u);
    Surface surface(4, 4);
    const Handle windowDc = CreateSurfaceDC(&surface, {0, 0}, Region(surface.Bounds()));
    // Frees the bitmap first, so that the next refusal can only be due to the window DC and not to
    // the bitmap being in use elsewhere.
    SelectObject(other.dc(), stock);
    EXPECT_EQ(SelectObject(windowDc, bitmap), 0u);
    // The DC was made on a pointer to the local surface, so it goes before the surface does.
    DeleteDC(windowDc);

    // Both deletions would be refused if one of the failed selections had taken hold.
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_TRUE(DeleteObject(pen));
}

TEST(SelectObject, MemoryDcDrawsIntoItsBitmapClippedToIt) {
    const Handle dc = CreateCompatibleDC(0);
    const Handle a = CreateCompatibleBitmap(0, 3, 2);
    const Handle b = CreateCompatibleBitmap(0, 5, 5);
    const Handle brush = CreateSolidBrush(kInk);
    const Handle stock = SelectObject(dc, a);
    // Reaches past all four sides of the 3 by 2 bitmap; only the pixels inside may be written.
    FillRect(dc, Rect{-10, -10, 10, 10}, brush);
    SelectObject(dc, b);
    FillRect(dc, Rect{0, 0, 1, 1}, brush);
    // Never painted, so it shows that a new bitmap starts out as colour 0.
    EXPECT_EQ(GetPixel(dc, 4, 4), 0u);
    // Column 5 is the first one outside a bitmap five wide.
    EXPECT_EQ(GetPixel(dc, 5, 0), CLR_INVALID);

    // Bitmap a keeps its pixels after b has taken its place in the DC.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(BitmapSurface(a)->At(x, y), kInk);
    EXPECT_EQ(BitmapSurface(b)->At(0, 0), kInk);
    EXPECT_EQ(BitmapSurface(b)->At(1, 0), 0u);

    SelectObject(dc, stock);
    DeleteObject(a);
    DeleteObject(b);
    DeleteObject(brush);
    DeleteDC(dc);
}

TEST(DeleteDC, ReleasesTheSelectedObjects) {
    const auto before = Live();
    const Handle dc = CreateCompatibleDC(0);
    const Handle pen = CreatePen(0, 1, kInk);
    const Handle brush = CreateSolidBrush(kInk);
    const Handle bitmap = CreateCompatibleBitmap(0, 2, 2);
    SelectObject(dc, pen);
    SelectObject(dc, brush);
    SelectObject(dc, bitmap);
    EXPECT_TRUE(DeleteDC(dc));
    // The handle is stale after the first call, and the pen on the next line is live but of the
    // wrong kind; both are refused.
    EXPECT_FALSE(DeleteDC(dc));
    EXPECT_FALSE(DeleteDC(pen));
    // No deselection is needed here: deleting the DC has already released its pen, brush and
    // bitmap.
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_EQ(Live(), before);
    for (GdiKind k : kKinds) EXPECT_GE(LiveObjects(k), 0);
}

TEST(CreateCompatibleBitmap, SizesAreTruncatedAndBounded) {
    struct Case {
        double w, h;
        bool created;
        // Expected size after truncation, so 3.9 by 2.1 gives 3 by 2 and -4 gives 0. Not looked at
        // when created is false.
        int width, height;
    };
    const Case cases[] = {
        {3.9, 2.1, true, 3, 2}, {0, 5, true, 0, 5}, {-4, 5, true, 0, 5}, {1e12, 1e12, false, 0, 0},
    };
    for (const Case& c : cases) {
        const Handle b = CreateCompatibleBitmap(0, c.w, c.h);
        // A width of zero still yields a real bitmap with a handle; only the oversized request
        // returns 0.
        EXPECT_EQ(b != 0, c.created) << c.w << " x " << c.h;
        if (!b) continue;
        EXPECT_EQ(BitmapSurface(b)->Width(), c.width);
        EXPECT_EQ(BitmapSurface(b)->Height(), c.height);
        DeleteObject(b);
    }
    EXPECT_EQ(BitmapSurface(0), nullptr);
}

TEST(SurfaceDC, FillsFollowASurfaceResizedUnderTheDC) {
    Surface surface(8, 6, 0);
    // The clip is fixed at 8 by 6 here and stays so through both resizes below.
    const Handle dc = CreateSurfaceDC(&surface, Point{0, 0}, Region(PixelRect{0, 0, 8, 6}));
    ASSERT_NE(dc, 0u);
    // The brush is passed to FillRect directly and never selected, so it can be deleted at once.
    const auto fillAll = [&](Colour colour) {
        const Handle brush = CreateSolidBrush(colour);
        FillRect(dc, Rect{-100, -100, 100, 100}, brush);
        DeleteObject(brush);
    };
    const auto count = [&](Colour colour) {
        // Scans the whole pixel store, so paint outside the expected area would raise the count
        // too.
        return std::count(surface.Data(), surface.Data() + surface.Width() * surface.Height(), colour);
    };
    surface.Resize(3, 2);
    // Has to follow each Resize before the next drawing call, so that the DC works with the new
    // size.
    SurfaceResized(surface);
    fillAll(1);
    EXPECT_EQ(count(1), 3 * 2);
    // Grown past the clip: the fill covers the clip, no more.
    surface.Resize(10, 7);
    SurfaceResized(surface);
    fillAll(2);
    EXPECT_EQ(count(2), 8 * 6);
    EXPECT_EQ(surface.At(7, 5), 2u);
    // Column 8 exists since the surface grew to ten columns, but it lies just right of the clip.
    EXPECT_EQ(surface.At(8, 5), 0u);
    DeleteDC(dc);
}

TEST(SurfaceDC, DrawsAtItsOriginInsideItsClip) {
    Surface surface(8, 6, 0);
    Region clip(PixelRect{2, 1, 7, 5});
    // Cuts the single pixel (4, 2) out of the clip; it shows as the gap in the third row of the
    // picture.
    clip.Subtract(PixelRect{4, 2, 5, 3});
    const Handle dc = CreateSurfaceDC(&surface, Point{2, 1}, clip);
    ASSERT_NE(dc, 0u);
    const Handle brush = CreateSolidBrush(1);
    FillRect(dc, Rect{-100, -100, 100, 100}, brush);
    DeleteObject(brush);

    std::vector<std::string> picture;
    for (int y = 0; y < 6; ++y) {
        std::string row;
        for (int x = 0; x < 8; ++x) row += surface.At(x, y) ? '#' : '.';
        picture.push_back(row);
    }
    EXPECT_EQ(picture, (std::vector<std::string>{"........", "..#####.", "..##.##.", "..#####.", "..#####.",
                                                 "........"}));
    // The owner may shrink its surface and say so; drawing follows the new size.
    surface.Resize(3, 3);
    SurfaceResized(surface);
    const Handle pen = CreatePen(0, 1, 2);
    SelectObject(dc, pen);
    MoveTo(dc, -10, 0);
    LineTo(dc, 10, 0);
    // Device (0, 0) is surface pixel (2, 1). The line along device row 0 therefore runs on surface
    // row 1, where the clip begins at column 2 and the shrunken surface ends after it, leaving
    // this one pixel.
    EXPECT_EQ(surface.At(2, 1), 2u);
    // Deleting the DC first releases the pen, which is still selected.
    DeleteDC(dc);
    DeleteObject(pen);
    EXPECT_EQ(CreateSurfaceDC(nullptr, {}, clip), 0u);
}

}  // namespace
}  // namespace kit
