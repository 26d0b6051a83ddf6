// The paint cycle: invalidations coalesce into one WM_PAINT, the erase
// request goes through WM_ERASEBKGND inside BeginPaint, and the off-screen
// buffer is copied back only where the window needed painting.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/support/kit_fixture.h"
#include "tests/support/probe_control.h"
#include "toolkit/base/winconst.h"
#include "toolkit/framework/window.h"
#include "toolkit/gdi/object_kind.h"

using namespace kit;

namespace {

// Follows a repaint from invalidation to the pixels on screen, using a white main window with one
// coloured probe child. The probe logs its paint calls in order and fills itself with paintColour,
// so tests check either the log or the colours read back through Screen. Painting waits in the
// queue until Pump, so most tests pump first to get the opening paint out of the way. Later tests
// cover device contexts taken outside a paint, and windows resized while one is held.
constexpr Colour kWhite = 0xFFFFFF;
// The low byte is red and the third byte blue, as in a Win32 COLORREF.
constexpr Colour kRed = 0x0000FF;
constexpr Colour kBlue = 0xFF0000;

class PaintCycleTest : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        main = TWindow::New({.nTop = 0, .nLeft = 0, .nBottom = 138, .nRight = 215, .lPixel = true});
        // Placed at 10, 20 with size 40 x 30, so it covers x 10 to 49 and y 20 to 49 of the main
        // window.
        probe = TProbe::New(main.get(), 10, 20, 40, 30);
        // As Activate shows it, without entering the loop: the test pumps.
        TheWindowSystem().ShowWindow(main->hWnd, SW_SHOWNORMAL);
        TheWindowSystem().UpdateWindow(main->hWnd);
    }
    Handle top() const { return main->hWnd; }
    std::unique_ptr<TWindow> main;
    std::unique_ptr<TProbe> probe;
};

TEST_F(PaintCycleTest, ShowPaintsTheWindowAtOnceAndTheChildFromTheQueue) {
    // UpdateWindow painted the main window inside Activate; the child waits.
    EXPECT_EQ(Screen(top(), 0, 0), kWhite);
    EXPECT_TRUE(probe->calls.empty());
    Pump();
    EXPECT_EQ(Screen(top(), 10, 20), kRed);
    EXPECT_EQ(Screen(top(), 49, 49), kRed);
    // One pixel past the right edge, which is exclusive.
    EXPECT_EQ(Screen(top(), 50, 49), kWhite);
    EXPECT_EQ(Screen(top(), 9, 20), kWhite);
}

TEST_F(PaintCycleTest, EraseRequestComesInsideBeginPaintBeforeThePainting) {
    Pump();
    probe->calls.clear();
    probe->Refresh();
    Pump();
    const std::vector<std::string> expected{"Display", "EraseBkGnd", "painting", "EndPaint"};
    EXPECT_EQ(probe->calls, expected);
}

TEST_F(PaintCycleTest, ManyRefreshesGiveOnePaint) {
    Pump();
    probe->calls.clear();
    probe->Refresh();
    probe->Refresh();
    // A third invalidation, made directly; all three must merge into a single Display.
    TheWindowSystem().InvalidateRect(probe->hWnd, nullptr, false);
    Pump();
    EXPECT_EQ(std::count(probe->calls.begin(), probe->calls.end(), "Display"), 1);
}

TEST_F(PaintCycleTest, BufferIsCopiedBackOnlyWithinTheUpdateRegion) {
    Pump();
    // Changed after the first paint, so new pixels can be told from old ones: the probe paints
    // blue throughout, yet only the invalid part may turn blue on screen.
    probe->paintColour = kBlue;
    const PixelRect part{5, 5, 15, 10};  // client pixels of the probe
    TheWindowSystem().InvalidateRect(probe->hWnd, &part, false);
    Pump();
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            // The loop runs in client pixels: probe pixel 5, 5 is read at 15, 25 of the main
            // window, and columns from 15 and rows from 10 must still be red.
            const bool inside = part.Contains(x, y);
            ASSERT_EQ(Screen(top(), 10 + x, 20 + y), inside ? kBlue : kRed) << x << "," << y;
        }
}

TEST_F(PaintCycleTest, ParentPaintingLeavesItsChildAlone) {
    Pump();
    main->Refresh();
    Pump();
    // White here would mean that the parent's background had been painted over the child.
    EXPECT_EQ(Screen(top(), 30, 30), kRed);
}

TEST_F(PaintCycleTest, EraseAnsweredWithoutErasingChangesNoPixel) {
    Pump();
    probe->paintColour = kBlue;
    // A bare erase request, as BeginPaint would send it.
    const Handle dc = TheWindowSystem().GetDC(probe->hWnd);
    TheWindowSystem().SendMessage(probe->hWnd, WM_ERASEBKGND, dc, 0);
    TheWindowSystem().ReleaseDC(probe->hWnd, dc);
    // Blue here would mean that the erase handler had painted; the probe answers the request but
    // leaves the pixels to the later painting.
    EXPECT_EQ(Screen(top(), 30, 30), kRed);
}

TEST_F(PaintCycleTest, PaintReleasesEveryDrawingObject) {
    Pump();
    // Counted after the opening paint, so only objects left over from the two refreshes below can
    // make a difference.
    const GdiCounts before = GdiCounts::Now();
    probe->Refresh();
    main->Refresh();
    Pump();
    EXPECT_EQ(GdiCounts::Now(), before);
}

TEST_F(PaintCycleTest, HiddenWindowsAreNotPainted) {
    Pump();
    TheWindowSystem().ShowWindow(probe->hWnd, SW_HIDE);
    probe->calls.clear();
    probe->Refresh();
    Pump();
    EXPECT_TRUE(probe->calls.empty());
}

TEST_F(PaintCycleTest, CountedScreenDeviceContextIsFreedWhenBackToZero) {
    const int before = LiveObjects(GdiKind::DC);
    const Handle first = probe->GetDC();
    // Raises the count and returns the same handle, so only one more object is alive. The first
    // release merely lowers the count; the second frees the context and zeroes hDC.
    const Handle second = probe->GetDC();
    EXPECT_EQ(first, second);
    EXPECT_EQ(LiveObjects(GdiKind::DC), before + 1);
    probe->ReleaseDC();
    EXPECT_EQ(probe->hDC, first);
    probe->ReleaseDC();
    EXPECT_EQ(probe->hDC, 0u);
    EXPECT_EQ(LiveObjects(GdiKind::DC), before);
}

TEST_F(PaintCycleTest, ScreenDeviceContextReadsWhatTheWindowShows) {
    Pump();
    const Handle dc = probe->GetDC();
    EXPECT_EQ(GetPixel(dc, 0, 0), kRed);
    // The last pixel inside a 40 x 30 client area; column 40 is already outside.
    EXPECT_EQ(GetPixel(dc, 39, 29), kRed);
    EXPECT_EQ(GetPixel(dc, 40, 0), CLR_INVALID);  // outside the control
    EXPECT_EQ(GetPixel(dc, -1, 0), CLR_INVALID);
    probe->ReleaseDC();
}

TEST_F(PaintCycleTest, AScreenDeviceContextPresentsOnReleaseOnlyWhenSomethingDrewOnIt) {
    Pump();
    const Handle pen = CreatePen(PS_SOLID, 1, kBlue);
    const Handle brush = CreateSolidBrush(kBlue);
    // Reading and selecting present nothing, while a drawing call does, even if the clip swallows
    // every pixel. What is presented is the whole probe, 10, 20 to 50, 50, and not just the 5 x 5
    // pixels filled.
    const struct {
        const char* name;
        std::function<void(Handle dc)> use;
        bool presents;
    } cases[] = {
        {"reads a pixel", [](Handle dc) { GetPixel(dc, 0, 0); }, false},
        {"selects a pen", [&](Handle dc) { SelectObject(dc, pen); }, false},
        {"fills", [&](Handle dc) { FillRect(dc, Rect{0, 0, 5, 5}, brush); }, true},
        {"draws a line", [&](Handle dc) { MoveTo(dc, 0, 0), LineTo(dc, 5, 0); }, true},
        {"fills outside its clip", [&](Handle dc) { FillRect(dc, Rect{100, 100, 105, 105}, brush); }, true},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so an earlier present cannot count for a later one.
        platform.presents = 0;
        platform.lastPresented = {};
        c.use(probe->GetDC());
        probe->ReleaseDC();
        EXPECT_EQ(platform.presents, c.presents ? 1 : 0) << c.name;
        EXPECT_EQ(platform.lastPresented, (c.presents ? PixelRect{10, 20, 50, 50} : PixelRect{})) << c.name;
    }
    DeleteObject(pen);
    DeleteObject(brush);
}

TEST_F(PaintCycleTest, AScreenDeviceContextKeepsToTheWindowResizedUnderIt) {
    Pump();
    const Handle brush = CreateSolidBrush(kBlue);
    // Held across both resizes, so its clip has to follow the window each time.
    const Handle dc = probe->GetDC();
    TheWindowSystem().OnClientResized(top(), 30, 30);  // the probe keeps 20 x 10 pixels of 40 x 30
    // Reaches past the probe on all sides, so the number of blue pixels is exactly the area the
    // clip lets through.
    FillRect(dc, Rect{-100, -100, 100, 100}, brush);
    const Surface& pixels = *TheWindowSystem().GetSurface(top());
    // The count below walks 30 * 30 pixels from Data, so a surface of another width must stop the
    // test first.
    ASSERT_EQ(pixels.Width(), 30);
    EXPECT_EQ(std::count(pixels.Data(), pixels.Data() + 30 * 30, kBlue), 20 * 10);
    TheWindowSystem().OnClientResized(top(), 200, 100);
    FillRect(dc, Rect{-100, -100, 100, 100}, brush);
    const Surface& grown = *TheWindowSystem().GetSurface(top());
    // All 1200 pixels are open to drawing again, through the handle taken before the window
    // shrank.
    EXPECT_EQ(std::count(grown.Data(), grown.Data() + 200 * 100, kBlue), 40 * 30);
    probe->ReleaseDC();
    DeleteObject(brush);
}

TEST_F(PaintCycleTest, GrowingTheWindowRepaintsWhatItUncovers) {
    Pump();
    TheWindowSystem().OnClientResized(top(), 30, 30);  // the probe is now mostly cut off
    Pump();
    // Drops what the shrinking logged, so the single Display counted below comes from the growth.
    probe->calls.clear();
    TheWindowSystem().OnClientResized(top(), 200, 100);
    Pump();
    EXPECT_EQ(std::count(probe->calls.begin(), probe->calls.end(), "Display"), 1);
    // Outside the 30 x 30 window before, so this pixel had to be painted anew.
    EXPECT_EQ(Screen(top(), 45, 45), kRed);
    EXPECT_EQ(Screen(top(), 150, 90), kWhite);
    // Shrinking the parent only cut the probe off; its own rectangle never changed.
    EXPECT_EQ(TheWindowSystem().GetWindowRect(probe->hWnd), (PixelRect{10, 20, 50, 50}));
}

}  // namespace
