// The start-up wiring, the one place that picks the platform backend.
#include <exception>
#include <iostream>
#include <string>

#include "toolkit/platform/qt/qt_platform.h"
#include "toolkit/program.h"
#include "toolkit/runtime/call_stack.h"
#include "toolkit/runtime/error_handler.h"
#include "toolkit/window/window_system.h"

namespace kit {

int RunProgram(int argc, char** argv, const Program& program) {
    ErrorHandler::SetProgramName(program.name);
    ErrorHandler::Install(nullptr);
    std::string problem;
    auto platform = CreateQtPlatform(argc, argv, problem);
    if (!platform) {
        std::cerr << problem << "\n";
        return 1;
    }
    ErrorHandler::SetPlatform(platform.get());
    TheWindowSystem().SetPlatform(platform.get());
    if (program.started) program.started(*platform);
    {
        CallStack::Frame frame("MAIN");
        try {
            program.main();
        } catch (...) {
            ErrorHandler::Report(std::current_exception());
        }
    }
    TheWindowSystem().SetPlatform(nullptr);
    return 0;
}

}  // namespace kit
