// A host of the examples' kind lets an editor go while a colour dialog is
// up (tests/e2e/lifetime_host): the dialog of the editor that went goes
// with it, a dialog of another stays for its user, and the editor that
// stays opens its own dialog, cancelled and accepted as a person would.
// Nothing is told of the editor after it went, and the host ends with 0.
#include <gtest/gtest.h>

#include "tests/e2e/harness/colour_dialog.h"
#include "tests/e2e/harness/editors_on_screen.h"
#include "tests/e2e/harness/expected_editor.h"
#include "tests/e2e/harness/ramplet_app.h"
#include "tests/e2e/harness/screen.h"
#include "tests/e2e/harness/two_editor_host.h"

namespace e2e {
namespace {

class Host : public TwoEditorHost {
public:
    // `what`: what the host lets go (lifetime_host/qt_host.cpp).
    explicit Host(const std::string& what)
        : TwoEditorHost(Launch{.binary = RAMPLET_LIFETIME_HOST,
                               .arguments = {what},
                               .windowName = "Ramplet lifetime host",
                               .programsEditor = false}) {}

    void DoubleClickAt(const ScreenRect& editor, int col) const {
        x::MoveTo(editor.x + col + 1, editor.y + kMarkerRow);
        x::MoveTo(editor.x + col, editor.y + kMarkerRow);
        x::DoubleClick(1);
    }
    ::testing::AssertionResult Shows(const ScreenRect& editor, const Stops& stops, const std::string& label) {
        return App().Shows(editor, BuildExpected(Showing(stops)), label);
    }
    bool Printed(const std::string& text) {
        return WaitUntil([&] { return App().Stdout().find(text) != std::string::npos; }, kChangeTimeout);
    }
    ::testing::AssertionResult EndsQuietly() {
        x::Key("alt+F4");
        const auto status = App().Process().WaitForExit(kChangeTimeout);
        if (!status) return ::testing::AssertionFailure() << "still running after the close\n" << App().Report();
        if (!(*status == ExitStatus{true, 0}) || !App().Stderr().empty())
            return ::testing::AssertionFailure() << App().Report();
        return ::testing::AssertionSuccess();
    }
};

TEST(LifetimeHost, ItsDialogGoesWithItAndTheOtherEditorsDialogsWork) {
    Host host("upper");
    XWindow dialog = 0;
    host.DoubleClickAt(host.Editor(0), 388);
    ASSERT_TRUE(ColourDialogOpens(host.App(), dialog, "double click on the upper editor"));
    ASSERT_TRUE(host.Printed("upper went\n")) << host.App().Report();
    ASSERT_TRUE(WaitUntilGone(dialog)) << "the dialog of the editor that went stays; screenshot "
                                       << SaveScreenshot("dialog stays");
    ASSERT_TRUE(WaitUntil([&] { return FindEditors(host.App().Client()).size() == 1; }, kChangeTimeout))
        << "screenshot " << SaveScreenshot("upper editor stays");
    const ScreenRect lower = FindEditors(host.App().Client())[0];

    host.DoubleClickAt(lower, 388);
    ASSERT_TRUE(ColourDialogOpens(host.App(), dialog, "double click on the lower editor"));
    Cancel(dialog, DialogCancel::CancelButton);
    ASSERT_TRUE(ColourDialogCloses(host.App(), dialog));
    ASSERT_TRUE(host.Shows(lower, kDefaultStops, "cancelled on the lower editor"));
    host.DoubleClickAt(lower, 384);
    ASSERT_TRUE(ColourDialogOpens(host.App(), dialog, "double click on the lower editor again"));
    EnterColour("#c83264");
    ASSERT_TRUE(ColourDialogCloses(host.App(), dialog));
    ASSERT_TRUE(host.Shows(lower, {{1, kBlack, Rgb(200, 50, 100)}}, "recoloured on the lower editor"));

    ASSERT_TRUE(host.EndsQuietly());
    EXPECT_EQ(host.App().Stdout(), "upper went\nlower changed\n");
}

TEST(LifetimeHost, AnotherEditorGoingLeavesTheDialogToItsUser) {
    Host host("lower");
    XWindow dialog = 0;
    host.DoubleClickAt(host.Editor(0), 388);
    ASSERT_TRUE(ColourDialogOpens(host.App(), dialog, "double click on the upper editor"));
    ASSERT_TRUE(host.Printed("lower went\n")) << host.App().Report();
    EXPECT_TRUE(x::IsViewable(dialog)) << "the dialog went with an editor not its own";
    EnterColour("#c83264");
    ASSERT_TRUE(ColourDialogCloses(host.App(), dialog));
    ASSERT_TRUE(host.Shows(host.Editor(0), {{1, kBlack, Rgb(200, 50, 100)}}, "recoloured on the upper editor"));

    ASSERT_TRUE(host.EndsQuietly());
    EXPECT_EQ(host.App().Stdout(), "lower went\nupper changed\n");
}

// The window holding both editors goes, or the program quits, while the
// dialog is up: the dialog goes too and the host ends with 0.
TEST(LifetimeHost, ItsWindowGoingOrTheHostQuittingEndsItQuietly) {
    for (const std::string what : {"window", "quit"}) {
        SCOPED_TRACE(what);
        Host host(what);
        XWindow dialog = 0;
        host.DoubleClickAt(host.Editor(1), 388);
        ASSERT_TRUE(ColourDialogOpens(host.App(), dialog, "double click on the lower editor"));
        const auto status = host.App().Process().WaitForExit(kChangeTimeout);
        ASSERT_TRUE(status.has_value()) << "still running; screenshot " << SaveScreenshot("still running") << "\n"
                                        << host.App().Report();
        EXPECT_EQ(*status, (ExitStatus{true, 0})) << host.App().Report();
        EXPECT_EQ(host.App().Stdout(), what + " went\n");
        EXPECT_EQ(host.App().Stderr(), "");
    }
}

}  // namespace
}  // namespace e2e
