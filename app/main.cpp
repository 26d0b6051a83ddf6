// Process entry: the kit starts the program and runs MAIN.
#include "app/main_window.h"
#include "toolkit/program.h"

int main(int argc, char** argv) { return kit::RunProgram(argc, argv, {.name = "Ramplet", .main = MAIN}); }
