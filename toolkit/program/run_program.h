// The program's start: the kit's error handler first, then the platform,
// then the program's entry function, run inside the call stack's first
// frame; any error escaping it goes to the error handler.
#pragma once

#include <string>

namespace kit {

class Platform;

struct Program {
    std::string name;          // as the error report and messages name it
    void (*main)() = nullptr;  // the entry function, MAIN
    // Runs once the window system serves the platform, before `main`: a test
    // build puts itself between the two here.
    void (*started)(Platform& platform) = nullptr;
};

// Returns the process's exit code: 0 once `main` returns, 1 when no display
// can be reached (after one line on standard error).
int RunProgram(const Program& program);

}  // namespace kit
