#include "toolkit/runtime/error_handler.h"

#include <fcntl.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <utility>

#include "toolkit/platform/null_platform.h"
#include "toolkit/platform/platform.h"
#include "toolkit/runtime/call_stack.h"

namespace kit {

KitError::KitError(std::string description, std::string operation, bool canRetry, bool canDefault)
    : std::runtime_error(description),
      description_(std::move(description)),
      operation_(std::move(operation)),
      canRetry_(canRetry),
      canDefault_(canDefault) {}

namespace {

NullPlatform gNoDialogs;

struct HandlerState {
    Platform* platform = &gNoDialogs;
    std::string programName;
    std::string prefix;  // of lines on standard error
    std::string reportPath = "Error.log";
    ErrorHandler::ExitFunction exit = [](int code) { std::exit(code); };
    bool reporting = false;
};

HandlerState& State() {
    static HandlerState state;
    return state;
}

struct ErrorFacts {
    std::string description;
    std::string operation;
    bool canRetry = false;
    bool canDefault = false;
};

ErrorFacts Describe(std::exception_ptr error) {
    ErrorFacts facts;
    try {
        if (error) std::rethrow_exception(error);
        facts.description = "Unknown error";
    } catch (const KitError& e) {
        facts = {e.Description(), e.Operation(), e.CanRetry(), e.CanDefault()};
    } catch (const std::exception& e) {
        facts.description = e.what();
    } catch (...) {
        facts.description = "Unknown error";
    }
    return facts;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
    return text;
}

std::string SystemFacts() {
    std::string text;
    utsname name{};
    if (uname(&name) == 0) {
        text += std::string("   Operating system: ") + name.sysname + " " + name.release + " " + name.machine + "\n";
        text += std::string("   Computer name: ") + name.nodename + "\n";
    }
    text += "   Process id: " + std::to_string(getpid()) + "\n";
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd)) text += std::string("   Current folder: ") + cwd + "\n";
    return text;
}

std::string ComposeReport(const std::string& programName, const ErrorFacts& facts, const std::string& stack) {
    std::string report;
    report += "Application\n===========\n";
    report += "   Path and name: " + programName + "\n";
    report += "   Error occurred at: " + Timestamp() + "\n";
    report += "   Error description: " + facts.description + "\n";
    if (!facts.operation.empty()) report += "   Operation: " + facts.operation + "\n";
    report += "\nStack Calls\n===========\n";
    report += stack.empty() ? "   (none)\n" : stack;
    report += "\nSystem data\n===========\n";
    report += SystemFacts();
    return report;
}

// The report's file as a person can find it: the full path, unless the
// current folder itself can no longer be named.
std::string Where(const std::string& path) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    return error ? path + " in the current folder" : full.string();
}

// Writes the whole report, retrying short writes; returns why it failed,
// naming the folder, so the dialog can say where no report is.  A report
// of an error met while the dialog of another is open is added after that
// one's, which it must not replace.
std::string WriteReport(const std::string& path, const std::string& report, bool append) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC), 0644);
    if (fd < 0) return "could not create " + Where(path) + " (" + std::strerror(errno) + ")";
    std::size_t written = 0;
    int failure = 0;
    while (written < report.size()) {
        const ssize_t n = ::write(fd, report.data() + written, report.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failure = n < 0 ? errno : ENOSPC;
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0 && failure == 0 && errno != EINTR) failure = errno;
    if (failure != 0) return "could not write " + Where(path) + " (" + std::strerror(failure) + ")";
    return {};
}

}  // namespace

void ErrorHandler::Install(Platform* platform) {
    SetPlatform(platform);
    std::set_terminate([] {
        ErrorHandler::Report(std::current_exception());
        std::_Exit(1);
    });
}

void ErrorHandler::SetPlatform(Platform* platform) { State().platform = platform ? platform : &gNoDialogs; }
void ErrorHandler::SetProgramName(const std::string& name) {
    State().programName = name;
    std::string prefix;
    for (const char c : name) prefix += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    State().prefix = prefix.empty() ? prefix : prefix + ": ";
}
void ErrorHandler::SetReportPath(const std::string& path) { State().reportPath = path; }
std::string ErrorHandler::ReportPath() { return State().reportPath; }
void ErrorHandler::SetExitFunction(ExitFunction exit) { State().exit = exit; }

ErrorOutcome ErrorHandler::Report(std::exception_ptr error) {
    HandlerState& state = State();
    const ErrorFacts facts = Describe(error);
    const std::string stack = CallStack::Describe();
    const std::string report = ComposeReport(state.programName, facts, stack);
    std::string problem = WriteReport(state.reportPath, report, state.reporting);
    if (!problem.empty()) {
        std::cerr << report << state.prefix << "the error report was not saved: " << problem << "\n" << std::flush;
        problem += "; it went to standard error instead";
    }

    // An error inside the dialog itself must not recurse into another one.
    const bool canAsk = state.platform->CanShowDialogs() && !state.reporting;
    if (!canAsk) {
        std::cerr << state.prefix << facts.description;
        if (!facts.operation.empty()) std::cerr << " (" << facts.operation << ")";
        std::cerr << "\n";
        state.exit(1);
        std::_Exit(1);
    }

    ErrorDialogRequest request;
    request.description = facts.description + (facts.operation.empty() ? "" : "\n" + facts.operation);
    request.callStack = stack;
    request.allowRetry = facts.canRetry;
    request.allowDefault = facts.canDefault;
    request.reportPath = state.reportPath;
    request.reportProblem = problem;

    // Should the dialog itself fail, the report stands and the program ends
    // as "&Quit" would end it.
    ErrorChoice choice = ErrorChoice::Quit;
    state.reporting = true;
    try {
        choice = state.platform->ShowErrorDialog(request);
    } catch (...) {
        state.reporting = false;
        std::cerr << state.prefix << facts.description << "\n" << state.prefix << "the error dialog failed: "
                  << Describe(std::current_exception()).description << "\n";
        state.exit(1);
        std::_Exit(1);
    }
    state.reporting = false;
    if (choice == ErrorChoice::Retry && facts.canRetry) return ErrorOutcome::Retry;
    if (choice == ErrorChoice::Default && facts.canDefault) return ErrorOutcome::Default;
    state.exit(1);
    std::_Exit(1);
}

}  // namespace kit
