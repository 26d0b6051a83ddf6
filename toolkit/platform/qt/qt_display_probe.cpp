/*
 * Finds out which Qt platform can start by connecting to displays, since a set variable does not
 * prove a running server. ChooseDisplay is the way in: a non-empty QT_QPA_PLATFORM goes to
 * CheckRequested, which tries the listed entries; otherwise X11 is tried before Wayland. A display
 * has to answer and its plugin file has to be found before it is chosen. The outcome is an error
 * line, a platform name, or two empty strings when the user's own setting can stand. The
 * environment is read afresh at each step and no result is kept between calls.
 */
#include "toolkit/platform/qt/qt_display_probe.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <QLibraryInfo>

namespace kit {
namespace {

constexpr const char* kNoDisplay = "no display found (neither X11 nor Wayland): a display is needed to show the window";
constexpr const char* kRunUnder = "; run it under a running X11 or Wayland server";
// Spent per address, not per host: a name with three silent addresses can take 6 seconds.
constexpr int kTcpTimeoutMs = 2000;

// What has to answer before a platform counts as able to start; with Nothing, an installed plugin
// is enough.
enum class Needs { Nothing, X11, Wayland };

struct KnownPlatform {
    std::string_view name;
    const char* pluginFile;
    Needs needs;
};

// CheckRequested refuses a name that is not in this table, so a platform has to be listed here
// before a request can use it.
constexpr KnownPlatform kKnownPlatforms[] = {
    {"xcb", "libqxcb.so", Needs::X11},
    {"wayland", "libqwayland-generic.so", Needs::Wayland},
    {"wayland-egl", "libqwayland-egl.so", Needs::Wayland},
    {"offscreen", "libqoffscreen.so", Needs::Nothing},
    {"minimal", "libqminimal.so", Needs::Nothing},
    {"minimalegl", "libqminimalegl.so", Needs::Nothing},
    {"vnc", "libqvnc.so", Needs::Nothing},
    {"linuxfb", "libqlinuxfb.so", Needs::Nothing},
    {"eglfs", "libqeglfs.so", Needs::Nothing},
    {"vkkhrdisplay", "libqvkkhrdisplay.so", Needs::Nothing},
};

// Unset and empty variables read the same, so callers test only for empty.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Empty parts are dropped: "xcb;;vnc" gives "xcb" and "vnc". The last part ends at the text's
// size, which moves start one past it and ends the loop; empty text gives no parts.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos) end = text.size();
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// The result points into the constant table, so it stays valid; null means the name is unknown.
// The match is exact, case included.
const KnownPlatform* FindKnown(std::string_view name) {
    for (const KnownPlatform& known : kKnownPlatforms) {
        if (known.name == name) return &known;
    }
    return nullptr;
}

// Looks for a readable file and does not load it. The first variable names the plugin folder
// itself, while the QT_PLUGIN_PATH entries and Qt's own plugin path are roots that need
// "/platforms" added.
bool PluginInstalled(const char* file) {
    std::vector<std::string> dirs;
    if (std::string dir = Env("QT_QPA_PLATFORM_PLUGIN_PATH"); !dir.empty()) dirs.push_back(dir);
    for (const std::string& dir : Split(Env("QT_PLUGIN_PATH"), ':')) dirs.push_back(dir + "/platforms");
    dirs.push_back(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() + "/platforms");
    for (const std::string& dir : dirs) {
        if (access((dir + "/" + file).c_str(), R_OK) == 0) return true;
    }
    return false;
}

// Closes the descriptor when it goes out of scope.
struct Socket {
    int fd;
    ~Socket() {
        if (fd >= 0) close(fd);
    }
};

// True when something accepts a connection at the path; nothing is sent, and the socket closes on
// return.
bool UnixSocketAnswers(const std::string& path) {
    sockaddr_un address{};
    // The path has to fit with its terminating zero, hence >= and the + 1 in the copy below; a
    // longer one is refused, not cut.
    if (path.empty() || path.size() >= sizeof(address.sun_path)) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    Socket s{socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    return s.fd >= 0 && connect(s.fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
}

// Tries each address the host name resolves to until one accepts. The sockets are non-blocking, so
// that the wait for a silent host is bounded by poll instead of the system's much longer connect
// timeout.
bool TcpAnswers(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
    bool answered = false;
    for (addrinfo* a = found; a && !answered; a = a->ai_next) {
        Socket s{socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol)};
        if (s.fd < 0) continue;
        if (connect(s.fd, a->ai_addr, a->ai_addrlen) == 0) {
            answered = true;
            break;
        }
        // EINPROGRESS means the attempt is still under way; any other error settles this address,
        // and the next is tried.
        if (errno != EINPROGRESS) continue;
        pollfd waiting{s.fd, POLLOUT, 0};
        int error = 0;
        socklen_t length = sizeof(error);
        // A socket turns writable when the attempt fails as well as when it succeeds, so SO_ERROR
        // has to confirm it. A timeout makes poll return 0, which counts as no answer.
        answered = poll(&waiting, 1, kTcpTimeoutMs) == 1 &&
                   getsockopt(s.fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
    freeaddrinfo(found);
    return answered;
}

// Connects the way Qt's X11 plugin does, through libxcb, which that plugin
// needs anyway; loaded at run time so the kit does not link it.
bool XServerAnswers(const std::string& display) {
    if (display.empty()) return false;
    // A remote display that does not answer would hold xcb_connect for minutes.
    const std::size_t colon = display.rfind(':');
    // "box:1.0" gives host "box" and, as atoi stops at the dot, number 1, so port 6001 is tried
    // first. ":0" has no host and goes straight to libxcb, as do "unix" and socket paths.
    const std::string host = colon == std::string::npos ? "" : display.substr(0, colon);
    if (!host.empty() && host != "unix" && host.front() != '/') {
        const int number = std::atoi(display.c_str() + colon + 1);
        if (!TcpAnswers(host, 6000 + number)) return false;
    }
    void* xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!xcb) return false;
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    auto connectTo = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
    auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
    auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
    bool connected = false;
    if (connectTo && hasError && disconnect) {
        void* connection = connectTo(display.c_str(), nullptr);
        // xcb_connect hands back a connection object even when it fails, so the error state
        // decides, and the object is released in both cases.
        connected = connection && hasError(connection) == 0;
        disconnect(connection);
    }
    // Only after the disconnect, as the three function pointers lead into this library.
    dlclose(xcb);
    return connected;
}

// An absolute WAYLAND_DISPLAY is the socket's path itself; any other name is looked up in
// XDG_RUNTIME_DIR. With the variable unset no default name is tried.
bool WaylandAnswers() {
    const std::string name = Env("WAYLAND_DISPLAY");
    if (name.empty()) return false;
    if (name.front() == '/') return UnixSocketAnswers(name);
    const std::string runtimeDir = Env("XDG_RUNTIME_DIR");
    return !runtimeDir.empty() && UnixSocketAnswers(runtimeDir + "/" + name);
}

// Lists the variables that are set, for the error lines: "DISPLAY=:0, WAYLAND_DISPLAY=wayland-0",
// or empty text for none.
std::string DisplayVariables() {
    std::string text;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const std::string value = Env(name);
        if (value.empty()) continue;
        if (!text.empty()) text += ", ";
        text += std::string(name) + "=" + value;
    }
    return text;
}

bool NoDisplayVariables() { return Env("DISPLAY").empty() && Env("WAYLAND_DISPLAY").empty(); }

// Qt tries the entries of the list in turn; one that can start is enough.
DisplayChoice CheckRequested(const std::string& prefix, const std::string& requested, const std::string& source) {
    // Keeps the first entry's failure, the one reported if no later entry can start.
    std::string reason;
    // Stays true while entries fail only for want of a display. One unknown name or missing plugin
    // clears it, so that the error names that cause and not the general lack of a display.
    bool onlyDisplays = true;
    for (const std::string& entry : Split(requested, ';')) {
        // Options follow a colon: "vnc:size=800x600" is looked up as "vnc". Without a colon the
        // whole entry is the name.
        const std::string name = entry.substr(0, entry.find(':'));
        const KnownPlatform* known = FindKnown(name);
        std::string why;
        if (!known) {
            why = "Qt has no platform named \"" + name + "\"";
            onlyDisplays = false;
        } else if (!PluginInstalled(known->pluginFile)) {
            why = "the Qt plugin " + std::string(known->pluginFile) + " is not installed";
            onlyDisplays = false;
        } else if (known->needs == Needs::Nothing) {
            // Both fields empty: no error, and Qt reads QT_QPA_PLATFORM itself, with the whole
            // list and its options.
            return {};
        } else if (known->needs == Needs::X11 ? XServerAnswers(Env("DISPLAY")) : WaylandAnswers()) {
            return {};
        } else {
            why = "cannot connect to its display";
        }
        if (reason.empty()) reason = why;
    }
    if (onlyDisplays && NoDisplayVariables()) return {prefix + kNoDisplay, ""};
    std::string error = prefix + "cannot start the display platform \"" + requested + "\" named by " +
                        source + ": " + (reason.empty() ? "the list is empty" : reason);
    if (const std::string variables = DisplayVariables(); !variables.empty()) {
        error += " (" + variables + ")";
    }
    return {error + kRunUnder, ""};
}

}  // namespace

DisplayChoice ChooseDisplay(const std::string& prefix) {
    const std::string requested = Env("QT_QPA_PLATFORM");
    if (!requested.empty()) return CheckRequested(prefix, requested, "QT_QPA_PLATFORM");

    // X11 first, also on a Wayland session (through XWayland): only there can
    // a window be placed at the position it asks for.
    if (XServerAnswers(Env("DISPLAY"))) {
        // The first display that answers settles the matter: without this plugin the result is an
        // error, and Wayland is not tried.
        if (PluginInstalled("libqxcb.so")) return {"", "xcb"};
        return {prefix + "an X11 display was found but the Qt plugin libqxcb.so is not installed",
                ""};
    }
    if (WaylandAnswers()) {
        if (PluginInstalled("libqwayland-generic.so")) return {"", "wayland"};
        return {prefix + "only a Wayland display was found and Qt's Wayland plugin is not installed; run it under X11",
                ""};
    }
    if (NoDisplayVariables()) return {prefix + kNoDisplay, ""};
    return {prefix + "cannot connect to the display (" + DisplayVariables() + ")" + kRunUnder, ""};
}

}  // namespace kit
