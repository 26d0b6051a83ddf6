// Process entry: the error handler first, then the platform, then MAIN.
#include <exception>
#include <iostream>
#include <string>

#include "app/main_window.h"
#include "toolkit/platform/qt/qt_platform.h"
#include "toolkit/runtime/call_stack.h"
#include "toolkit/runtime/error_handler.h"
#include "toolkit/window/window_system.h"
#ifdef RAMPLET_FAULT_INJECTION
#include "tests/e2e/fault_injection.h"
#endif

int main(int argc, char** argv) {
    kit::ErrorHandler::Install(nullptr);
    std::string problem;
    auto platform = CreateQtPlatform(argc, argv, problem);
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
