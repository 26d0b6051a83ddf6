// Closing: by the window manager's Alt+F4 or its close box, the program
// ends with exit code 0, asks nothing and prints nothing.
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "tests/e2e/harness/expected_editor.h"
#include "tests/e2e/harness/ramplet_app.h"
#include "tests/e2e/harness/screen.h"
#include "tests/e2e/harness/window_frame.h"

namespace e2e {
namespace {

void ExpectQuietEnd(RampletApp& app, const std::function<void()>& close) {
    ASSERT_TRUE(app.EditorShows(PictureOf(kDefaultStops), "before closing"));
    ASSERT_TRUE(WaitUntil([&] { return x::ActiveWindow() == app.Window(); }, kChangeTimeout))
        << "the main window did not get the focus";

    // A question would keep it running, whatever the machine's speed.
    close();
    const auto status = app.Process().WaitForExit(kChangeTimeout);
    ASSERT_TRUE(status.has_value()) << "still running after the close; screenshot " << SaveScreenshot("closed");
    EXPECT_EQ(*status, (ExitStatus{true, 0})) << app.Report();
    EXPECT_EQ(app.Stdout(), "");
    EXPECT_FALSE(std::filesystem::exists(app.Folder() + "/Error.log"));
}

TEST(Close, AltF4EndsTheProgramWithZero) {
    RampletApp app;
    ExpectQuietEnd(app, [] { x::Key("alt+F4"); });
}

TEST(Close, CloseBoxEndsTheProgramWithZero) {
    RampletApp app;
    ExpectQuietEnd(app, [&] {
        const auto box = CloseBoxOf(app.Window());
        ASSERT_TRUE(box.has_value()) << "no close box in the window's frame";
        x::MoveTo(box->x, box->y);
        x::Click(1);
    });
}

}  // namespace
}  // namespace e2e
