// A session leaves no trace: no file anywhere Qt or the desktop would keep
// one, nothing on standard output or error; and the command line changes
// nothing, since the program takes none.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/harness/colour_dialog.h"
#include "tests/e2e/harness/expected_editor.h"
#include "tests/e2e/harness/ramplet_app.h"
#include "tests/e2e/harness/screen.h"
#include "tests/e2e/harness/x_session.h"

namespace e2e {
namespace {

// Every file and folder below `folder`, for a failure message.
std::vector<std::string> Contents(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        found.push_back(entry.path().string());
    return found;
}

// In the sanitizer build the leak checker lists, at the end, the
// suppressions it used: its own output, not the program's.  A leak it finds
// is still reported.
std::vector<std::string> LeakCheckerListsNoSuppressions() {
    const char* options = std::getenv("LSAN_OPTIONS");
    if (!options) return {};
    return {std::string("LSAN_OPTIONS=") + options + ":print_suppressions=0"};
}

TEST(NoTrace, AWholeSessionWritesNoFileAndPrintsNothing) {
    const std::vector<std::string> names{"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME",
                                         "XDG_RUNTIME_DIR", "work"};
    std::vector<std::string> folders;
    Launch launch{.environment = LeakCheckerListsNoSuppressions()};
    for (const std::string& name : names) {
        folders.push_back(Session().NewFolder(name));
        if (name == "work") {
            launch.workDir = folders.back();
        } else {
            launch.environment.push_back(name + "=" + folders.back());
        }
    }

    RampletApp app(launch);
    ASSERT_TRUE(app.EditorShows(PictureOf(kDefaultStops), "start"));
    // Insert, drag the new marker, recolour it through the dialog, remove it.
    app.ClickAt(124, kMarkerRow);
    ASSERT_TRUE(app.EditorShows(PictureOf(SplitAt124()), "inserted"));
    app.HoverAt(120, kMarkerRow);
    x::Press(1);
    app.MoveTo(200, kMarkerRow);
    x::Release(1);
    XWindow dialog = 0;
    ASSERT_TRUE(OpenColourDialog(app, 199, dialog, "double click"));
    EnterColour("#c83264");
    ASSERT_TRUE(ColourDialogCloses(app, dialog));
    app.ClickAt(199, kMarkerRow, 3);
    ASSERT_TRUE(app.EditorShows(PictureOf(kDefaultStops), "removed"));

    ASSERT_TRUE(WaitUntil([&] { return x::ActiveWindow() == app.Window(); }, kChangeTimeout));
    x::Key("alt+F4");
    const auto status = app.Process().WaitForExit(kChangeTimeout);
    ASSERT_TRUE(status.has_value()) << "still running after the close";
    EXPECT_EQ(*status, (ExitStatus{true, 0})) << app.Report();

    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(Contents(folders[i]), std::vector<std::string>{}) << names[i] << " is not empty";
    EXPECT_EQ(app.Stdout(), "");
    EXPECT_EQ(app.Stderr(), "");
}

TEST(NoTrace, QtOptionsOnTheCommandLineChangeNothing) {
    kit::Surface plain;
    {
        RampletApp app;
        ASSERT_TRUE(app.EditorShows(PictureOf(kDefaultStops), "plain start"));
        plain = Capture(app.Client());
    }
    const std::vector<std::vector<std::string>> commandLines{
        {"-reverse"}, {"-platform", "offscreen"}, {"-style", "Windows"}, {"-geometry", "100x50+300+300"}};
    for (const auto& arguments : commandLines) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        RampletApp app(Launch{.arguments = arguments, .environment = LeakCheckerListsNoSuppressions()});
        EXPECT_TRUE(app.Shows(app.Client(), plain, "started with " + arguments.front()));
        app.Process().Stop();
        EXPECT_EQ(app.Stderr(), "");
    }
}

}  // namespace
}  // namespace e2e
