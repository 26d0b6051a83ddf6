#include "toolkit/program/host_platform.h"

#include <memory>

#include "toolkit/platform/platform.h"
#include "toolkit/program/native_platform.h"
#include "toolkit/windowing/window_system.h"

namespace kit {

Platform* HostPlatform(std::string& error) {
    // Kept: a window of the host's may hold a message of the kit's that
    // the host's loop delivers after the last editor has gone.
    static std::unique_ptr<Platform> platform;
    error.clear();
    if (platform) return platform.get();
    platform = CreateNativeHostPlatform(error);
    if (platform) TheWindowSystem().SetPlatform(platform.get());
    return platform.get();
}

}  // namespace kit
