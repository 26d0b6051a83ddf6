// What the tests ask of the X server, and the input they give it, through
// the ordinary X tools: xdotool for the pointer and the keyboard, xwininfo
// and xprop for what the window manager and the server report.
#pragma once

#include <sys/types.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

using XWindow = unsigned long;

struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ScreenRect&) const = default;
    std::string Describe() const;
};
// For the test framework's messages.
inline void PrintTo(const ScreenRect& r, std::ostream* out) { *out << r.Describe(); }

// The frame's extents as the window manager sets them on a window.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

namespace x {

// Viewable windows of the process whose name matches the regular expression.
std::vector<XWindow> FindWindows(pid_t pid, const std::string& nameRegex);
// Any window of the process, viewable or not, with that name.
std::vector<XWindow> FindAnyWindows(pid_t pid, const std::string& nameRegex);

std::string Name(XWindow window);           // _NET_WM_NAME, or WM_NAME
std::optional<ScreenRect> Client(XWindow window);  // the window's own area, in screen pixels
bool IsViewable(XWindow window);
std::optional<FrameExtents> Extents(XWindow window);  // _NET_FRAME_EXTENTS
// The window manager's frame: the ancestor of the window just below the root.
std::optional<ScreenRect> FrameWindow(XWindow window);
std::optional<XWindow> FrameWindowId(XWindow window);
// Every window inside `window`, at any depth, with its place on the screen.
struct Subwindow {
    XWindow id = 0;
    ScreenRect area;
};
std::vector<Subwindow> Descendants(XWindow window);
XWindow ActiveWindow();
// Where the X server has the pointer now.  While a window manager's grab
// holds the pointer still, moves given meanwhile do not show here yet.
std::optional<std::pair<int, int>> PointerPosition();

// Pointer and keyboard, in screen pixels.  Each call returns once the X
// server has the input; the program sees it some time later.  Mind the
// double click: a press near the last one, soon after it, is one.
void MoveTo(int x, int y);
void Press(int button);    // 1 left, 2 middle, 3 right
void Release(int button);
void ReleaseHeldButtons();
void Click(int button);
void DoubleClick(int button);
void Key(const std::string& keys);  // xdotool key names, e.g. "alt+F4"
void Type(const std::string& text);
// Asks the window manager to iconify the window, as a task bar would.
void Minimise(XWindow window);
// Asks the window manager to bring the window back and give it focus.
void Activate(XWindow window);
// Asks the window manager for a new client size, as a program may.
void Resize(XWindow window, int width, int height);
// Destroys the window from outside its program (XDestroyWindow), as
// `xdotool windowclose` does.
void DestroyWindow(XWindow window);

}  // namespace x
}  // namespace e2e
