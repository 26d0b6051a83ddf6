// Starting the backend where there is no display must end in one clear line,
// never in Qt ending the process.  Each case runs in a child process with its
// own environment, since a process gets only one QApplication.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "toolkit/platform/qt/qt_platform.h"

namespace {

constexpr const char* kChildVariable = "RAMPLET_QT_START_CHILD";
constexpr const char* kMarker = "[start] ";
constexpr const char* kNoDisplay =
    "ramplet: no display found (neither X11 nor Wayland): a display is needed to show the window";

// The line the child case printed after the marker.
std::string Reported(const CommandResult& result) {
    const std::size_t at = result.out.find(kMarker);
    if (at == std::string::npos) return "";
    const std::size_t start = at + std::strlen(kMarker);
    return result.out.substr(start, result.out.find('\n', start) - start);
}

// Runs the child case below in a fresh process with only these display
// variables set; what it prints on standard error is kept too, so that
// Qt's own complaints show.
CommandResult StartInChild(const std::vector<std::string>& variables) {
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
    EXPECT_GT(length, 0);
    std::vector<std::string> environment = variables;
    environment.push_back(std::string(kChildVariable) + "=1");
    return RunCommand({self, "--gtest_filter=QtStartChild.*"}, environment, std::chrono::seconds(60),
                      {.unset = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", kChildVariable},
                       .withStandardError = true});
}

// The child's side.  It is registered only in the child, so an ordinary
// run neither lists it nor counts it as a test that did not run.
class ReportWhatStartingGives : public ::testing::Test {
    void TestBody() override {
        std::string error;
        std::unique_ptr<kit::Platform> platform = CreateQtPlatform("Ramplet", error);
        std::printf("%s%s\n", kMarker, platform ? "started" : ("null: " + error).c_str());
        std::fflush(stdout);
    }
};

[[maybe_unused]] const bool kChildCaseRegistered =
    std::getenv(kChildVariable) &&
    ::testing::RegisterTest("QtStartChild", "ReportWhatStartingGives", nullptr, nullptr, __FILE__, __LINE__,
                            []() -> ::testing::Test* { return new ReportWhatStartingGives; });

TEST(QtStartTest, WithoutAnyDisplayReturnsNullWithTheOneLineMessage) {
    for (const auto& variables : {std::vector<std::string>{}, std::vector<std::string>{"QT_QPA_PLATFORM=xcb"}}) {
        SCOPED_TRACE(variables.empty() ? "nothing set" : variables[0]);
        const CommandResult result = StartInChild(variables);
        ASSERT_TRUE(result.status.exited) << result.out;
        EXPECT_EQ(result.status.code, 0) << result.out;
        EXPECT_EQ(Reported(result), std::string("null: ") + kNoDisplay) << result.out;
    }
}

TEST(QtStartTest, UnreachableOrUnknownDisplaysReturnNullAndNameTheProblem) {
    struct Case {
        std::vector<std::string> variables;
        const char* named;
    };
    const Case cases[] = {
        {{"DISPLAY=:4242"}, "DISPLAY=:4242"},
        {{"QT_QPA_PLATFORM=xcb", "DISPLAY=:4242"}, "DISPLAY=:4242"},
        {{"DISPLAY=127.0.0.1:4242"}, "DISPLAY=127.0.0.1:4242"},
        {{"WAYLAND_DISPLAY=kit-test-no-such-socket", "XDG_RUNTIME_DIR=/tmp"}, "WAYLAND_DISPLAY=kit-test-no-such-socket"},
        {{"QT_QPA_PLATFORM=nonesuch"}, "nonesuch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variables.back());
        const CommandResult result = StartInChild(c.variables);
        ASSERT_TRUE(result.status.exited) << result.out;
        EXPECT_EQ(result.status.code, 0) << result.out;
        const std::string reported = Reported(result);
        EXPECT_EQ(reported.rfind("null: ramplet: ", 0), 0u) << result.out;
        EXPECT_NE(reported.find(c.named), std::string::npos) << reported;
        EXPECT_EQ(result.out.find("could not connect"), std::string::npos) << result.out;
    }
}

TEST(QtStartTest, PlatformsThatNeedNoDisplayStart) {
    for (const char* variable : {"QT_QPA_PLATFORM=offscreen", "QT_QPA_PLATFORM=nonesuch;offscreen"}) {
        SCOPED_TRACE(variable);
        const CommandResult result = StartInChild({variable});
        ASSERT_TRUE(result.status.exited) << result.out;
        EXPECT_EQ(result.status.code, 0) << result.out;
        EXPECT_EQ(Reported(result), "started") << result.out;
    }
}

}  // namespace
