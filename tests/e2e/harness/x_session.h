// A display of the tests' own: an Xvfb server on a free display number with
// the openbox window manager on it and a D-Bus session bus beside it.  Nothing of the machine's own display,
// if it has one, is used or touched, nor the user's home: every program of
// the session gets a home and XDG folders of the session's own, removed
// with it.
#pragma once

#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace e2e {

class XSession {
public:
    // Starts the server and the window manager and waits until both serve;
    // throws std::runtime_error, with their logs, when either fails.
    XSession();
    ~XSession();  // the window manager first, then the bus, then the server, each by its id
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    const std::string& Display() const { return display_; }
    // What every program started on this display gets in its environment.
    std::vector<std::string> Environment() const;
    // A fresh folder inside the session's own, removed with it.
    std::string NewFolder(const std::string& stem);

    // While the window manager is held still (SIGSTOP), a window mapped
    // meanwhile is framed only once it goes on.
    pid_t WindowManagerPid() const { return windowManager_.Pid(); }

    // 1024 x 768 at 1x; a run at another scale has a screen of as many
    // more pixels, as a monitor of that scale has (run_variant.h).
    static int ScreenWidth();
    static int ScreenHeight();

private:
    bool WindowManagerFrames();
    // Starts `argv` with descriptor 3 a pipe and its output in `log`; the
    // first line it writes there, empty when it wrote none in time.
    std::string StartAndReadLine(ChildProcess& process, const std::vector<std::string>& argv, const std::string& log);
    std::string ReadLog(const std::string& name) const;

    std::string root_;  // the session's temporary folder: logs, runs, the runtime folder
    std::string home_;  // in the build tree: HOME and the XDG folders
    std::string display_;
    std::string busAddress_;  // the session bus's address
    ChildProcess server_;
    ChildProcess busDaemon_;
    ChildProcess windowManager_;
    int folders_ = 0;
};

// One session for the whole test process, started when a test first needs
// it and stopped when the test program ends, passing or failing.
XSession& Session();

}  // namespace e2e
