// Process entry: the kit starts the program and runs MAIN.  The command line
// is ignored: the program takes no arguments.
#include "app/main_window.h"
#include "toolkit/program/run_program.h"

int main() { return kit::RunProgram({.name = "Ramplet", .main = MAIN}); }
