// The native backend of the platform the program is built for: Qt on
// Linux, Win32 on Windows.  The one place that chooses between them.
#pragma once

#include <memory>
#include <string>

namespace kit {

class Platform;

// For a program of the kit's own, which runs the event loop.  Null, and one
// line in `error`, when no display can be reached.
std::unique_ptr<Platform> CreateNativePlatform(const std::string& programName, std::string& error);
// For a program that runs its own event loop and shows the kit's windows
// inside its own.
std::unique_ptr<Platform> CreateNativeHostPlatform(std::string& error);

}  // namespace kit
