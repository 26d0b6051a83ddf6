// Entry of the test build ramplet_fault: the program as it is, with the
// fault injection armed once the kit serves the platform's input.
#include "app/main_window.h"
#include "tests/e2e/ramplet_fault/fault_injection.h"
#include "toolkit/program/run_program.h"

int main() {
    return kit::RunProgram({.name = "Ramplet", .main = MAIN, .started = ArmFaultInjection});
}
