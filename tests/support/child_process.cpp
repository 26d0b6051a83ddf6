/*
 * Starts programs as leaders of process groups of their own and ends them with everything still in
 * their group. Both ways in go through Spawn, which forks, and BecomeChild, which wires the
 * descriptors and execs. ChildProcess keeps the pid of a long-running child, and its calls poll
 * Status, which reaps the child and remembers how it ended; RunCommand instead collects a
 * command's output through a pipe and waits under one deadline.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

ExitStatus Decode(int raw) {
    if (WIFEXITED(raw)) return {true, WEXITSTATUS(raw)};
    if (WIFSIGNALED(raw)) return {false, WTERMSIG(raw)};
    return {false, 0};
}

// Drops inherited entries whose name is in extra or unset, then appends extra whole. With A=0
// inherited and A=1 in extra, the child sees only A=1; a name in both lists keeps its value from
// extra.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& extra, const std::vector<std::string>& unset) {
    std::vector<std::string> merged;
    for (char** entry = environ; *entry; ++entry) {
        const std::string line = *entry;
        const std::string name = line.substr(0, line.find('='));
        bool replaced = false;
        for (const std::string& e : extra) replaced = replaced || e.substr(0, e.find('=')) == name;
        for (const std::string& u : unset) replaced = replaced || u == name;
        if (!replaced) merged.push_back(line);
    }
    merged.insert(merged.end(), extra.begin(), extra.end());
    return merged;
}

// The pointers lead into the strings themselves, so the vector must outlive them unchanged. The
// closing null is the end mark exec needs.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// In the child, between fork and exec: only async-signal-safe calls.
[[noreturn]] void BecomeChild(pid_t parent, char** argv, char** envp, const char* dir, int in, int out, int err,
                              int passFd) {
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A parent that died before the prctl call sends no death signal, so its end has to be noticed
    // here.
    if (getppid() != parent) _exit(127);  // the test process is already gone
    // The copies dup2 makes lack the close-on-exec flag, so 0, 1 and 2 survive the exec while the
    // originals close.
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    // Copying 3 onto itself would change nothing and leave a close-on-exec flag set, so the flag
    // is cleared directly.
    if (passFd == 3) {
        fcntl(3, F_SETFD, 0);
    } else if (passFd >= 0) {
        dup2(passFd, 3);
    }
    if (dir && *dir && chdir(dir) != 0) _exit(127);
    execvpe(argv[0], argv, envp);
    // Reached only when exec fails. The parent sees no exception then: a misspelt program shows up
    // as exit code 127.
    _exit(127);
}

// An empty path discards the output; an existing file is emptied first.
int OpenOutput(const std::string& path) {
    const int fd = path.empty() ? open("/dev/null", O_WRONLY | O_CLOEXEC)
                                : open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot open " + (path.empty() ? std::string("/dev/null") : path));
    return fd;
}

pid_t Spawn(const std::vector<std::string>& argvIn, const std::vector<std::string>& envIn,
            const std::vector<std::string>& unset, const std::string& dir, int in, int out, int err, int passFd) {
    if (argvIn.empty()) throw std::runtime_error("nothing to start");
    // All strings and pointer arrays are built before the fork, because the child may not allocate
    // memory.
    std::vector<std::string> argvStrings = argvIn;
    std::vector<std::string> envStrings = MergedEnvironment(envIn, unset);
    std::vector<char*> argv = Pointers(argvStrings);
    std::vector<char*> envp = Pointers(envStrings);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error(std::string("fork failed: ") + std::strerror(errno));
    if (pid == 0) BecomeChild(parent, argv.data(), envp.data(), dir.c_str(), in, out, err, passFd);
    setpgid(pid, pid);  // also from here, so that the group exists before we signal it
    return pid;
}

}  // namespace

std::string ExitStatus::Describe() const {
    return exited ? "exit code " + std::to_string(code) : "killed by signal " + std::to_string(code);
}

ChildProcess::ChildProcess(const LaunchOptions& launch) {
    const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int out = OpenOutput(launch.stdoutPath);
    const int err = OpenOutput(launch.stderrPath);
    try {
        pid_ = Spawn(launch.argv, launch.env, {}, launch.workDir, in, out, err, launch.passFd);
    } catch (...) {
        close(in);
        close(out);
        close(err);
        throw;
    }
    // The child holds its own copies, so the parent gives up its descriptors whether or not the
    // start succeeded.
    close(in);
    close(out);
    close(err);
}

ChildProcess::~ChildProcess() { Stop(); }

ChildProcess::ChildProcess(ChildProcess&& other) noexcept : pid_(other.pid_), status_(other.status_) {
    // Two objects holding one pid would both signal and reap the same group.
    other.pid_ = -1;
}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
    if (this != &other) {
        // The child held so far is ended first; once its pid is overwritten, nothing here could
        // stop or reap it.
        Stop();
        pid_ = other.pid_;
        status_ = other.status_;
        other.pid_ = -1;
    }
    return *this;
}

bool ChildProcess::Running() { return Started() && !Status(); }

std::optional<ExitStatus> ChildProcess::Status() {
    if (status_ || !Started()) return status_;
    // Look without reaping: while the leader is unreaped its id cannot be
    // reused, so the group can safely be cleared of anything it left running.
    siginfo_t info{};
    // With WNOHANG, waitid also returns 0 when nothing has ended yet; info was zeroed, so si_pid
    // still being 0 tells that case apart.
    if (waitid(P_PID, pid_, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == 0) return std::nullopt;
    kill(-pid_, SIGKILL);
    int raw = 0;
    // Reaping frees the pid for reuse, so the result is stored and later calls return it without
    // touching the pid.
    if (waitpid(pid_, &raw, 0) == pid_) status_ = Decode(raw);
    return status_;
}

std::optional<ExitStatus> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        // The status is read before the clock, so even a zero timeout gets one look.
        if (auto status = Status()) return status;
        if (Clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void ChildProcess::Stop(std::chrono::milliseconds grace) {
    if (!Started() || Status()) return;
    // The whole group is asked to end. If the leader goes within the grace time, Status kills
    // whatever remains of the group; otherwise SIGKILL follows, with up to five seconds to reap
    // the leader.
    kill(-pid_, SIGTERM);
    if (WaitForExit(grace)) return;
    kill(-pid_, SIGKILL);
    WaitForExit(std::chrono::seconds(5));
}

CommandResult RunCommand(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                         std::chrono::milliseconds timeout, const CommandOptions& options) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int err = open("/dev/null", O_WRONLY | O_CLOEXEC);
    pid_t pid = -1;
    try {
        pid = Spawn(argv, env, options.unset, {}, in, pipeFds[1], options.withStandardError ? pipeFds[1] : err, -1);
    } catch (...) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        close(in);
        close(err);
        throw;
    }
    // The read below meets end of file only when every copy of the write end is closed, the
    // parent's included.
    close(pipeFds[1]);
    close(in);
    close(err);

    CommandResult result;
    const auto deadline = Clock::now() + timeout;
    bool timedOut = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // Fractions are cut off, so 0.4 ms left counts as 0 and ends the loop.
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{pipeFds[0], POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        // A poll that ran out of time goes back to the top, where the deadline check ends the
        // loop.
        if (ready <= 0) continue;
        char buffer[4096];
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        result.out.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeFds[0]);
    int raw = 0;
    // A command can close its output before it exits, so the wait for its end is polled against
    // the same deadline.
    while (!timedOut && waitpid(pid, &raw, WNOHANG) == 0) {
        if (Clock::now() >= deadline) {
            timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (timedOut) {
        kill(-pid, SIGKILL);
        waitpid(pid, &raw, 0);
        // A timeout is reported as death by SIGKILL whatever waitpid returned; the output read so
        // far stays in the result.
        result.status = {false, SIGKILL};
        return result;
    }
    result.status = Decode(raw);
    return result;
}
