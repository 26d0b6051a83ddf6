// Closing: by the window manager's Alt+F4 or its close box, the program
// ends at once with exit code 0, asks nothing and prints nothing.
#include <chrono>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "expected_editor.h"
#include "ramplet_app.h"

namespace e2e {
namespace {

void ExpectQuietEnd(RampletApp& app, const std::function<void()>& close) {
    ASSERT_TRUE(app.EditorShows(PictureOf(kDefaultStops), "before closing"));
    ASSERT_TRUE(WaitUntil([&] { return x::ActiveWindow() == app.Window(); }, kChangeTimeout))
        << "the main window did not get the focus";

    const auto asked = std::chrono::steady_clock::now();
    close();
    const auto status = app.Process().WaitForExit(1s);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - asked);
    ASSERT_TRUE(status.has_value()) << "still running 1 s after the close";
    EXPECT_EQ(*status, (ExitStatus{true, 0})) << app.Report();
    EXPECT_LT(took.count(), 1000);
    EXPECT_EQ(app.Stdout(), "");
    EXPECT_FALSE(std::filesystem::exists(app.Folder() + "/Error.log"));
}

TEST(Close, AltF4EndsTheProgramWithZero) {
    RampletApp app;
    ExpectQuietEnd(app, [] { x::Key("alt+F4"); });
}

// Debian's openbox theme puts the close box, 13 pixels square, last in the
// title bar: its centre 11 pixels in from the frame's right edge and 10
// down from its top.
TEST(Close, CloseBoxEndsTheProgramWithZero) {
    RampletApp app;
    const auto frame = x::FrameWindow(app.Window());
    ASSERT_TRUE(frame.has_value());
    ExpectQuietEnd(app, [&] {
        x::MoveTo(frame->x + frame->width - 11, frame->y + 10);
        x::Click(1);
    });
}

}  // namespace
}  // namespace e2e
