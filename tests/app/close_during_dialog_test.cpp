// The main window closed while the editor's colour dialog is up, as a
// window manager or another program may close it: the dialog goes with it,
// its answer is dropped, and the program ends as after any close.
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "tests/support/kit_fixture.h"
#include "toolkit/base/winconst.h"

using namespace kit;

namespace {

using CloseDuringDialog = KitFixture;

TEST_F(CloseDuringDialog, TheDialogGoesWithTheWindowAndTheProgramEnds) {
    // The right end marker of the editor at (10, 10) of the client.
    constexpr int kX = 10 + 388, kY = 10 + 55;
    Handle top = 0;
    platform.events.push_back([&] {
        top = platform.windows.begin()->first;
        std::uint64_t time = 100000;
        const auto pointer = [&](PointerAction action, std::int64_t flags) {
            TheWindowSystem().OnPointer(top, PointerEvent{action, action == PointerAction::Move ? PointerButton::None
                                                                                                : PointerButton::Left,
                                                          kX, kY, flags, time += 20});
        };
        pointer(PointerAction::Move, 0);
        for (int click = 0; click < 2; ++click) {
            pointer(PointerAction::Press, MK_LBUTTON);
            pointer(PointerAction::Release, 0);
        }
    });
    platform.colourAnswers = {0x0000FF};
    platform.duringColourDialog = [&] {
        // The dialog's own loop serves the close request.
        TheWindowSystem().OnCloseRequested(top);
        TheWindowSystem().PumpMessages();
    };
    MAIN();
    EXPECT_EQ(platform.colourRequests.size(), 1u) << "no dialog opened";
    EXPECT_EQ(platform.dialogsClosed, 1) << "the dialog outlived its window";
    EXPECT_TRUE(platform.windows.empty());
    EXPECT_TRUE(platform.errorDialogs.empty());
    EXPECT_EQ(TheWindowSystem().QuitCode(), 0);
}

}  // namespace
