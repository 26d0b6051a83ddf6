// The words of the kit's error dialog, which every backend shows alike: its
// choices, the heading of the call stack and the line on the error report.
#pragma once

#include <string>
#include <vector>

#include "toolkit/platform/platform.h"

namespace kit {

inline constexpr const char* kCallStackHeading = "Call stack:";
inline constexpr const char* kSeeReportLabel = "See Error.log file";

struct ErrorDialogChoice {
    ErrorChoice choice;
    const char* label;  // "&Quit", "&Retry", "&Default"
};

// "&Quit" first, then "&Retry" and "&Default" where the request allows them.
std::vector<ErrorDialogChoice> ErrorDialogChoices(const ErrorDialogRequest& request);

// Where the report was written, or why it could not be, or that none was.
std::string ErrorReportLine(const ErrorDialogRequest& request);

// Whether "See Error.log file" has a report to open.
bool CanSeeErrorReport(const ErrorDialogRequest& request);

// All of it as one text, for a system whose dialog shows a single message:
// the description, the call stack under its heading, the report line.
std::string ErrorDialogMessage(const ErrorDialogRequest& request);

}  // namespace kit
