// The run-time error handler: every error that escapes the program's own
// code ends here.  It writes "Error.log" in the current folder and shows the
// error dialog; "&Quit" ends the process with exit code 1.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace kit {

class Platform;

// A run-time error as the kit raises it: a description, the operation that
// failed, and whether the dialog may offer "&Retry" or "&Default".
class KitError : public std::runtime_error {
public:
    KitError(std::string description, std::string operation, bool canRetry = false, bool canDefault = false);
    const std::string& Description() const { return description_; }
    const std::string& Operation() const { return operation_; }
    bool CanRetry() const { return canRetry_; }
    bool CanDefault() const { return canDefault_; }

private:
    std::string description_;
    std::string operation_;
    bool canRetry_;
    bool canDefault_;
};

enum class ErrorOutcome { Retry, Default };

class ErrorHandler {
public:
    // Makes the handler the one for every error of the process, including
    // std::terminate.  The platform shows the dialog; with null, none is shown.
    static void Install(Platform* platform);
    static void SetPlatform(Platform* platform);

    // Reports the error and asks the user.  Returns only when the user chose
    // "&Retry" or "&Default" and the error allows it; "&Quit" exits with 1.
    static ErrorOutcome Report(std::exception_ptr error);

    // The error's description, and the operation that failed on the lines
    // after it when the error names one: what a host is told.
    static std::string ErrorText(std::exception_ptr error);

    // The program's name, as the report names it; lines on standard error
    // start with it in lower case, as its command is spelled.
    static void SetProgramName(const std::string& name);

    // The report's file name; tests point it elsewhere.
    static void SetReportPath(const std::string& path);
    static std::string ReportPath();

    // How the process ends on "&Quit"; tests replace it to stay alive.
    using ExitFunction = void (*)(int code);
    static void SetExitFunction(ExitFunction exit);
};

}  // namespace kit
