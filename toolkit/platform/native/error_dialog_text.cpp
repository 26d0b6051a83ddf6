/*
 * Turns an error request into the dialog's choices and its report line, and joins the description,
 * call stack and that line into one message.
 */
#include "toolkit/platform/native/error_dialog_text.h"

namespace kit {

std::vector<ErrorDialogChoice> ErrorDialogChoices(const ErrorDialogRequest& request) {
    std::vector<ErrorDialogChoice> choices{{ErrorChoice::Quit, "&Quit"}};
    if (request.allowRetry) choices.push_back({ErrorChoice::Retry, "&Retry"});
    if (request.allowDefault) choices.push_back({ErrorChoice::Default, "&Default"});
    return choices;
}

std::string ErrorReportLine(const ErrorDialogRequest& request) {
    // A problem outranks a path: with both set, the line gives the problem, and CanSeeErrorReport
    // returns false.
    if (!request.reportProblem.empty()) return "The error report could not be written: " + request.reportProblem;
    if (request.reportPath.empty()) return "No error report was written.";
    return "The error report was written to " + request.reportPath;
}

bool CanSeeErrorReport(const ErrorDialogRequest& request) {
    return request.reportProblem.empty() && !request.reportPath.empty();
}

std::string ErrorDialogMessage(const ErrorDialogRequest& request) {
    std::string text = request.description + "\n\n" + kCallStackHeading + "\n" + request.callStack;
    // A call stack without a final newline gets one here, so that a blank line parts it from the
    // report line.
    if (!text.empty() && text.back() != '\n') text += "\n";
    return text + "\n" + ErrorReportLine(request);
}

}  // namespace kit
