/*
 * Works out a client area by arithmetic alone, throws when asked to wait, and answers system
 * colours with black or white.
 */
#include "toolkit/platform/null_platform.h"

#include <algorithm>
#include <stdexcept>

namespace kit {

std::optional<PixelRect> NullPlatform::CreateTopLevel(Handle, const TopLevelRequest& request) {
    // A 300x200 request gives 284x161; a side smaller than its frame margins gives 0, not a
    // negative size.
    return PixelRect{0, 0, std::max(request.outerWidth - kDefaultFrame.left - kDefaultFrame.right, 0),
                     std::max(request.outerHeight - kDefaultFrame.top - kDefaultFrame.bottom, 0)};
}

void NullPlatform::ProcessEvents(bool wait) {
    if (wait) throw std::logic_error("the message loop has nothing to wait for");
}

Colour NullPlatform::GetSystemColour(SystemColour which) {
    return which == SystemColour::WindowText ? 0x000000 : 0xFFFFFF;
}

}  // namespace kit
