#include "tests/e2e/harness/window_frame.h"

namespace e2e {

// The title bar's buttons are the square windows in the frame above the
// client area; the window icon is one too, but first in the title layout.
std::optional<ScreenPoint> CloseBoxOf(XWindow window) {
    const auto frame = x::FrameWindowId(window);
    const auto client = x::Client(window);
    if (!frame || !client) return std::nullopt;
    std::optional<x::Subwindow> last;
    for (const x::Subwindow& part : x::Descendants(*frame)) {
        const ScreenRect& a = part.area;
        const bool button = a.width == a.height && a.width > 4 && a.y + a.height <= client->y;
        if (button && (!last || a.x > last->area.x) && x::IsViewable(part.id)) last = part;
    }
    if (!last) return std::nullopt;
    return ScreenPoint{last->area.x + last->area.width / 2, last->area.y + last->area.height / 2};
}

// The corner's pixel in the middle of the frame's right and bottom edges.
std::optional<ScreenPoint> ResizeCornerOf(XWindow window) {
    const auto frame = x::FrameWindow(window);
    const auto extents = x::Extents(window);
    if (!frame || !extents || extents->right == 0 || extents->bottom == 0) return std::nullopt;
    return ScreenPoint{frame->x + frame->width - 1 - extents->right / 2,
                       frame->y + frame->height - 1 - extents->bottom / 2};
}

}  // namespace e2e
