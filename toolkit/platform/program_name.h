// The program's name as the kit shows it: the start-up passes it in, so the
// kit writes no program's name of its own.
#pragma once

#include <string>

namespace kit {

// "ramplet" for "Ramplet": the name as a command is written.
std::string CommandName(const std::string& programName);

// "ramplet: ": how the kit's lines on standard error begin; empty for no name.
std::string MessagePrefix(const std::string& programName);

// "Ramplet error": the error dialog's title.
std::string ErrorDialogTitle(const std::string& programName);

}  // namespace kit
