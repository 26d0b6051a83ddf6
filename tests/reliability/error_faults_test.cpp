// The error handler under faults.  An error raised inside each kind of the
// editor's handlers (painting, pointer input, the colour dialog's return)
// reaches the report and the dialog; the report is complete, also when
// Error.log cannot be written (then it goes to standard error and the
// dialog says where it could not be written); an error of the error dialog
// itself keeps the report; and "&Quit" ends the process with exit code 1.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "tests/reliability/editor_rig.h"
#include "toolkit/base/winconst.h"
#include "toolkit/runtime/call_stack.h"
#include "toolkit/runtime/error_handler.h"
#include "toolkit/windowing/window_system.h"

using namespace kit;

namespace {

using Fault = FaultyPlatform::Fault;

[[noreturn]] void Throw() { throw std::runtime_error("escaped every handler"); }
void MayNotThrow() noexcept { Throw(); }

struct ProcessExit {
    int code;
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Everything a report holds, whichever way it went.
::testing::AssertionResult IsCompleteReport(const std::string& text, const std::string& description,
                                            const std::string& frame) {
    for (const std::string& part :
         {std::string("Application\n===========\n"), "Error description: " + description + "\n",
          std::string("\nStack Calls\n===========\n"), "Called from: " + frame + "\nCalled from: MAIN\n",
          std::string("\nSystem data\n===========\n"), std::string("   Process id: ")}) {
        if (text.find(part) == std::string::npos)
            return ::testing::AssertionFailure() << "no \"" << part << "\" in:\n" << text;
    }
    return ::testing::AssertionSuccess();
}

// A folder of the running test's own.  Where a death test's child is a new
// run of the test program (Windows), it has to find its parent's folder, so
// there the folder is named by the test.
std::string FolderName() {
#ifdef _WIN32
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string("ramplet-faults-") + test->test_suite_name() + "." + test->name();
#else
    return "ramplet-faults-" + std::to_string(getpid());
#endif
}

class ErrorFaults : public EditorRig {
public:
    void SetUp() override {
        EditorRig::SetUp();
        startFolder = std::filesystem::current_path();
        folder = std::filesystem::temp_directory_path() / FolderName();
        std::filesystem::create_directories(folder);
        ErrorHandler::SetReportPath((folder / "Error.log").string());
        ErrorHandler::SetExitFunction([](int code) { throw ProcessExit{code}; });
        MakeEditor(400, 70);
    }
    void TearDown() override {
        std::filesystem::current_path(startFolder);
        ErrorHandler::SetReportPath("Error.log");
        ErrorHandler::SetExitFunction([](int code) { std::exit(code); });
        std::filesystem::remove_all(folder);
        EditorRig::TearDown();
    }

    // Runs a gesture inside MAIN's frame; the exit code it ends the process
    // with, or -1 when it does not.
    int ExitCodeOf(const std::function<void()>& gesture) {
        CallStack::Frame outer("MAIN");
        try {
            gesture();
        } catch (const ProcessExit& exit) {
            return exit.code;
        }
        return -1;
    }

    // Three stops, so that the marker between stops 2 and 3 exists: its
    // removal beeps.
    void ThreeStops() {
        Click(124, StripRow());
        Click(250, StripRow());
        ASSERT_EQ(ramp->aInks.size(), 3u);
    }

    std::filesystem::path startFolder;
    std::filesystem::path folder;
};

struct HandlerFault {
    const char* name;
    Fault fault;
    const char* frame;  // the handler the error rose in
    std::function<void(ErrorFaults&)> gesture;
};
void PrintTo(const HandlerFault& c, std::ostream* os) { *os << c.name; }

class ErrorInAHandler : public ErrorFaults, public ::testing::WithParamInterface<HandlerFault> {};

TEST_P(ErrorInAHandler, ReachesTheReportAndTheDialogAndQuitEndsWithOne) {
    const HandlerFault& c = GetParam();
    platform.armed = c.fault;
    EXPECT_EQ(ExitCodeOf([&] { c.gesture(*this); }), 1);

    const std::string description = FaultyPlatform::FaultText(c.fault);
    EXPECT_TRUE(IsCompleteReport(ReadFile(folder / "Error.log"), description, c.frame));
    ASSERT_EQ(platform.errorDialogs.size(), 1u);
    EXPECT_EQ(platform.errorDialogs[0].description, description);
    EXPECT_NE(platform.errorDialogs[0].callStack.find(c.frame), std::string::npos);
    EXPECT_EQ(platform.errorDialogs[0].reportPath, (folder / "Error.log").string());
    EXPECT_EQ(platform.errorDialogs[0].reportProblem, "");
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, ErrorInAHandler,
    ::testing::Values(
        HandlerFault{"Paint", Fault::Present, "TRAMPLET:HandleEvent(WM_PAINT)",
                     [](ErrorFaults& t) {
                         t.ramp->Refresh();
                         t.Pump();
                     }},
        HandlerFault{"PointerMove", Fault::Cursor, "TRAMPLET:HandleEvent(WM_MOUSEMOVE)",
                     [](ErrorFaults& t) { t.Move(200, t.StripRow()); }},
        HandlerFault{"RightPress", Fault::Beep, "TRAMPLET:HandleEvent(WM_RBUTTONDOWN)",
                     [](ErrorFaults& t) {
                         t.platform.armed = Fault::None;  // armed once the stops are there
                         t.ThreeStops();
                         t.platform.armed = Fault::Beep;
                         t.RightClick(t.MarkerColumn(2), t.StripRow());
                     }},
        HandlerFault{"ColourDialogReturn", Fault::ColourDialog, "TRAMPLET:HandleEvent(WM_LBUTTONDBLCLK)",
                     [](ErrorFaults& t) { t.DoubleClick(t.MarkerColumn(1), t.StripRow()); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the report cannot go, and what the dialog must then name.
// Made with POSIX places: a folder without write permission, /sys, /dev/full.
#ifndef _WIN32
struct Unwritable {
    const char* name;
    std::function<void(ErrorFaults&)> arrange;  // sets the folder or the path
    const char* where;                          // in the dialog's problem
    const char* why;
};
void PrintTo(const Unwritable& c, std::ostream* os) { *os << c.name; }

class UnwritableReport : public ErrorFaults, public ::testing::WithParamInterface<Unwritable> {};

TEST_P(UnwritableReport, GoesWholeToStandardErrorAndTheDialogSaysWhere) {
    const Unwritable& c = GetParam();
    c.arrange(*this);
    platform.armed = Fault::Cursor;
    testing::internal::CaptureStderr();
    const int code = ExitCodeOf([&] { Move(200, StripRow()); });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);

    EXPECT_TRUE(IsCompleteReport(err, FaultyPlatform::FaultText(Fault::Cursor), "TRAMPLET:HandleEvent(WM_MOUSEMOVE)"));
    ASSERT_EQ(platform.errorDialogs.size(), 1u);
    const std::string& problem = platform.errorDialogs[0].reportProblem;
    EXPECT_NE(problem.find(c.where), std::string::npos) << problem;
    EXPECT_NE(problem.find(c.why), std::string::npos) << problem;
    EXPECT_NE(problem.find("standard error"), std::string::npos) << problem;
}

INSTANTIATE_TEST_SUITE_P(
    Places, UnwritableReport,
    ::testing::Values(
        // A folder no one may create files in, root included.
        Unwritable{"ReadOnlyFolder",
                   [](ErrorFaults&) {
                       ASSERT_EQ(chdir("/sys"), 0);
                       ErrorHandler::SetReportPath("Error.log");
                   },
                   "/sys/Error.log (", ")"},
        // The current folder was removed while the program ran.
        Unwritable{"RemovedFolder",
                   [](ErrorFaults& t) {
                       const auto gone = t.folder / "gone";
                       std::filesystem::create_directory(gone);
                       ASSERT_EQ(chdir(gone.c_str()), 0);
                       std::filesystem::remove(gone);
                       ErrorHandler::SetReportPath("Error.log");
                   },
                   "Error.log in the current folder", "No such file or directory"},
        // The file opens, but not a byte fits.
        Unwritable{"FullDisk", [](ErrorFaults&) { ErrorHandler::SetReportPath("/dev/full"); }, "/dev/full",
                   "No space left on device"}),
    [](const auto& info) { return std::string(info.param.name); });
#endif  // _WIN32

TEST_F(ErrorFaults, TheWrittenReportIsTheWholeReport) {
    platform.armed = Fault::Cursor;
    testing::internal::CaptureStderr();
    ASSERT_EQ(ExitCodeOf([&] { Move(200, StripRow()); }), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "nothing for standard error when the file is written";
    const std::string report = ReadFile(folder / "Error.log");
    EXPECT_TRUE(IsCompleteReport(report, FaultyPlatform::FaultText(Fault::Cursor), "TRAMPLET:HandleEvent(WM_MOUSEMOVE)"));
    // The system facts end the report.
    EXPECT_NE(report.find("   Current folder: " + startFolder.string() + "\n"), std::string::npos) << report;
    EXPECT_EQ(report.back(), '\n');
}

TEST_F(ErrorFaults, AFailingErrorDialogKeepsTheReportAndEndsWithOne) {
    platform.armed = Fault::Cursor;
    platform.duringErrorDialog = [this] { platform.armed = Fault::ErrorDialog; };
    testing::internal::CaptureStderr();
    EXPECT_EQ(ExitCodeOf([&] { Move(200, StripRow()); }), 1);
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(IsCompleteReport(ReadFile(folder / "Error.log"), FaultyPlatform::FaultText(Fault::Cursor),
                                 "TRAMPLET:HandleEvent(WM_MOUSEMOVE)"));
    EXPECT_NE(err.find(FaultyPlatform::FaultText(Fault::Cursor)), std::string::npos) << err;
    EXPECT_NE(err.find(FaultyPlatform::FaultText(Fault::ErrorDialog)), std::string::npos) << err;
}

TEST_F(ErrorFaults, AnErrorWhileTheDialogIsOpenAddsItsReportToTheFirst) {
    // The dialog's own loop serves a paint that fails in its turn.
    platform.armed = Fault::Cursor;
    platform.duringErrorDialog = [this] {
        platform.duringErrorDialog = nullptr;
        platform.armed = Fault::Present;
        ramp->Refresh();
        Pump();
    };
    testing::internal::CaptureStderr();
    EXPECT_EQ(ExitCodeOf([&] { Move(200, StripRow()); }), 1);
    testing::internal::GetCapturedStderr();

    const std::string report = ReadFile(folder / "Error.log");
    const std::size_t second = report.find("Error description: " + FaultyPlatform::FaultText(Fault::Present));
    ASSERT_NE(second, std::string::npos) << report;
    EXPECT_TRUE(IsCompleteReport(report.substr(0, second), FaultyPlatform::FaultText(Fault::Cursor),
                                 "TRAMPLET:HandleEvent(WM_MOUSEMOVE)"));
    EXPECT_NE(report.find("Called from: TRAMPLET:HandleEvent(WM_PAINT)", second), std::string::npos) << report;
    EXPECT_EQ(platform.errorDialogs.size(), 1u) << "no second dialog over the first";
}

using ErrorFaultsDeathTest = ErrorFaults;

TEST_F(ErrorFaultsDeathTest, QuitEndsTheProcessWithExitCodeOne) {
    EXPECT_EXIT(
        {
            ErrorHandler::SetExitFunction([](int code) { std::exit(code); });
            CallStack::Frame outer("MAIN");
            platform.armed = Fault::Present;
            ramp->Refresh();
            Pump();
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_TRUE(IsCompleteReport(ReadFile(folder / "Error.log"), FaultyPlatform::FaultText(Fault::Present),
                                 "TRAMPLET:HandleEvent(WM_PAINT)"))
        << "written by the process that ended";
}

TEST_F(ErrorFaults, ALeftPressThatOnlyReadsTheBarPresentsNothing) {
    // The press reads the bar through a window DC and hands it back from a
    // destructor, where a failing present could only end in std::terminate.
    // A DC that drew nothing presents nothing, so nothing can fail there.
    Move(124, StripRow());
    platform.armed = Fault::Present;
    const auto press = [&] {
        TheWindowSystem().SendMessage(ramp->hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(124, StripRow()));
    };
    EXPECT_EQ(ExitCodeOf(press), -1);
    EXPECT_EQ(ramp->aInks.size(), 2u) << "the press inserted its stop";
    EXPECT_EQ(platform.armed, Fault::Present) << "nothing was presented";
    EXPECT_FALSE(std::filesystem::exists(folder / "Error.log"));
    platform.armed = Fault::None;
}

TEST_F(ErrorFaultsDeathTest, AnErrorThatEscapesEveryHandlerStillReachesTheReport) {
    // An exception leaving a function that may not throw ends in
    // std::terminate, which the installed handler takes over.
    EXPECT_EXIT(
        {
            ErrorHandler::Install(&platform);
            ErrorHandler::SetExitFunction([](int code) { std::exit(code); });
            CallStack::Frame outer("MAIN");
            MayNotThrow();
        },
        ::testing::ExitedWithCode(1), "");
    const std::string report = ReadFile(folder / "Error.log");
    EXPECT_NE(report.find("Error description: escaped every handler\n"), std::string::npos) << report;
    EXPECT_NE(report.find("Called from: MAIN\n"), std::string::npos) << report;
}

}  // namespace
