// A host program's editors, found where the screen shows them.
#pragma once

#include <vector>

#include "tests/e2e/harness/x_tools.h"

namespace e2e {

// The editors within `client` (a host's window), top to bottom, each found
// by the frame of its bar: the editor's 400 x 70 pixels on the screen.
std::vector<ScreenRect> FindEditors(const ScreenRect& client);

}  // namespace e2e
