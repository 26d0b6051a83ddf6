// Programs the tests start: the end-to-end tests' X server, window manager
// and program under test, and the test programs that run a case of their
// own in a fresh process.  Each runs in a process group of its own and is
// stopped by its process id; should the test process die first, the kernel
// ends it too, so no run leaves anything behind.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

struct ExitStatus {
    bool exited = false;  // false: ended by a signal
    int code = 0;         // the exit code, or the signal's number
    std::string Describe() const;
    bool operator==(const ExitStatus&) const = default;
};

struct LaunchOptions {
    std::vector<std::string> argv{};
    std::vector<std::string> env{};  // "NAME=value" added to (or replacing in) the test's environment
    std::string workDir{};         // empty: the test's own
    std::string stdoutPath{};      // empty: /dev/null
    std::string stderrPath{};      // empty: /dev/null
    int passFd = -1;               // handed to the child as descriptor 3
};

class ChildProcess {
public:
    ChildProcess() = default;
    explicit ChildProcess(const LaunchOptions& launch);  // throws std::runtime_error when it cannot start
    ~ChildProcess();
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return pid_; }
    bool Started() const { return pid_ > 0; }
    bool Running();
    // The status once the process has ended, or nothing while it runs.
    std::optional<ExitStatus> Status();
    // Waits up to `timeout` for the process to end by itself.
    std::optional<ExitStatus> WaitForExit(std::chrono::milliseconds timeout);
    // Ends the process group: a polite SIGTERM, then SIGKILL after `grace`.
    void Stop(std::chrono::milliseconds grace = std::chrono::milliseconds(1500));

private:
    pid_t pid_ = -1;
    std::optional<ExitStatus> status_;
};

struct CommandResult {
    ExitStatus status;
    std::string out;
    bool Ok() const { return status.exited && status.code == 0; }
};

struct CommandOptions {
    std::vector<std::string> unset{};  // names taken out of the test's environment
    bool withStandardError = false;    // what it prints there goes into `out` too
};

// Runs a short program (xdotool, xprop, import, a test program's case) to
// its end and returns what it printed on standard output; `env` as in
// LaunchOptions.  One that hangs past `timeout` is killed.
CommandResult RunCommand(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                         std::chrono::milliseconds timeout = std::chrono::seconds(10),
                         const CommandOptions& options = {});
