/*
 * Passes each request for a backend, along with the caller's error string, straight to the Win32
 * or the Qt factory; _WIN32 decides which at compile time, so a build includes the header of just
 * one of them.
 */
#include "toolkit/program/native_platform.h"

#ifdef _WIN32

#include "toolkit/platform/win32/win32_platform.h"

namespace kit {

std::unique_ptr<Platform> CreateNativePlatform(const std::string& programName, std::string& error) {
    return CreateWin32Platform(programName, error);
}
std::unique_ptr<Platform> CreateNativeHostPlatform(std::string& error) { return CreateWin32HostPlatform(error); }

}  // namespace kit

#else

#include "toolkit/platform/qt/qt_platform.h"

namespace kit {

std::unique_ptr<Platform> CreateNativePlatform(const std::string& programName, std::string& error) {
    return CreateQtPlatform(programName, error);
}
std::unique_ptr<Platform> CreateNativeHostPlatform(std::string& error) { return CreateQtHostPlatform(error); }

}  // namespace kit

#endif
