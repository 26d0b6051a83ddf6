// The editor's construction, registration and list operations.
#include <gtest/gtest.h>

#include "ramp/ramplet.h"
#include "tests/support/kit_fixture.h"
#include "toolkit/base/winconst.h"
#include "toolkit/framework/services.h"

using namespace kit;

namespace {

// Checks what a new editor looks like to its parent, to the window system and in its own fields,
// then how stops are added and inserted. The fixture makes a main window first, which editors
// created without a parent attach to. Construction already lays out the first stop, while later
// list operations leave columns and segments alone.
class RampModelTest : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        main = TWindow::New({.cCaption = "Ramplet test"});
    }
    std::vector<double> Fractions(const TRamplet& r) const {
        std::vector<double> f;
        for (const auto& ink : r.aInks) f.push_back(ink->nPorcentClr);
        return f;
    }
    std::unique_ptr<TWindow> main;
};

TEST_F(RampModelTest, DefaultsUnderTheMainWindow) {
    auto ramp = TRamplet::New();
    EXPECT_EQ(ramp->oWnd, main.get());
    EXPECT_EQ(TheWindowSystem().GetParent(ramp->hWnd), main->hWnd);
    EXPECT_EQ(TheWindowSystem().GetWindowRect(ramp->hWnd), (PixelRect{10, 10, 410, 80}));
    // The editor's own bottom and right are the last pixels inside, one less than the window
    // rectangle's: 10 + 70 - 1 = 79 and 10 + 400 - 1 = 409.
    EXPECT_EQ((std::array{ramp->nTop, ramp->nLeft, ramp->nBottom, ramp->nRight}), (std::array{10.0, 10.0, 79.0, 409.0}));
    EXPECT_EQ(ramp->nId, 101);
    EXPECT_EQ(TheWindowSystem().GetId(ramp->hWnd), 101);
    EXPECT_EQ(ramp->nStyle, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN);
    EXPECT_EQ(TheWindowSystem().GetClass(ramp->hWnd)->name, "TRAMPLET");
    EXPECT_EQ(TheWindowSystem().GetClass(ramp->hWnd)->style, CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_GLOBALCLASS);
    EXPECT_FALSE(ramp->lDrag);
    EXPECT_FALSE(ramp->lCaptured);
    EXPECT_EQ(ramp->oInkOver, nullptr);
    EXPECT_EQ(ramp->nMargin, 10);
    ASSERT_EQ(main->aControls.size(), 1u);
    EXPECT_EQ(main->aControls[0], ramp.get());

    ASSERT_EQ(ramp->aInks.size(), 1u);
    const Tink& ink = *ramp->aInks[0];
    EXPECT_EQ(ink.nPorcentClr, 1);
    EXPECT_EQ(ink.nColorStart, nRGB(0, 0, 0));
    EXPECT_EQ(ink.nColorEnd, nRGB(255, 255, 255));
    EXPECT_EQ(ink.nColStart, 10);
    EXPECT_EQ(ink.nColEnd, 388);
    EXPECT_TRUE(ink.lMove);
    EXPECT_EQ(ramp->aGradOut, (draw::SegmentArray{{1, nRGB(0, 0, 0), nRGB(255, 255, 255)}}));
}

TEST_F(RampModelTest, CharacterCellsCount15By6) {
    // Only the position is counted in cells: row 2 becomes 2 * 15 = 30 and column 3 becomes 3 * 6
    // = 18, while width and height stay in pixels.
    auto ramp = TRamplet::New({.nTop = 2, .nLeft = 3, .nWidth = 400, .nHeight = 70, .lPixel = false});
    EXPECT_EQ((std::array{ramp->nTop, ramp->nLeft, ramp->nBottom, ramp->nRight}), (std::array{30.0, 18.0, 99.0, 417.0}));
    EXPECT_EQ(TheWindowSystem().GetWindowRect(ramp->hWnd), (PixelRect{18, 30, 418, 100}));
}

TEST_F(RampModelTest, TheEditorClassRegistersOnceApartFromTheKitsClasses) {
    auto first = TRamplet::New();
    EXPECT_TRUE(TRamplet::lRegistered);
    // The editor has a registration flag of its own; sharing the base control's would make this
    // one true as well.
    EXPECT_FALSE(TControl::lRegistered);
    auto second = TRamplet::New({.nTop = 100});
    EXPECT_EQ(second->nId, 102);
    EXPECT_EQ(TheWindowSystem().GetClass(second->hWnd), TheWindowSystem().GetClass(first->hWnd));
}

TEST_F(RampModelTest, WithoutAParentWindowTheControlIsDeferred) {
    // A parent whose system window does not exist yet, as a dialog's.
    auto window = TWindow::New();
    // Destroys the system window but keeps the object, which leaves a parent that cannot yet hold
    // a child window.
    TheWindowSystem().DestroyWindow(window->hWnd);
    auto ramp = TRamplet::New({.oWnd = window.get()});
    EXPECT_EQ(ramp->hWnd, 0u);
    ASSERT_EQ(window->aDefControls.size(), 1u);
    EXPECT_EQ(window->aDefControls[0], ramp.get());
    EXPECT_TRUE(window->aControls.empty());
    // Laid out over a client area of zeros: meaningless but harmless.
    EXPECT_EQ(ramp->aGradOut.size(), 1u);
}

TEST_F(RampModelTest, AddAndInsertPutStopsWhereAsked) {
    auto ramp = TRamplet::New();
    Tink* a = ramp->AddInk(0.5, 1, 2);
    EXPECT_EQ(ramp->aInks.back().get(), a);
    // Positions count from 1, and one past the end appends. From {1, 0.5}, inserting at 1 gives
    // {0.1, 1, 0.5}, at 3 gives {0.1, 1, 0.2, 0.5}, and at 5 puts 0.3 last.
    Tink* first = ramp->InsInk(1, 0.1, 3, 4);
    Tink* third = ramp->InsInk(3, 0.2, 5, 6);
    Tink* last = ramp->InsInk(5, 0.3, 7, 8);
    ASSERT_EQ(ramp->aInks.size(), 5u);
    EXPECT_EQ(ramp->aInks[0].get(), first);
    EXPECT_EQ(ramp->aInks[2].get(), third);
    // The pointer from the first addition must still be good after the insertions, which move the
    // owning entries but not the stops themselves.
    EXPECT_EQ(ramp->aInks[3].get(), a);
    EXPECT_EQ(ramp->aInks[4].get(), last);
    EXPECT_EQ(Fractions(*ramp), (std::vector<double>{0.1, 1, 0.2, 0.5, 0.3}));
    EXPECT_TRUE(last->lMove);
    // Neither lays out nor rebuilds the segment array.
    EXPECT_EQ(last->nColStart, 0);
    EXPECT_EQ(last->nColEnd, 0);
    EXPECT_EQ(ramp->aGradOut.size(), 1u);
}

TEST_F(RampModelTest, StopsKeepTheirExactValues) {
    Tink ink(1.0 / 3, 0x01020304, 0);
    // Compared exactly, with no tolerance, so rounding the fraction on the way in would fail.
    EXPECT_EQ(ink.nPorcentClr, 1.0 / 3);
    EXPECT_EQ(ink.nColorStart, 0x01020304u);  // stored unchanged, high byte too
    EXPECT_TRUE(ink.lMove);
    EXPECT_EQ(ink.nColStart, 0);
}

}  // namespace
