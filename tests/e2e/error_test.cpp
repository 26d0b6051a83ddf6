// A run-time error: the report is written, the error dialog shows, and its
// "&Quit" ends the program with exit code 1.  Uses the test build that a
// middle press makes fail.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/e2e/harness/expected_editor.h"
#include "tests/e2e/harness/ramplet_app.h"

namespace e2e {
namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(RunTimeError, WritesErrorLogShowsTheDialogAndQuitEndsWithOne) {
    RampletApp app(RAMPLET_FAULT_BINARY);
    ASSERT_TRUE(app.EditorShows(PictureOf(kDefaultStops), "before the fault"));
    const std::string log = app.Folder() + "/Error.log";
    ASSERT_FALSE(std::filesystem::exists(log));

    app.MoveTo(200, 60);
    x::Click(2);
    const XWindow dialog = WaitForWindow(app.Process(), "Ramplet error");
    ASSERT_NE(dialog, 0u) << "no error dialog: " << app.Report();

    // The report is on disk before the dialog asks anything.
    ASSERT_TRUE(std::filesystem::exists(log)) << app.Report();
    const std::string report = ReadAll(log);
    // The fault: an index past the end of an empty list, in the probe's handler.
    EXPECT_NE(report.find("Error description: vector::"), std::string::npos) << report;
    EXPECT_NE(report.find("TFAULTPROBE:HandleEvent"), std::string::npos) << report;
    EXPECT_NE(report.find("MAIN"), std::string::npos) << report;
    EXPECT_TRUE(app.Process().Running());

    // The dialog has the focus, as a new window does; Alt+Q is its "&Quit".
    ASSERT_TRUE(WaitUntil([&] { return x::ActiveWindow() == dialog; }, kChangeTimeout))
        << "the error dialog did not get the focus";
    x::Key("alt+q");
    const auto status = app.Process().WaitForExit(kChangeTimeout);
    ASSERT_TRUE(status.has_value()) << "the program still runs after Quit";
    EXPECT_EQ(*status, (ExitStatus{true, 1})) << app.Report();
    EXPECT_EQ(app.Stdout(), "");
}

}  // namespace
}  // namespace e2e
