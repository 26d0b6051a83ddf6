// The run-time error handler: an error escaping a handler is written to the
// report, shown in the dialog, and "&Quit" ends the process with code 1.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/kit_fixture.h"
#include "tests/support/probe_control.h"
#include "toolkit/base/winconst.h"
#include "toolkit/framework/window.h"
#include "toolkit/runtime/call_stack.h"
#include "toolkit/runtime/error_handler.h"

using namespace kit;

namespace {

// Follows an error from a failing control to the report file, the dialog and the exit.
// DispatchExpectingExit posts a mouse message and pumps; TFaulty throws while handling it, and the
// error handler writes the report, asks the fake platform's dialog and calls the exit function.
// The fixture replaces that function with one that throws ProcessExit, so the exit code arrives as
// an exception and the test process lives on. The handler's settings are process-wide, so the
// fixture sets them before each test and puts them back afterwards.
struct ProcessExit {
    int code;
};

// A control whose left press fails.
class TFaulty : public TControl {
public:
    // The constructor is protected from outside use, hence plain new instead of make_unique.
    // Create takes no arguments, so position, parent and style are set first, and the class is
    // registered before a window of it is created.
    static std::unique_ptr<TFaulty> New(TWindow* parent) {
        std::unique_ptr<TFaulty> f(new TFaulty());
        f->nRight = 49;
        f->nBottom = 49;
        f->oWnd = parent;
        f->nStyle = WS_CHILD | WS_VISIBLE;
        f->Register();
        f->Create();
        return f;
    }
    // A standard exception carries no word on retrying, so the dialog is expected to offer neither
    // Retry nor Default.
    Result LButtonDown(int, int, std::int64_t) override { throw std::runtime_error("Array index out of bounds"); }
    Result RButtonDown(int, int, std::int64_t) override {
        // The second argument is expected on its own line of the dialog's description, below the
        // message.
        throw KitError("Invalid argument", "ARRAY:LEN", /*canRetry=*/true);
    }
    std::string ClassName() const override { return "TFAULTY"; }
    // One flag for the whole class, which the base reaches through RegisteredFlag.
    static bool lRegistered;

protected:
    bool& RegisteredFlag() override { return lRegistered; }

private:
    TFaulty() = default;
};
bool TFaulty::lRegistered = false;

// A file that cannot be opened gives an empty string, so the searches in the report fail instead
// of the read.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ErrorHandlerTest : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        // The process id keeps test processes running side by side out of each other's folders.
        dir = std::filesystem::temp_directory_path() / ("ramplet-errors-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        ErrorHandler::SetReportPath((dir / "Error.log").string());
        // Throwing stands in for an exit function that does not return: control leaves the handler
        // and unwinds through Pump.
        ErrorHandler::SetExitFunction([](int code) { throw ProcessExit{code}; });
        ErrorHandler::SetProgramName("Probe");
        main = TWindow::New({.lPixel = true});
        faulty = TFaulty::New(main.get());
    }
    void TearDown() override {
        ErrorHandler::SetReportPath("Error.log");
        ErrorHandler::SetExitFunction([](int code) { std::exit(code); });
        ErrorHandler::SetProgramName("");
        std::filesystem::remove_all(dir);
        KitFixture::TearDown();
    }
    // Posts the message and pumps it, so the error passes through the normal dispatch. The result
    // is the exit code, or -1 if the pump came back without an exit.
    int DispatchExpectingExit(std::uint32_t message) {
        TheWindowSystem().PostMessage(faulty->hWnd, message, 0, 0);
        try {
            Pump();
        } catch (const ProcessExit& exit) {
            return exit.code;
        }
        return -1;
    }
    std::filesystem::path dir;
    std::unique_ptr<TWindow> main;
    std::unique_ptr<TFaulty> faulty;
};

TEST_F(ErrorHandlerTest, ErrorInAHandlerIsReportedAndQuitExitsWithOne) {
    // Gives the stack a known outermost entry, which must come after the handler's own line in the
    // report.
    CallStack::Frame outer("MAIN");
    EXPECT_EQ(DispatchExpectingExit(WM_LBUTTONDOWN), 1);

    const std::string report = ReadFile(dir / "Error.log");
    EXPECT_NE(report.find("Path and name: Probe\n"), std::string::npos) << report;
    EXPECT_NE(report.find("Error description: Array index out of bounds"), std::string::npos) << report;
    EXPECT_NE(report.find("Called from: TFAULTY:HandleEvent(WM_LBUTTONDOWN)\nCalled from: MAIN\n"),
              std::string::npos)
        << report;
    ASSERT_EQ(platform.errorDialogs.size(), 1u);
    const ErrorDialogRequest& dialog = platform.errorDialogs[0];
    EXPECT_EQ(dialog.title, "Probe error");
    EXPECT_EQ(dialog.description, "Array index out of bounds");
    EXPECT_NE(dialog.callStack.find("TFAULTY:HandleEvent(WM_LBUTTONDOWN)"), std::string::npos);
    EXPECT_FALSE(dialog.allowRetry);
    EXPECT_FALSE(dialog.allowDefault);
    // An empty text means the report was written; the unwritable folder test expects the path in
    // it.
    EXPECT_TRUE(dialog.reportProblem.empty());
}

TEST_F(ErrorHandlerTest, RetryIsOfferedOnlyWhenTheErrorAllowsIt) {
    // Stays set for both messages below, so the second one shows that the answer Retry does not
    // save an error without retry.
    platform.errorChoice = ErrorChoice::Retry;
    TheWindowSystem().PostMessage(faulty->hWnd, WM_RBUTTONDOWN, 0, 0);
    EXPECT_NO_THROW(Pump());  // retry carries on
    ASSERT_EQ(platform.errorDialogs.size(), 1u);
    EXPECT_TRUE(platform.errorDialogs[0].allowRetry);
    EXPECT_EQ(platform.errorDialogs[0].description, "Invalid argument\nARRAY:LEN");

    // An error that allows no retry quits whatever the dialog answers.
    EXPECT_EQ(DispatchExpectingExit(WM_LBUTTONDOWN), 1);
}

TEST_F(ErrorHandlerTest, UnwritableFolderSendsTheReportToStandardError) {
    // The inner folder is never created, so the report file cannot be opened.
    ErrorHandler::SetReportPath((dir / "missing-folder" / "Error.log").string());
    testing::internal::CaptureStderr();
    EXPECT_EQ(DispatchExpectingExit(WM_LBUTTONDOWN), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Error description: Array index out of bounds"), std::string::npos);
    ASSERT_EQ(platform.errorDialogs.size(), 1u);
    EXPECT_NE(platform.errorDialogs[0].reportProblem.find("missing-folder"), std::string::npos);
}

TEST_F(ErrorHandlerTest, WithoutADialogTheDescriptionGoesToStandardError) {
    platform.dialogsAvailable = false;
    testing::internal::CaptureStderr();
    EXPECT_EQ(DispatchExpectingExit(WM_LBUTTONDOWN), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    // The prefix is looked for in lower case, although the program name was set as "Probe".
    EXPECT_NE(err.find("probe: Array index out of bounds"), std::string::npos) << err;
    EXPECT_TRUE(platform.errorDialogs.empty());
    // The report does not depend on the dialog: it is written even when none can be shown.
    EXPECT_TRUE(std::filesystem::exists(dir / "Error.log"));
}

}  // namespace
