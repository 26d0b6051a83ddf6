// The start-up wiring, the one place that picks the platform backend.
#include <cstdio>
#include <exception>
#include <string>

#ifdef _WIN32
#include "toolkit/platform/win32/win32_platform.h"
#else
#include "toolkit/platform/qt/qt_platform.h"
#endif
#include "toolkit/program/run_program.h"
#include "toolkit/runtime/call_stack.h"
#include "toolkit/runtime/error_handler.h"
#include "toolkit/windowing/window_system.h"

namespace kit {

// The error handler goes in before the platform exists, so that start-up is covered too. An error
// reported from `main` still ends in exit code 0.
int RunProgram(const Program& program) {
    ErrorHandler::SetProgramName(program.name);
    ErrorHandler::Install(nullptr);
    std::string problem;
#ifdef _WIN32
    auto platform = CreateWin32Platform(program.name, problem);
#else
    auto platform = CreateQtPlatform(program.name, problem);
#endif
    if (!platform) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    ErrorHandler::SetPlatform(platform.get());
    TheWindowSystem().SetPlatform(platform.get());
    if (program.started) program.started(*platform);
    {
        // The try block lies within this frame's scope, so the frame is still on the stack while
        // Report handles the error.
        CallStack::Frame frame("MAIN");
        try {
            program.main();
        } catch (...) {
            ErrorHandler::Report(std::current_exception());
        }
    }
    // The platform is a local destroyed on return, so the window system must let go of it first.
    TheWindowSystem().SetPlatform(nullptr);
    return 0;
}

}  // namespace kit
