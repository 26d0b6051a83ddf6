// The start-up wiring: the error handler, the native platform, MAIN.
#include <cstdio>
#include <exception>
#include <string>

#include "toolkit/platform/platform.h"
#include "toolkit/program/native_platform.h"
#include "toolkit/program/run_program.h"
#include "toolkit/runtime/call_stack.h"
#include "toolkit/runtime/error_handler.h"
#include "toolkit/windowing/window_system.h"

namespace kit {

int RunProgram(const Program& program) {
    ErrorHandler::SetProgramName(program.name);
    ErrorHandler::Install(nullptr);
    std::string problem;
    auto platform = CreateNativePlatform(program.name, problem);
    if (!platform) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    ErrorHandler::SetPlatform(platform.get());
    TheWindowSystem().SetPlatform(platform.get());
    if (program.started) program.started(*platform);
    {
        // The catch sits inside this frame's block, so an escaping error is reported while the
        // MAIN frame still exists; if Report returns, the exit code is still 0.
        CallStack::Frame frame("MAIN");
        try {
            program.main();
        } catch (...) {
            ErrorHandler::Report(std::current_exception());
        }
    }
    // The local unique_ptr destroys the backend when this function returns, so the window system
    // gives up its raw pointer first.
    TheWindowSystem().SetPlatform(nullptr);
    return 0;
}

}  // namespace kit
