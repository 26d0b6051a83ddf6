// The platform backend of a program that runs its own event loop and shows
// the kit's windows inside its own (THostWindow): made on first use, the
// window system put on it, and kept for the rest of the process.
#pragma once

#include <string>

namespace kit {

class Platform;

// Null, and one line in `error`, when no backend can serve the program.
Platform* HostPlatform(std::string& error);

}  // namespace kit
