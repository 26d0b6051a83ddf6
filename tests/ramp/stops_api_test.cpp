// The editor as a program embedding it uses it: reading and replacing the
// stops, and the callback that tells of every change the user makes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>

#include "tests/ramp/ramp_fixture.h"
#include "tests/support/stop_share_cases.h"
#include "toolkit/base/winconst.h"

using namespace kit;

namespace {

// Checks the editor's stop list from the embedding program's side: GetStops and SetStops read and
// replace it, and bChanged reports what the user changes. The fixture begins with kTwo and
// installs a recorder, so a test drives pointer gestures and then compares the recorded calls with
// the shares it expects. Replacing stops through SetStops is not itself reported, which lets a
// callback call it without being called again. Later tests install callbacks of their own that
// replace the stops, throw or delete the editor. The columns used follow from the 400-pixel
// editor, where a boundary at fraction f lies at 10 + 378 * f.
constexpr Colour kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;
constexpr Colour kA = 0x101010, kB = 0x202020, kC = 0x303030, kD = 0x404040;

using StopList = std::vector<RampletStop>;

// Stops of these shares, each starting with the colour the one before ends
// with.
StopList ChainOf(const std::vector<double>& shares) {
    const Colour colours[] = {kA, kB, kC, kD};
    StopList stops;
    // The indices wrap modulo 4, so the chain stays continuous past four stops: the fourth runs
    // from kD to kA and the fifth from kA to kB again.
    for (std::size_t i = 0; i < shares.size(); ++i) stops.push_back({shares[i], colours[i % 4], colours[(i + 1) % 4]});
    return stops;
}

// Markers at 10, 199 and 388.
const StopList kTwo{{0.5, kA, kB}, {0.5, kB, kC}};

// Recording is tied to the editor object: a test that calls MakeEditor gets a new one without the
// recorder and has to call Listen again if it needs calls.
class StopsApiTest : public RampFixture {
protected:
    void SetUp() override {
        RampFixture::SetUp();
        // kTwo has its inner marker at 10 + 378 * 0.5 = 199, the column most gestures below grab.
        ramp->SetStops(kTwo);
        Pump();
        Listen();
    }

    // Every call records the stops it finds and the device context the
    // editor holds at that moment.
    void Listen() {
        ramp->bChanged = [this] {
            seen.push_back(ramp->GetStops());
            dcAtCall.push_back(ramp->hDC);
        };
    }

    // Every pixel of the editor, as the screen shows it.
    std::vector<Colour> Picture() const {
        std::vector<Colour> pixels;
        // The bounds are the size of the fixture's editor, 70 rows of 400 pixels; a test that
        // resizes the editor cannot use this as it stands.
        for (int row = 0; row < 70; ++row)
            for (int col = 0; col < 400; ++col) pixels.push_back(Shown(col, row));
        return pixels;
    }

    // Both vectors grow together, so dcAtCall[k] belongs to the call that recorded seen[k]; clear
    // them together.
    std::vector<StopList> seen;
    std::vector<Handle> dcAtCall;
};

::testing::AssertionResult SharesAre(const StopList& stops, const std::vector<double>& shares) {
    bool same = stops.size() == shares.size();
    // A size mismatch makes same false before the loop starts, so shares[k] is not read past its
    // end. The tolerance absorbs floating-point error from sums and differences such as 1 - 0.63.
    for (std::size_t k = 0; same && k < stops.size(); ++k) same = std::abs(stops[k].share - shares[k]) <= 1e-12;
    if (same) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << "shares are";
    for (const RampletStop& s : stops) failure << " " << s.share;
    return failure;
}

TEST_F(StopsApiTest, TheStopsReadBackExactlyAsTheyWereSet) {
    // A fresh editor, because SetUp has already replaced the stop an editor starts with.
    MakeEditor(400, 70);
    EXPECT_EQ(ramp->GetStops(), (StopList{{1, kBlack, kWhite}}));
    // The colours on the two sides of a boundary may differ; nothing is rounded.
    const StopList thirds{{1.0 / 3, kRed, kGreen}, {1.0 / 3, kBlue, kA}, {1.0 / 3, kA, kB}};
    ASSERT_TRUE(ramp->SetStops(thirds));
    // Compared with == and no tolerance: a share of 1.0 / 3 has to come back bit for bit, not cut
    // to a hundredth as a dragged one is.
    EXPECT_EQ(ramp->GetStops(), thirds);
}

TEST_F(StopsApiTest, ReplacingLaysTheStopsOutRepaintsAndEndsTheHold) {
    Move(199, 55);
    Press(199, 55);
    ASSERT_TRUE(ramp->lCaptured);
    autoPump = false;
    ASSERT_TRUE(ramp->SetStops({{0.25, kRed, kGreen}, {0.75, kGreen, kBlue}}));
    // Positions are read before Pump, so SetStops itself has to do the layout and not leave it to
    // the next paint. The inner boundary is 10 + 378 * 0.25 = 104.5.
    EXPECT_EQ(ramp->aInks[0]->nColStart, 10);
    EXPECT_EQ(ramp->aInks[0]->nColEnd, 104.5);
    EXPECT_EQ(ramp->aInks[1]->nColEnd, 388);
    EXPECT_EQ(ramp->oInkOver, nullptr);
    EXPECT_FALSE(ramp->lCaptured);
    // Has to be checked before Pump, which serves the paint and so clears the request.
    EXPECT_TRUE(RepaintRequested());
    autoPump = true;
    Pump();
    EXPECT_TRUE(Invariants());
    EXPECT_EQ(Shown(10, 57), kRed);
    EXPECT_EQ(Shown(104, 57), kGreen);
    EXPECT_EQ(Shown(388, 57), kBlue);
    EXPECT_EQ(Shown(11, 20), kRed);

    // The button is still down, but the hold has gone with its stop.
    Move(300, 55);
    EXPECT_TRUE(SharesAre(ramp->GetStops(), {0.25, 0.75}));
    // The end markers stay fixed.
    for (int end : {10, 388}) {
        Move(end, 55);
        Press(end, 55);
        Move(200, 55);
        Release(200, 55);
        EXPECT_TRUE(SharesAre(ramp->GetStops(), {0.25, 0.75})) << end;
    }
    EXPECT_TRUE(seen.empty());
}

// A host that sets every change straight back must not end the user's drag.
TEST_F(StopsApiTest, TheSameStopsAgainKeepTheHold) {
    Move(199, 55);
    Press(199, 55);
    ASSERT_TRUE(ramp->SetStops(kTwo));
    EXPECT_TRUE(ramp->lCaptured);
    EXPECT_EQ(Hovered(), 1);
    Move(250, 55);
    // Column 250 gives (250 - 10) / 378 = 0.634, cut to 0.63; the drag still works because setting
    // equal stops kept the hovered marker and the hold.
    EXPECT_TRUE(SharesAre(ramp->GetStops(), {0.63, 0.37}));
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(StopsApiTest, RefusedStopsLeaveEverythingAsItWas) {
    for (const stop_cases::ShareCase& share : stop_cases::ShareCases()) {
        const struct {
            const char* what;
            StopList stops;
            bool accepted;
        } c{share.what, ChainOf(share.shares), share.accepted};
        // An accepted case leaves its own stops behind, so each round goes back to kTwo before
        // taking hold of the middle marker. A case with shares 0.5 and 0.5 would not fit here:
        // ChainOf would build kTwo itself, and setting equal stops keeps the hold that the
        // accepted branch expects to end.
        ramp->SetStops(kTwo);
        Move(199, 55);
        Press(199, 55);
        // Taken after the press, so that the picture includes the hovered and held state a refusal
        // must preserve.
        const std::vector<Colour> picture = Picture();
        const draw::SegmentArray segments = ramp->aGradOut;
        autoPump = false;
        EXPECT_EQ(ramp->SetStops(c.stops), c.accepted) << c.what;
        EXPECT_EQ(RepaintRequested(), c.accepted) << c.what;
        autoPump = true;
        Pump();
        if (c.accepted) {
            EXPECT_EQ(ramp->GetStops(), c.stops) << c.what;
            EXPECT_FALSE(ramp->lCaptured) << c.what;
            EXPECT_EQ(ramp->aInks.back()->nColEnd, 388) << c.what;
        } else {
            EXPECT_EQ(ramp->GetStops(), kTwo) << c.what;
            EXPECT_EQ(ramp->aGradOut, segments) << c.what;
            EXPECT_EQ(Hovered(), 1) << c.what;
            EXPECT_TRUE(ramp->lCaptured) << c.what;
            EXPECT_EQ(Picture(), picture) << c.what;
        }
        Release(199, 55);
    }
    EXPECT_TRUE(seen.empty());
}

TEST_F(StopsApiTest, TheCallbackComesOnceAfterEachChangeTheUserMakes) {
    using Gesture = std::function<void()>;
    struct Case {
        const char* what;
        Gesture gesture;
        // An empty list means the gesture must not call back at all. Shares alone are compared, so
        // a recolour shows here as one call with unchanged shares.
        std::vector<std::vector<double>> shares;  // what each call finds, in order
    };
    const auto drag = [this](std::vector<int> steps) {
        // The steps are captured by value because the gesture runs in the loop below, long after
        // drag has returned.
        return [this, steps] {
            Move(199, 55);
            Press(199, 55);
            for (int col : steps) Move(col, 55);
            Release(steps.back(), 55);
        };
    };
    const auto recolour = [this](std::optional<Colour> answer) {
        return [this, answer] {
            // The answer is queued when the gesture runs, not when the table is built, so one case
            // cannot use up another's.
            platform.colourAnswers = {answer};
            Move(199, 55);
            DoubleClick(199, 55);
        };
    };
    // Dragged boundaries are cut down to whole hundredths, and a call comes when that value
    // changes. Column 300 gives 290 / 378 = 0.767, so 0.76 and not 0.77; the second 250 changes
    // nothing. Columns 200 and 201 give 0.503 and 0.505, both still 0.50, so that drag is silent.
    // Past the right limit the share stays at 0.99, hence one call for three moves.
    const Case cases[] = {
        {"a drag of four steps, one of them in place", drag({250, 250, 300, 320}),
         {{0.63, 0.37}, {0.76, 0.24}, {0.82, 0.18}}},
        {"a drag within one hundredth", drag({200, 201}), {}},
        {"a drag on against its limit", drag({399, 395, 420}), {{0.99, 0.01}}},
        {"holding a fixed end",
         [this] {
             Move(388, 55);
             Press(388, 55);
             Move(200, 55);
             Release(200, 55);
         },
         {}},
        {"an insert",
         [this] {
             // Column 124 gives 114 / 378 = 0.302, cut to 0.30, so the first stop of 0.5 splits
             // into 0.3 and 0.2.
             Move(124, 55);
             Press(124, 55);
             Release(124, 55);
         },
         {{0.3, 0.2, 0.5}}},
        {"a press in the strip beyond every stop",
         [this] {
             Move(393, 55);
             Press(393, 55);
         },
         {}},
        {"a press on the bar",
         [this] {
             Move(150, 20);
             Press(150, 20);
         },
         {}},
        {"a recolour accepted", recolour(kRed), {{0.5, 0.5}}},
        {"a recolour cancelled", recolour(std::nullopt), {}},
        {"a recolour accepted on the colour it showed", recolour(kB), {}},
        {"a removal",
         [this] {
             Move(199, 55);
             RightPress(199, 55);
         },
         {{1}}},
        {"a right press on a fixed end",
         [this] {
             Move(388, 55);
             RightPress(388, 55);
         },
         {}},
        {"a removal during a drag",
         [this] {
             Move(199, 55);
             Press(199, 55);
             Move(250, 55);
             RightPress(250, 55);
         },
         {{0.63, 0.37}, {1}}},
        {"replacing through the API",
         [this] {
             ramp->SetStops({{0.2, kA, kB}, {0.8, kB, kC}});
             Pump();
         },
         {}},
        {"leaving, resizing and painting",
         [this] {
             Move(199, 55);
             Leave();
             // Narrowing to 300 pixels and widening again moves the markers but not the shares, so
             // there is nothing to report.
             TheWindowSystem().MoveWindow(ramp->hWnd, 10, 10, 300, 70);
             Pump();
             ramp->Refresh();
             TheWindowSystem().UpdateWindow(ramp->hWnd);
             TheWindowSystem().MoveWindow(ramp->hWnd, 10, 10, 400, 70);
             Pump();
         },
         {}},
    };
    for (const Case& c : cases) {
        // Resetting comes before the clear, so whatever the reset and its paint might cause is not
        // counted against the gesture.
        ramp->SetStops(kTwo);
        Pump();
        seen.clear();
        dcAtCall.clear();
        c.gesture();
        // Fatal on a mismatch, because the loop below indexes c.shares by the number of calls
        // seen.
        ASSERT_EQ(seen.size(), c.shares.size()) << c.what;
        for (std::size_t k = 0; k < seen.size(); ++k) {
            EXPECT_TRUE(SharesAre(seen[k], c.shares[k])) << c.what << ", call " << k + 1;
            // Not while painting, nor while the handler still draws.
            EXPECT_EQ(dcAtCall[k], Handle(0)) << c.what << ", call " << k + 1;
        }
        if (!seen.empty()) {
            // The last call must have seen the final state: a callback made before the change was
            // complete would differ here.
            EXPECT_EQ(seen.back(), ramp->GetStops()) << c.what;
        }
        // Some gestures end with the left button still down; letting it go here keeps a hold from
        // reaching the next case.
        Release(0, 0);
    }
}

TEST_F(StopsApiTest, TheCallbackSeesTheNewColour) {
    platform.colourAnswers = {kRed};
    Move(199, 55);
    DoubleClick(199, 55);
    ASSERT_EQ(seen.size(), 1u);
    // One marker stands for two colours, the end of the stop before it and the start of the one
    // after, and both have to be new by the time of the call.
    EXPECT_EQ(seen[0], (StopList{{0.5, kA, kRed}, {0.5, kRed, kC}}));
}

TEST_F(StopsApiTest, TheCallbackMayReplaceTheStops) {
    const StopList replacement{{0.1, kD, kA}, {0.9, kA, kD}};
    ramp->bChanged = [&] {
        seen.push_back(ramp->GetStops());
        // Replaces the stops from inside the move that is dragging one of them, so after the call
        // the editor may not rely on the marker it was holding.
        EXPECT_TRUE(ramp->SetStops(replacement));
    };
    Move(199, 55);
    Press(199, 55);
    Move(250, 55);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(SharesAre(seen[0], {0.63, 0.37}));
    EXPECT_EQ(ramp->GetStops(), replacement);
    EXPECT_EQ(ramp->oInkOver, nullptr);
    EXPECT_FALSE(ramp->lCaptured);
    EXPECT_TRUE(Invariants());
    EXPECT_EQ(Shown(47, 57), kA);  // the boundary at 10 + 378 * 0.1
    // The hold went with the replaced stops: moving on drags nothing.
    Move(300, 55);
    EXPECT_EQ(ramp->GetStops(), replacement);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(StopsApiTest, ACallbackThatSetsTheStopsBackKeepsTheDragGoing) {
    ramp->bChanged = [&] {
        seen.push_back(ramp->GetStops());
        // Unlike a real replacement, this hands back equal stops, so the hold survives and the
        // second move is reported too.
        EXPECT_TRUE(ramp->SetStops(ramp->GetStops()));
    };
    Move(199, 55);
    Press(199, 55);
    Move(250, 55);
    Move(300, 55);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_TRUE(SharesAre(ramp->GetStops(), {0.76, 0.24}));
}

// The colour dialog runs a message loop of its own; stops replaced while it
// is open are the host's, and the colour chosen has no marker left to go to,
// even when the new stops take the memory of the old.
TEST_F(StopsApiTest, StopsReplacedWhileTheColourDialogIsOpenAreNotRecoloured) {
    const StopList first{{0.3, kA, kB}, {0.7, kB, kC}};
    const StopList second{{0.6, kC, kD}, {0.4, kD, kA}};
    platform.duringColourDialog = [&] {
        // Two replacements, since the first releases the original stops and the second may then be
        // placed at their addresses; recognising the marker by its pointer alone would not be
        // enough.
        ASSERT_TRUE(ramp->SetStops(first));
        ASSERT_TRUE(ramp->SetStops(second));
    };
    platform.colourAnswers = {kRed};
    Move(199, 55);
    DoubleClick(199, 55);
    EXPECT_EQ(ramp->GetStops(), second);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(Invariants());
}

// An exception from the callback is the host's to handle; the editor has
// finished its change before the call.
TEST_F(StopsApiTest, ACallbackThatThrowsLeavesTheEditorWhole) {
    ramp->bChanged = [] { throw std::runtime_error("the host failed"); };
    Move(124, 55);
    // Called directly on the editor, so the exception goes straight to EXPECT_THROW without
    // passing through the pointer routing that Press uses.
    EXPECT_THROW(ramp->HandleEvent(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(124, 55)), std::runtime_error);
    Pump();
    EXPECT_TRUE(SharesAre(ramp->GetStops(), {0.3, 0.2, 0.5}));
    EXPECT_TRUE(Invariants());
    // The editor carries on and tells of the next change.
    Listen();
    // The inserted marker lies at 10 + 378 * 0.3 = 123.4, so column 124 hovers it and the right
    // press merges 0.3 and 0.2 back into 0.5.
    Move(124, 55);
    RightPress(124, 55);
    EXPECT_TRUE(SharesAre(ramp->GetStops(), {0.5, 0.5}));
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_TRUE(Invariants());
}

TEST_F(StopsApiTest, ACallbackMayDeleteTheEditor) {
    bool called = false;
    // Deletes the editor while its own button handler is still running, so nothing after the
    // callback may touch the editor's members.
    ramp->bChanged = [this, &called] {
        ramp.reset();
        called = true;
    };
    Move(124, 55);
    Press(124, 55);
    EXPECT_TRUE(called);
    EXPECT_EQ(ramp, nullptr);
    // Delivers whatever is still queued now that the editor is gone.
    Pump();
}

}  // namespace
