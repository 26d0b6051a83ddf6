// The second place that picks the platform backend: for a host program.
#include "toolkit/program/host_platform.h"

#include <memory>

#ifdef _WIN32
#include "toolkit/platform/win32/win32_platform.h"
#else
#include "toolkit/platform/qt/qt_platform.h"
#endif
#include "toolkit/windowing/window_system.h"

namespace kit {

Platform* HostPlatform(std::string& error) {
    // Kept: a window of the host's may hold a message of the kit's that
    // the host's loop delivers after the last editor has gone.
    static std::unique_ptr<Platform> platform;
    error.clear();
    if (platform) return platform.get();
#ifdef _WIN32
    platform = CreateWin32HostPlatform(error);
#else
    platform = CreateQtHostPlatform(error);
#endif
    if (platform) TheWindowSystem().SetPlatform(platform.get());
    return platform.get();
}

}  // namespace kit
