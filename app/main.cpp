// Process entry: the error handler first, then the platform, then MAIN.
#include <exception>
#include <iostream>
#include <string>

#include "app/main_window.h"
#include "toolkit/call_stack.h"
#include "toolkit/error_handler.h"
#ifdef _WIN32
#include "toolkit/platform/win32/win32_platform.h"
#else
#include "toolkit/qt/qt_platform.h"
#endif
#include "toolkit/window_system.h"
#ifdef RAMPLET_FAULT_INJECTION
#include "tests/e2e/fault_injection.h"
#endif

int main(int argc, char** argv) {
    kit::ErrorHandler::Install(nullptr);
    std::string problem;
#ifdef _WIN32
    (void)argc;
    (void)argv;
    auto platform = CreateWin32Platform(problem);
#else
    auto platform = CreateQtPlatform(argc, argv, problem);
#endif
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
