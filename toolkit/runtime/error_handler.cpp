/*
 * Turns an escaped exception into a saved report and then a decision: carry on or end the process.
 * Report sorts the exception into plain facts, adds the call stack and system data, writes the
 * file, and only then asks the platform for a dialog. Settings live in one shared state, which
 * also marks that a dialog is open, so that an error raised meanwhile takes the path without one.
 * Install routes std::terminate through the same steps.
 */
#include "toolkit/runtime/error_handler.h"

#ifdef _WIN32
#include <direct.h>
#include <process.h>
#else
#include <sys/utsname.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cctype>
#include <ctime>
#include <utility>

#include "toolkit/platform/null_platform.h"
#include "toolkit/platform/platform.h"
#include "toolkit/platform/program_name.h"
#include "toolkit/runtime/call_stack.h"

namespace kit {

KitError::KitError(std::string description, std::string operation, bool canRetry, bool canDefault)
    : std::runtime_error(description),
      description_(std::move(description)),
      operation_(std::move(operation)),
      canRetry_(canRetry),
      canDefault_(canDefault) {}

namespace {

// Stands in whenever no platform is set: SetPlatform turns null into this one, so Report can call
// the platform without a check.
NullPlatform gNoDialogs;

struct HandlerState {
    Platform* platform = &gNoDialogs;
    std::string programName;
    std::string prefix;  // of lines on standard error
    std::string reportPath = "Error.log";
    ErrorHandler::ExitFunction exit = [](int code) { std::exit(code); };
    // True while ShowErrorDialog runs. A nested Report reads it twice: to append to the file
    // instead of replacing it, and to skip its own dialog.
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

// Rethrows the exception to sort it by type. KitError must be caught before std::exception, its
// base, or the operation and the retry and default flags would be lost. A null pointer throws
// nothing and falls through to "Unknown error".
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

// The C library's, not std::filesystem's: its paths bring the C++ library's
// locales and streams into a static Win32 program, tripling its size.
std::string CurrentFolder() {
    char folder[4096];
#ifdef _WIN32
    return _getcwd(folder, sizeof folder) ? folder : "";
#else
    return getcwd(folder, sizeof folder) ? folder : "";
#endif
}

std::string SystemFacts() {
    std::string text;
#ifdef _WIN32
    text += "   Operating system: Windows\n";
    // getenv gives null for an unset variable, and the line is then left out.
    if (const char* computer = std::getenv("COMPUTERNAME")) text += std::string("   Computer name: ") + computer + "\n";
    text += "   Process id: " + std::to_string(_getpid()) + "\n";
#else
    utsname name{};
    if (uname(&name) == 0) {
        text += std::string("   Operating system: ") + name.sysname + " " + name.release + " " + name.machine + "\n";
        text += std::string("   Computer name: ") + name.nodename + "\n";
    }
    text += "   Process id: " + std::to_string(getpid()) + "\n";
#endif
    const std::string folder = CurrentFolder();
    if (!folder.empty()) text += "   Current folder: " + folder + "\n";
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
#ifdef _WIN32
    // "C:\logs\e.log" counts by the colon at index 1 and "\\host\e.log" by its two leading
    // backslashes; "Error.log" is neither, so the current folder goes in front.
    const bool absolute = path.size() >= 2 && (path[1] == ':' || (path[0] == '\\' && path[1] == '\\'));
    const char separator = '\\';
#else
    const bool absolute = !path.empty() && path[0] == '/';
    const char separator = '/';
#endif
    if (absolute) return path;
    const std::string folder = CurrentFolder();
    return folder.empty() ? path + " in the current folder" : folder + separator + path;
}

// Writes the whole report; returns why it failed, naming the folder, so the
// dialog can say where no report is.  A report of an error met while the
// dialog of another is open is added after that one's, which it must not
// replace.  Text mode: on Windows the lines end as Notepad expects.
std::string WriteReport(const std::string& path, const std::string& report, bool append) {
    // Cleared so that a nonzero value later comes from this write and not from an earlier call. A
    // failure that leaves it 0 is given as ENOSPC.
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), append ? "a" : "w");
    if (!file) return "could not create " + Where(path) + " (" + std::strerror(errno) + ")";
    int failure = 0;
    if (std::fwrite(report.data(), 1, report.size(), file) != report.size()) failure = errno ? errno : ENOSPC;
    // Buffered bytes meet a full disk only here.
    if (std::fflush(file) != 0 && failure == 0) failure = errno ? errno : ENOSPC;
    // Closes even after a failed write, so the handle is not leaked, and keeps the first failure's
    // code, as that is the one nearest the cause.
    if (std::fclose(file) != 0 && failure == 0) failure = errno ? errno : ENOSPC;
    if (failure != 0) return "could not write " + Where(path) + " (" + std::strerror(failure) + ")";
    return {};
}

}  // namespace

void ErrorHandler::Install(Platform* platform) {
    SetPlatform(platform);
    // Report returns when the user picks Retry or Default, but a terminate handler must not
    // return, so the process ends here whatever the choice.
    std::set_terminate([] {
        ErrorHandler::Report(std::current_exception());
        std::_Exit(1);
    });
}

void ErrorHandler::SetPlatform(Platform* platform) { State().platform = platform ? platform : &gNoDialogs; }
void ErrorHandler::SetProgramName(const std::string& name) {
    State().programName = name;
    State().prefix = MessagePrefix(name);
}
void ErrorHandler::SetReportPath(const std::string& path) { State().reportPath = path; }
std::string ErrorHandler::ReportPath() { return State().reportPath; }
void ErrorHandler::SetExitFunction(ExitFunction exit) { State().exit = exit; }

std::string ErrorHandler::ErrorText(std::exception_ptr error) {
    const ErrorFacts facts = Describe(error);
    std::string operation = facts.operation;
    // Drops leading newlines so that exactly one separates the two parts: "No file" with "\nOpen"
    // gives "No file\nOpen". For an operation that is empty or all newlines the search gives npos,
    // which erases everything and leaves the description alone.
    operation.erase(0, operation.find_first_not_of('\n'));
    return operation.empty() ? facts.description : facts.description + "\n" + operation;
}

// The file is written before any dialog is tried, so the report exists even if the dialog fails.
// Each path that does not return an outcome ends the process with code 1.
ErrorOutcome ErrorHandler::Report(std::exception_ptr error) {
    HandlerState& state = State();
    const ErrorFacts facts = Describe(error);
    const std::string stack = CallStack::Describe();
    const std::string report = ComposeReport(state.programName, facts, stack);
    // Outside an open dialog this overwrites the previous report, so the file then holds just the
    // latest error.
    std::string problem = WriteReport(state.reportPath, report, state.reporting);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s%sthe error report was not saved: %s\n", report.c_str(), state.prefix.c_str(),
                     problem.c_str());
        std::fflush(stderr);
        problem += "; it went to standard error instead";
    }

    // An error inside the dialog itself must not recurse into another one.
    const bool canAsk = state.platform->CanShowDialogs() && !state.reporting;
    // With no one to ask, neither Retry nor Default can be chosen, so even an error that allows
    // them ends the process.
    if (!canAsk) {
        if (facts.operation.empty())
            std::fprintf(stderr, "%s%s\n", state.prefix.c_str(), facts.description.c_str());
        else
            std::fprintf(stderr, "%s%s (%s)\n", state.prefix.c_str(), facts.description.c_str(),
                         facts.operation.c_str());
        state.exit(1);
        // Reached when a replaced exit function returns. There is no outcome to hand back, so a
        // replacement that wants the process to live has to leave by throwing.
        std::_Exit(1);
    }

    ErrorDialogRequest request;
    request.title = ErrorDialogTitle(state.programName);
    request.description = facts.description + (facts.operation.empty() ? "" : "\n" + facts.operation);
    request.callStack = stack;
    request.allowRetry = facts.canRetry;
    request.allowDefault = facts.canDefault;
    request.reportPath = state.reportPath;
    request.reportProblem = problem;

    // Should the dialog itself fail, the report stands and the program ends
    // as "&Quit" would end it.
    ErrorChoice choice = ErrorChoice::Quit;
    // Must be set before the dialog opens and cleared on both ways out of it. Left set, it would
    // deny every later error its dialog.
    state.reporting = true;
    try {
        choice = state.platform->ShowErrorDialog(request);
    } catch (...) {
        // Cleared before the exit function is called, as a replaced one may throw and the process
        // then goes on to report further errors.
        state.reporting = false;
        std::fprintf(stderr, "%s%s\n%sthe error dialog failed: %s\n", state.prefix.c_str(), facts.description.c_str(),
                     state.prefix.c_str(), Describe(std::current_exception()).description.c_str());
        state.exit(1);
        std::_Exit(1);
    }
    state.reporting = false;
    // The choice counts only if the error allows it: Retry for an error with canRetry false falls
    // through to the exit below, just as Quit does.
    if (choice == ErrorChoice::Retry && facts.canRetry) return ErrorOutcome::Retry;
    if (choice == ErrorChoice::Default && facts.canDefault) return ErrorOutcome::Default;
    state.exit(1);
    std::_Exit(1);
}

}  // namespace kit
