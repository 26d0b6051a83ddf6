// When a user's gesture ends, as the editor tells a host through bFinished:
// after the gesture's last bChanged, once, and only when the gesture left
// the stops other than it found them; and how a host's own acts (replacing
// the stops, disabling the editor) end a hold.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/ramp/ramp_fixture.h"
#include "toolkit/base/winconst.h"
#include "toolkit/windowing/window_system.h"

namespace {

constexpr kit::Colour kA = 0x101010, kB = 0x202020, kC = 0x303030;
// Markers at 10, 199 and 388.
const std::vector<RampletStop> kTwo{{0.5, kA, kB}, {0.5, kB, kC}};

class GestureEndTest : public RampFixture {
protected:
    void SetUp() override {
        RampFixture::SetUp();
        ramp->SetStops(kTwo);
        Pump();
        ramp->bChanged = [this] { told += 'C'; };
        ramp->bFinished = [this] { told += 'F'; };
    }
    std::string told;
};

TEST_F(GestureEndTest, TheHostsActsEndAHold) {
    const struct {
        const char* act;
        std::function<void(TRamplet&)> make;
        std::string told;
    } cases[] = {
        {"a leave", [this](TRamplet&) { Leave(); }, "F"},
        {"disabling", [](TRamplet& r) { r.SetDisabled(0x808080); }, "F"},
        {"new stops", [](TRamplet& r) { r.SetStops({{1.0, kA, kC}}); }, ""},
        // The boundary goes back, a change of its own; the drag ended where it began.
        {"Escape",
         [](TRamplet& r) { kit::TheWindowSystem().SendMessage(r.hWnd, kit::WM_KEYDOWN, kit::VK_ESCAPE, 0); }, "C"},
        {"the same stops again, then the release", [this](TRamplet& r) {
             r.SetStops(r.GetStops());
             Release(250, 55);
         }, "F"},
    };
    for (const auto& c : cases) {
        ramp->SetDisabled(std::nullopt);
        ASSERT_TRUE(ramp->SetStops(kTwo));
        Move(199, 55);
        Press(199, 55);
        Move(250, 55);
        told.clear();
        c.make(*ramp);
        Pump();
        EXPECT_EQ(told, c.told) << c.act;
        // Whatever ended the hold, the pointer drags nothing now, and its
        // release ends no gesture.
        Move(300, 55);
        Release(300, 55);
        Pump();
        EXPECT_EQ(told, c.told) << c.act;
    }
}

TEST_F(GestureEndTest, ADisabledEditorTakesNoPointerInputAndEnabledAgainItDoes) {
    ramp->SetDisabled(0x808080);
    Move(124, 55);
    Press(124, 55);
    Release(124, 55);
    RightPress(199, 55);
    EXPECT_EQ(ramp->GetStops(), kTwo);
    EXPECT_EQ(ramp->oInkOver, nullptr);
    EXPECT_EQ(told, "");
    ramp->SetDisabled(std::nullopt);
    Move(124, 55);
    Press(124, 55);
    Release(124, 55);
    EXPECT_EQ(ramp->GetStops().size(), 3u);
    EXPECT_EQ(told, "CF");
}

}  // namespace
