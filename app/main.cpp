// Process entry: the error handler first, then the platform, then MAIN.
#include <exception>
#include <iostream>
#include <string>

#include "app/main_window.h"
#include "toolkit/call_stack.h"
#include "toolkit/error_handler.h"
#include "toolkit/qt/qt_platform.h"
#include "toolkit/window_system.h"
#ifdef RAMPLET_FAULT_INJECTION
#include "tests/e2e/fault_injection.h"
#endif

// The command line is ignored: the program takes no arguments.
int main() {
    kit::ErrorHandler::Install(nullptr);
    std::string problem;
    auto platform = CreateQtPlatform(problem);
    if (!platform) {
        std::cerr << problem << "\n";
        return 1;
    }
    kit::ErrorHandler::SetPlatform(platform.get());
    kit::Kit().SetPlatform(platform.get());
#ifdef RAMPLET_FAULT_INJECTION
    ArmFaultInjection(*platform);
#endif
    {
        kit::CallStack::Frame frame("MAIN");
        try {
            MAIN();
        } catch (...) {
            kit::ErrorHandler::Handle(std::current_exception());
        }
    }
    kit::Kit().SetPlatform(nullptr);
    return 0;
}
