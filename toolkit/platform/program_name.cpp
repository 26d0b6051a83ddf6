/*
 * Derives each displayed form from the one name passed in, with plain "Error" as the title when
 * that name is empty.
 */
#include "toolkit/platform/program_name.h"

#include <cctype>

namespace kit {

std::string CommandName(const std::string& programName) {
    std::string command;
    // tolower is undefined for negative values, which a plain char can hold.
    for (const char c : programName) command += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return command;
}

std::string MessagePrefix(const std::string& programName) {
    return programName.empty() ? std::string() : CommandName(programName) + ": ";
}

std::string ErrorDialogTitle(const std::string& programName) {
    return programName.empty() ? "Error" : programName + " error";
}

}  // namespace kit
