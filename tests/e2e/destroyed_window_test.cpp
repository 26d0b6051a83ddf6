// The main window destroyed by another program (`xdotool windowclose`):
// the program ends as a close ends it, with exit code 0, printing nothing
// and writing nothing, also while its colour dialog is open.
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "tests/e2e/harness/colour_dialog.h"
#include "tests/e2e/harness/expected_editor.h"
#include "tests/e2e/harness/polling.h"
#include "tests/e2e/harness/ramplet_app.h"
#include "tests/e2e/harness/screen.h"

namespace e2e {
namespace {

void ExpectQuietEndOnceDestroyed(RampletApp& app) {
    x::DestroyWindow(app.Window());
    const auto status = app.Process().WaitForExit(kChangeTimeout);
    ASSERT_TRUE(status.has_value()) << "still running with its window destroyed; screenshot "
                                    << SaveScreenshot("destroyed");
    EXPECT_EQ(*status, (ExitStatus{true, 0})) << app.Report();
    EXPECT_EQ(app.Stdout(), "");
    EXPECT_EQ(app.Stderr(), "");
    EXPECT_FALSE(std::filesystem::exists(app.Folder() + "/Error.log"));
}

TEST(DestroyedWindow, EndsTheProgramWithZero) {
    RampletApp app;
    ASSERT_TRUE(app.EditorShows(PictureOf(kDefaultStops), "before the window is destroyed"));
    ExpectQuietEndOnceDestroyed(app);
}

TEST(DestroyedWindow, WithTheColourDialogOpenEndsTheProgramWithZero) {
    RampletApp app;
    ASSERT_TRUE(app.EditorShows(PictureOf(kDefaultStops), "start"));
    XWindow dialog = 0;
    ASSERT_TRUE(OpenColourDialog(app, 10, dialog, "double click on the left end"));
    ExpectQuietEndOnceDestroyed(app);
}

}  // namespace
}  // namespace e2e
