#include "tests/e2e/harness/x_tools.h"

#include <cstdio>
#include <set>
#include <sstream>
#include <stdexcept>

#include "tests/e2e/harness/x_session.h"

namespace e2e {

std::string ScreenRect::Describe() const {
    return std::to_string(width) + " x " + std::to_string(height) + " at (" + std::to_string(x) + ", " +
           std::to_string(y) + ")";
}

namespace x {
namespace {

CommandResult Ask(const std::vector<std::string>& argv) { return RunCommand(argv, Session().Environment()); }

// For input and window-manager requests: one that fails is a broken test
// set-up, not a finding about the program.
void Tell(const std::vector<std::string>& argv) {
    const CommandResult r = Ask(argv);
    if (r.Ok()) return;
    std::string line;
    for (const std::string& a : argv) line += a + " ";
    throw std::runtime_error("X tool failed (" + r.status.Describe() + "): " + line);
}

std::vector<XWindow> ParseIds(const std::string& text) {
    std::vector<XWindow> ids;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) ids.push_back(std::stoul(line));
    }
    return ids;
}

// Buttons pressed and not yet released, so that a test that stops half way
// through a drag leaves no button down for the next one.
std::set<int>& HeldButtons() {
    static std::set<int> held;
    return held;
}

std::string Hex(XWindow window) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", window);
    return text;
}

std::optional<long> Field(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    if (at == std::string::npos) return std::nullopt;
    return std::stol(text.substr(at + label.size()));
}

std::optional<XWindow> HexField(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    if (at == std::string::npos) return std::nullopt;
    return std::stoul(text.substr(at + label.size()), nullptr, 16);
}

}  // namespace

std::vector<XWindow> FindWindows(pid_t pid, const std::string& nameRegex) {
    return ParseIds(
        Ask({"xdotool", "search", "--all", "--onlyvisible", "--pid", std::to_string(pid), "--name", nameRegex}).out);
}

std::vector<XWindow> FindAnyWindows(pid_t pid, const std::string& nameRegex) {
    return ParseIds(Ask({"xdotool", "search", "--all", "--pid", std::to_string(pid), "--name", nameRegex}).out);
}

std::string Name(XWindow window) {
    const CommandResult r = Ask({"xprop", "-id", Hex(window), "_NET_WM_NAME"});
    const std::size_t open = r.out.find('"');
    const std::size_t close = r.out.rfind('"');
    if (!r.Ok() || open == std::string::npos || close <= open) return {};
    return r.out.substr(open + 1, close - open - 1);
}

std::optional<ScreenRect> Client(XWindow window) {
    const CommandResult r = Ask({"xwininfo", "-id", Hex(window)});
    if (!r.Ok()) return std::nullopt;
    const auto x = Field(r.out, "Absolute upper-left X:");
    const auto y = Field(r.out, "Absolute upper-left Y:");
    const auto w = Field(r.out, "Width:");
    const auto h = Field(r.out, "Height:");
    if (!x || !y || !w || !h) return std::nullopt;
    return ScreenRect{int(*x), int(*y), int(*w), int(*h)};
}

bool IsViewable(XWindow window) {
    const CommandResult r = Ask({"xwininfo", "-id", Hex(window)});
    return r.Ok() && r.out.find("Map State: IsViewable") != std::string::npos;
}

std::optional<FrameExtents> Extents(XWindow window) {
    const CommandResult r = Ask({"xprop", "-id", Hex(window), "_NET_FRAME_EXTENTS"});
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    const std::size_t equals = r.out.find('=');
    FrameExtents e{};
    if (!r.Ok() || equals == std::string::npos ||
        std::sscanf(r.out.c_str() + equals + 1, " %d , %d , %d , %d", &e.left, &e.right, &e.top, &e.bottom) != 4)
        return std::nullopt;
    return e;
}

std::optional<XWindow> FrameWindowId(XWindow window) {
    XWindow current = window;
    for (int depth = 0; depth < 16; ++depth) {
        const CommandResult r = Ask({"xwininfo", "-tree", "-id", Hex(current)});
        const auto root = HexField(r.out, "Root window id: ");
        const auto parent = HexField(r.out, "Parent window id: ");
        if (!r.Ok() || !root || !parent) return std::nullopt;
        if (*parent == *root) return current;
        current = *parent;
    }
    return std::nullopt;
}

std::optional<ScreenRect> FrameWindow(XWindow window) {
    const auto frame = FrameWindowId(window);
    return frame ? Client(*frame) : std::nullopt;
}

// xwininfo -tree lists each window below the one asked about on a line of
// its own: "0x20027c "name": ("class")  12x12+527+3  +544+36", the size and
// place in the parent, then the place on the screen; no other line starts
// with a window id.  A name may hold spaces, so only the line's first and
// its last two words are read.
std::vector<Subwindow> Descendants(XWindow window) {
    const CommandResult r = Ask({"xwininfo", "-tree", "-id", Hex(window)});
    std::vector<Subwindow> found;
    if (!r.Ok()) return found;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.size() < 3 || w.front().rfind("0x", 0) != 0) continue;
        int width = 0, height = 0, x = 0, y = 0, screenX = 0, screenY = 0;
        if (std::sscanf(w[w.size() - 2].c_str(), "%dx%d%d%d", &width, &height, &x, &y) != 4 ||
            std::sscanf(w.back().c_str(), "%d%d", &screenX, &screenY) != 2)
            continue;
        found.push_back({std::stoul(w.front(), nullptr, 16), {screenX, screenY, width, height}});
    }
    return found;
}

XWindow ActiveWindow() {
    const std::vector<XWindow> ids = ParseIds(Ask({"xdotool", "getactivewindow"}).out);
    return ids.empty() ? 0 : ids.front();
}

std::optional<std::pair<int, int>> PointerPosition() {
    const CommandResult r = Ask({"xdotool", "getmouselocation"});
    int x = 0, y = 0;
    if (!r.Ok() || std::sscanf(r.out.c_str(), "x:%d y:%d", &x, &y) != 2) return std::nullopt;
    return std::pair{x, y};
}

// Each xdotool run ends only once the server has taken its input, so input
// from consecutive runs arrives in the order given.  (Its --sync would hang
// on a move to where the pointer already is.)
void MoveTo(int x, int y) { Tell({"xdotool", "mousemove", std::to_string(x), std::to_string(y)}); }

void Press(int button) {
    Tell({"xdotool", "mousedown", std::to_string(button)});
    HeldButtons().insert(button);
}

void Release(int button) {
    Tell({"xdotool", "mouseup", std::to_string(button)});
    HeldButtons().erase(button);
}

void ReleaseHeldButtons() {
    const std::set<int> held = HeldButtons();
    for (int button : held) Release(button);
}
void Click(int button) { Tell({"xdotool", "click", std::to_string(button)}); }
// Well inside any double-click interval, and far from it even on a busy
// machine: the interval is measured on the X server's own time stamps.
void DoubleClick(int button) {
    Tell({"xdotool", "click", "--repeat", "2", "--delay", "60", std::to_string(button)});
}
void Key(const std::string& keys) { Tell({"xdotool", "key", keys}); }
void Type(const std::string& text) { Tell({"xdotool", "type", "--delay", "15", text}); }
void Minimise(XWindow window) { Tell({"xdotool", "windowminimize", "--sync", std::to_string(window)}); }
void Activate(XWindow window) { Tell({"xdotool", "windowactivate", "--sync", std::to_string(window)}); }
void DestroyWindow(XWindow window) { Tell({"xdotool", "windowclose", std::to_string(window)}); }
void Resize(XWindow window, int width, int height) {
    Tell({"xdotool", "windowsize", "--sync", std::to_string(window), std::to_string(width), std::to_string(height)});
}

}  // namespace x
}  // namespace e2e
