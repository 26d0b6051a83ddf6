// Qt ends the process when its display plugin cannot connect, so the kit
// looks at the environment and tries the display itself before Qt starts.
#pragma once

#include <string>

namespace kit {

struct DisplayChoice {
    std::string error;     // one line; empty when a display can be reached
    std::string platform;  // Qt platform to start with; empty keeps Qt's own choice
};

// `prefix` begins the error line ("ramplet: ").
DisplayChoice ChooseDisplay(const std::string& prefix);

}  // namespace kit
