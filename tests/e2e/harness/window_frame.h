// The parts of the window manager's frame a person takes hold of, found in
// the frame as the X server has it at that moment: openbox makes each
// title-bar button a window of its own, and says how wide the frame is.
#pragma once

#include <optional>

#include "tests/e2e/harness/x_tools.h"

namespace e2e {

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

// The centre of the frame's close box: the title bar's last button (the
// title layout of Debian's openbox ends with it), or nothing while the
// window is not framed.
std::optional<ScreenPoint> CloseBoxOf(XWindow window);

// A point on the frame's bottom right corner, where a drag resizes the
// window in both directions.
std::optional<ScreenPoint> ResizeCornerOf(XWindow window);

}  // namespace e2e
