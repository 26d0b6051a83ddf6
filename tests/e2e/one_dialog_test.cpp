// Input that was waiting when the colour dialog opened is not the dialog's:
// two double clicks that reach the program together open one dialog, and
// once it has gone the editor takes input as before.
#include <gtest/gtest.h>

#include <signal.h>

#include "tests/e2e/harness/colour_dialog.h"
#include "tests/e2e/harness/expected_editor.h"
#include "tests/e2e/harness/ramplet_app.h"
#include "tests/e2e/harness/screen.h"

namespace e2e {
namespace {

TEST(OneDialog, TwoDoubleClicksWaitingTogetherOpenOneDialog) {
    RampletApp app;
    ASSERT_TRUE(app.EditorShows(PictureOf(kDefaultStops), "start"));
    // Sent while the program is held still, so that all of it waits in the
    // program's connection at once when it goes on.
    app.HoverAt(388, kMarkerRow);
    ASSERT_EQ(kill(app.Process().Pid(), SIGSTOP), 0);
    x::DoubleClick(1);
    x::DoubleClick(1);
    ASSERT_EQ(kill(app.Process().Pid(), SIGCONT), 0);
    XWindow dialog = 0;
    ASSERT_TRUE(ColourDialogOpens(app, dialog, "two double clicks on the right end"));
    Cancel(dialog, DialogCancel::Escape);
    ASSERT_TRUE(ColourDialogCloses(app, dialog)) << "a second dialog took its place";
    // A press the editor takes only with no dialog up: had a second one
    // opened, it would hold the press back.
    app.ClickAt(124, kMarkerRow);
    ASSERT_TRUE(app.EditorShows(PictureOf(SplitAt124()), "a press after the dialog"));
    EXPECT_TRUE(x::FindWindows(app.Process().Pid(), std::string("^") + kColourDialogTitle + "$").empty())
        << "screenshot " << SaveScreenshot("second dialog");
}

}  // namespace
}  // namespace e2e
