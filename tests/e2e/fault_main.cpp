// Entry of the test build ramplet_fault: the program as it is, with the
// fault injection armed once the kit serves the platform's input.
#include "app/main_window.h"
#include "tests/e2e/fault_injection.h"
#include "toolkit/program.h"

int main(int argc, char** argv) {
    return kit::RunProgram(argc, argv, {.name = "Ramplet", .main = MAIN, .started = ArmFaultInjection});
}
