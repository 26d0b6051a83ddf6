#include "tests/e2e/harness/x_session.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "tests/e2e/harness/polling.h"
#include "tests/e2e/harness/run_variant.h"
#include "toolkit/base/dpi.h"

namespace e2e {
namespace {

std::string MakeUniqueFolder(const std::filesystem::path& parent) {
    std::filesystem::create_directories(parent);
    std::string pattern = (parent / "ramplet-e2e-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder in " + parent.string());
    return pattern;
}

// What the session's programs take for their home and XDG folders.
constexpr const char* kHomeFolders[][2] = {{"HOME", "home"},
                                           {"XDG_CONFIG_HOME", "config"},
                                           {"XDG_CACHE_HOME", "cache"},
                                           {"XDG_DATA_HOME", "data"},
                                           {"XDG_STATE_HOME", "state"}};

// The first line written to `fd`: the display number that Xvfb writes once
// it accepts connections (-displayfd), the address of a bus that serves
// (--print-address).
std::string ReadFirstLine(int fd, std::chrono::milliseconds timeout) {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (text.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                  std::chrono::steady_clock::now());
        if (left.count() <= 0) return {};
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return {};
        char buffer[32];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return {};  // the server ended before it served
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text.substr(0, text.find('\n'));
}

}  // namespace

// The home and the XDG folders are in the build tree; the runtime folder,
// which holds sockets, stays in the short temporary one, since a socket's
// path may have only about a hundred bytes.
int XSession::ScreenWidth() { return kit::ToDevice(1024, variant::ProgramDpi()); }
int XSession::ScreenHeight() { return kit::ToDevice(768, variant::ProgramDpi()); }

XSession::XSession() : root_(MakeUniqueFolder(std::filesystem::temp_directory_path())) {
    try {
        home_ = MakeUniqueFolder(RAMPLET_E2E_SESSION_HOMES);
        // All empty: openbox, for one, takes Debian's own settings.
        for (const auto& [variable, folder] : kHomeFolders) std::filesystem::create_directories(home_ + "/" + folder);
        std::filesystem::create_directories(root_ + "/runtime");
        chmod((root_ + "/runtime").c_str(), 0700);

        const std::string number =
            StartAndReadLine(server_, {"Xvfb", "-displayfd", "3", "-screen", "0",
                                       std::to_string(ScreenWidth()) + "x" + std::to_string(ScreenHeight()) + "x24",
                                       "-dpi", "96", "-br", "-nolisten", "tcp", "-noreset"},
                             "xvfb.log");
        if (number.empty()) throw std::runtime_error("Xvfb did not start:\n" + ReadLog("xvfb.log"));
        display_ = ":" + number;

        // A desktop gives its programs a session bus.  Without one, libdbus
        // would start a bus of its own for the first program that asks
        // (with dbus-x11 installed), write its address into the program's
        // home and leave it running; the accessibility tests need one too.
        busAddress_ = StartAndReadLine(busDaemon_,
                                {"dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=3",
                                 "--address=unix:path=" + root_ + "/runtime/bus"},
                                "dbus.log");
        if (busAddress_.empty()) throw std::runtime_error("dbus-daemon did not start:\n" + ReadLog("dbus.log"));

        windowManager_ = ChildProcess({.argv = {"openbox", "--sm-disable"},
                                       .env = Environment(),
                                       .stdoutPath = root_ + "/openbox.log",
                                       .stderrPath = root_ + "/openbox.log"});
        if (!WindowManagerFrames())
            throw std::runtime_error("openbox did not start on " + display_ + ":\n" + ReadLog("openbox.log"));
    } catch (...) {
        windowManager_.Stop();
        busDaemon_.Stop();
        server_.Stop();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
        if (!home_.empty()) std::filesystem::remove_all(home_, ignored);
        throw;
    }
}

// openbox names itself on the root window early in its start, and a window
// mapped just then may never be framed.  So a probe window is mapped until
// one is framed: from then on openbox manages every new window.
bool XSession::WindowManagerFrames() {
    const bool named = WaitUntil(
        [&] {
            const CommandResult r = RunCommand({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, Environment());
            return !windowManager_.Running() || (r.Ok() && r.out.find("window id #") != std::string::npos);
        },
        kStartTimeout, 20ms);
    if (!named || !windowManager_.Running()) return false;

    // A framed probe shows within some tens of milliseconds; one that is not
    // framed soon was missed, and the next one waits longer, in case the
    // machine is only slow.
    std::chrono::milliseconds patience = 300ms;
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    for (; std::chrono::steady_clock::now() < deadline && windowManager_.Running(); patience *= 2) {
        ChildProcess probe({.argv = {"xev", "-name", "ramplet-e2e-probe", "-geometry", "8x8+0+0"},
                            .env = Environment()});
        const bool framed = WaitUntil(
            [&] {
                const CommandResult found =
                    RunCommand({"xdotool", "search", "--name", "^ramplet-e2e-probe$"}, Environment());
                if (!found.Ok() || found.out.empty()) return !probe.Running();
                const std::string id = found.out.substr(0, found.out.find('\n'));
                const CommandResult extents = RunCommand({"xprop", "-id", id, "_NET_FRAME_EXTENTS"}, Environment());
                return extents.Ok() && extents.out.find('=') != std::string::npos;
            },
            patience, 20ms);
        if (framed && probe.Running()) return true;
    }
    return false;
}

XSession::~XSession() {
    windowManager_.Stop();
    busDaemon_.Stop();
    server_.Stop();
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
    std::filesystem::remove_all(home_, ignored);
}

std::vector<std::string> XSession::Environment() const {
    std::vector<std::string> env{
        "DISPLAY=" + display_,
        "XDG_RUNTIME_DIR=" + root_ + "/runtime",
        "DBUS_SESSION_BUS_ADDRESS=" + busAddress_,
        // The program must show on this X server, at one pixel per pixel,
        // whatever the calling environment chose for Qt.
        "QT_QPA_PLATFORM=xcb",
        "WAYLAND_DISPLAY=",
        "QT_SCALE_FACTOR=1",
        "QT_ENABLE_HIGHDPI_SCALING=0",
        "QT_STYLE_OVERRIDE=Fusion",
    };
    for (const auto& [variable, folder] : kHomeFolders) env.push_back(std::string(variable) + "=" + home_ + "/" + folder);
    if (const std::string dpi = variant::QtFontDpi(); !dpi.empty()) env.push_back("QT_FONT_DPI=" + dpi);
    return env;
}

std::string XSession::StartAndReadLine(ChildProcess& process, const std::vector<std::string>& argv,
                                       const std::string& log) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    try {
        process = ChildProcess({.argv = argv,
                                .env = Environment(),
                                .stdoutPath = root_ + "/" + log,
                                .stderrPath = root_ + "/" + log,
                                .passFd = pipeFds[1]});
    } catch (...) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        throw;
    }
    close(pipeFds[1]);
    const std::string line = ReadFirstLine(pipeFds[0], kStartTimeout);
    close(pipeFds[0]);
    return line;
}

std::string XSession::NewFolder(const std::string& stem) {
    const std::string path = root_ + "/" + stem + "-" + std::to_string(++folders_);
    std::filesystem::create_directories(path);
    return path;
}

std::string XSession::ReadLog(const std::string& name) const {
    std::ifstream in(root_ + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace {

std::unique_ptr<XSession>& SessionSlot() {
    static std::unique_ptr<XSession> session;
    return session;
}

class SessionEnvironment : public ::testing::Environment {
public:
    void TearDown() override { SessionSlot().reset(); }
};

[[maybe_unused]] ::testing::Environment* const kRegistered =
    ::testing::AddGlobalTestEnvironment(new SessionEnvironment);

}  // namespace

XSession& Session() {
    auto& slot = SessionSlot();
    if (!slot) slot = std::make_unique<XSession>();
    return *slot;
}

}  // namespace e2e
