// Random streams of pointer input over editors of many sizes, tiny ones
// included: whatever arrives, the model stays whole after every message.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>

#include "tests/ramp/ramp_fixture.h"
#include "toolkit/base/winconst.h"
#include "toolkit/framework/services.h"

using namespace kit;

namespace {

// Feeds seeded random input to editors of ten sizes and checks the model's invariants after each
// step. A step picks a position from the current client size and the current markers, then sends a
// pointer event, posts a raw message or resizes the editor. All choices, the colour dialog's
// answers included, draw from one generator, so an added or removed draw changes the rest of the
// stream.
class InvariantsTest : public RampFixture {
protected:
    // Both ends are included, and hi must not be below lo: hi = lo - 1 would make the divisor
    // zero.
    int Pick(int lo, int hi) { return lo + int(rng() % std::uint32_t(hi - lo + 1)); }

    // A column near some marker half of the time, anywhere otherwise.
    int Column(int width) {
        if (Pick(0, 1) == 0 && !ramp->aInks.empty()) {
            const Tink& ink = *ramp->aInks[Pick(0, int(ramp->aInks.size()) - 1)];
            // The cast drops the fraction of a marker's column, so 104.5 with an offset of -6
            // gives 98.
            return int(Pick(0, 1) ? ink.nColEnd : ink.nColStart) + Pick(-6, 6);
        }
        return Pick(-6, width + 6);
    }
    // In the strip most of the time.
    int Row(int height) {
        // The strip is the lower third, with the division rounded down: a height of 70 gives 70 -
        // 23 = 47, so three rows in four fall in 47 to 74.
        const int strip = height - height / 3;
        return Pick(0, 3) ? Pick(strip, height + 4) : Pick(-6, height + 6);
    }

    // One random event, delivered and pumped; returns what it was.
    std::string Step(int width, int height) {
        const int col = Column(width), row = Row(height);
        std::ostringstream what;
        what << "at " << col << "," << row << ": ";
        // The bounds are cumulative percentages: below 30 is a move, 30 to 41 a left press, and 98
        // and 99 a resize.
        const int kind = Pick(0, 99);
        if (kind < 30) {
            Move(col, row);
            what << "move";
        } else if (kind < 42) {
            Press(col, row);
            what << "left press";
        } else if (kind < 52) {
            Release(col, row);
            what << "left release";
        } else if (kind < 60) {
            RightPress(col, row);
            what << "right press";
        } else if (kind < 66) {
            DoubleClick(col, row);
            what << "double click";
        } else if (kind < 71) {
            Leave();
            what << "leave";
        } else if (kind < 98) {
            // Posted straight to the editor, with no pointer routing before it.
            static constexpr std::uint32_t messages[] = {WM_MOUSEMOVE,     WM_LBUTTONDOWN, WM_LBUTTONUP,
                                                          WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_MOUSELEAVE};
            const std::uint32_t msg = messages[Pick(0, 5)];
            // One time in ten the position is a raw 32-bit number, so coordinates far outside the
            // editor are tried too.
            const std::int64_t lParam = Pick(0, 9) ? MakeLParam(col, row) : std::int64_t(rng());
            TheWindowSystem().PostMessage(ramp->hWnd, msg, Pick(0, 3), lParam);
            Pump();
            what << "posted " << msg << " lParam " << lParam;
        } else {
            const int w = Pick(0, 450), h = Pick(0, 90);
            TheWindowSystem().MoveWindow(ramp->hWnd, 10, 10, w, h);
            Pump();
            what << "resized to " << w << "x" << h;
        }
        return what.str();
    }

    std::mt19937 rng;
};

TEST_F(InvariantsTest, RandomPointerStreamsKeepTheModelWhole) {
    struct Size {
        int width, height;
    };
    const Size sizes[] = {{400, 70}, {120, 30}, {40, 45}, {30, 14}, {23, 9},
                          {22, 70},  {21, 6},   {20, 20}, {12, 3},  {1, 1}};
    // Queues an answer while the dialog is open: one time in four no colour, otherwise a random
    // 24-bit one.
    platform.duringColourDialog = [this] {
        const int answer = Pick(0, 3);
        platform.colourAnswers.push_back(answer == 0 ? std::nullopt : std::optional<Colour>(rng() & 0xFFFFFF));
        if (Pick(0, 2) == 0) {
            // The dialog's own loop serves paints and the leave notification.
            ramp->Refresh();
            TheWindowSystem().PostMessage(ramp->hWnd, WM_MOUSELEAVE, 0, 0);
            Pump();
        }
    };
    int events = 0;
    for (const Size& size : sizes) {
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            // The width is part of the seed, so the sizes get different streams: seed 2 at width
            // 400 starts from 15838 + 400 = 16238.
            rng.seed(seed * 7919 + std::uint32_t(size.width));
            MakeEditor(size.width, size.height);
            for (int step = 0; step < 1500; ++step, ++events) {
                // Read again at each step, since an earlier step may have resized the editor.
                const PixelRect client = TheWindowSystem().GetClientRect(ramp->hWnd);
                const std::string what = Step(client.Width(), client.Height());
                ASSERT_TRUE(Invariants()) << size.width << "x" << size.height << " seed " << seed << " step " << step
                                          << " " << what;
            }
        }
    }
    // Ten sizes, three seeds and 1500 steps make 45000 events; shortening the loops too far fails
    // here.
    EXPECT_GE(events, 40000);
}

}  // namespace
