// Starting the backend where there is no display must end in one clear line,
// never in Qt ending the process.  Each case runs in a child process with its
// own environment, since a process gets only one QApplication.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/platform/qt/qt_platform.h"

extern char** environ;

namespace {

constexpr const char* kChildVariable = "RAMPLET_QT_START_CHILD";
constexpr const char* kMarker = "[start] ";
constexpr const char* kNoDisplay =
    "ramplet: no display found (neither X11 nor Wayland): a display is needed to show the window";

struct ChildResult {
    bool exited = false;
    int exitCode = -1;
    std::string output;
    std::string Reported() const {
        const std::size_t at = output.find(kMarker);
        if (at == std::string::npos) return "";
        const std::size_t start = at + std::strlen(kMarker);
        return output.substr(start, output.find('\n', start) - start);
    }
};

// Runs the child case below in a fresh process with only these display
// variables set.
ChildResult StartInChild(const std::vector<std::string>& variables) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "QT_QPA_PLATFORM" ||
            name == "XDG_SESSION_TYPE" || name == kChildVariable) {
            continue;
        }
        environment.push_back(text);
    }
    for (const std::string& variable : variables) environment.push_back(variable);
    environment.push_back(std::string(kChildVariable) + "=1");

    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
    EXPECT_GT(length, 0);
    std::vector<std::string> arguments = {self, "--gtest_filter=QtStartChild.*"};

    std::vector<char*> argv, envp;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);

    int pipeEnds[2];
    EXPECT_EQ(pipe(pipeEnds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    ChildResult result;
    if (spawned != 0) {
        close(pipeEnds[0]);
        ADD_FAILURE() << "cannot start the child: " << std::strerror(spawned);
        return result;
    }
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof(buffer))) > 0;) result.output.append(buffer, n);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    result.exited = WIFEXITED(status);
    result.exitCode = result.exited ? WEXITSTATUS(status) : -1;
    return result;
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
        const ChildResult result = StartInChild(variables);
        ASSERT_TRUE(result.exited) << result.output;
        EXPECT_EQ(result.exitCode, 0) << result.output;
        EXPECT_EQ(result.Reported(), std::string("null: ") + kNoDisplay) << result.output;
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
        const ChildResult result = StartInChild(c.variables);
        ASSERT_TRUE(result.exited) << result.output;
        EXPECT_EQ(result.exitCode, 0) << result.output;
        const std::string reported = result.Reported();
        EXPECT_EQ(reported.rfind("null: ramplet: ", 0), 0u) << result.output;
        EXPECT_NE(reported.find(c.named), std::string::npos) << reported;
        EXPECT_EQ(result.output.find("could not connect"), std::string::npos) << result.output;
    }
}

TEST(QtStartTest, PlatformsThatNeedNoDisplayStart) {
    for (const char* variable : {"QT_QPA_PLATFORM=offscreen", "QT_QPA_PLATFORM=nonesuch;offscreen"}) {
        SCOPED_TRACE(variable);
        const ChildResult result = StartInChild({variable});
        ASSERT_TRUE(result.exited) << result.output;
        EXPECT_EQ(result.exitCode, 0) << result.output;
        EXPECT_EQ(result.Reported(), "started") << result.output;
    }
}

}  // namespace
