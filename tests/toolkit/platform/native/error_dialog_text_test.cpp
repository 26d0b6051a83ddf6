// The error dialog's words, which every backend shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/probe_error.h"
#include "toolkit/platform/native/error_dialog_text.h"

namespace {

// Checks the words built from an ErrorDialogRequest: the choices offered, the line about the
// report, and the whole message. The two flags given to ProbeErrorRequest allow retry and default,
// and later tests change single fields of a request to reach the other wordings.
TEST(ErrorDialogText, QuitComesFirstThenTheChoicesTheErrorAllows) {
    using kit::ErrorChoice;
    struct Case {
        bool retry, useDefault;
        std::string labels;
        std::vector<ErrorChoice> choices;
    };
    // Covers all four settings of the two flags, so Quit is there even when the error allows
    // nothing else.
    const Case cases[] = {
        {false, false, "&Quit", {ErrorChoice::Quit}},
        {true, false, "&Quit &Retry", {ErrorChoice::Quit, ErrorChoice::Retry}},
        {false, true, "&Quit &Default", {ErrorChoice::Quit, ErrorChoice::Default}},
        {true, true, "&Quit &Retry &Default", {ErrorChoice::Quit, ErrorChoice::Retry, ErrorChoice::Default}},
    };
    for (const Case& c : cases) {
        std::string labels;
        std::vector<ErrorChoice> choices;
        const kit::ErrorDialogRequest request = ProbeErrorRequest(c.retry, c.useDefault);
        for (const kit::ErrorDialogChoice& choice : kit::ErrorDialogChoices(request)) {
            // Joining the labels with spaces lets one comparison check both wording and order.
            if (!labels.empty()) labels += ' ';
            labels += choice.label;
            choices.push_back(choice.choice);
        }
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(choices, c.choices) << c.labels;
    }
}

TEST(ErrorDialogText, TheReportLineSaysWhereTheReportIsOrWhyThereIsNone) {
    kit::ErrorDialogRequest request = ProbeErrorRequest(false, false);
    EXPECT_EQ(kit::ErrorReportLine(request), "The error report was written to /tmp/ramplet-test/Error.log");
    EXPECT_TRUE(kit::CanSeeErrorReport(request));

    // The path is still set, but a problem outweighs it: the line gives the reason, and there is
    // no report to see.
    request.reportProblem = "Permission denied";
    EXPECT_EQ(kit::ErrorReportLine(request), "The error report could not be written: Permission denied");
    EXPECT_FALSE(kit::CanSeeErrorReport(request));

    // The third wording needs both fields empty.
    request.reportProblem.clear();
    request.reportPath.clear();
    EXPECT_EQ(kit::ErrorReportLine(request), "No error report was written.");
    EXPECT_FALSE(kit::CanSeeErrorReport(request));
}

TEST(ErrorDialogText, TheWholeMessageHasTheErrorItsStackAndTheReportLine) {
    kit::ErrorDialogRequest request = ProbeErrorRequest(false, false);
    // The probe's stack does not end its last line, so the message supplies that break as well as
    // the blank line before the report line.
    const std::string expected =
        "Division by zero in MouseMove\n\nCall stack:\nCalled from: TRAMPLET:MOUSEMOVE\nCalled from: MAIN\n\n"
        "The error report was written to /tmp/ramplet-test/Error.log";
    EXPECT_EQ(kit::ErrorDialogMessage(request), expected);
    request.callStack += "\n";  // a stack that ends its last line gets no second break
    EXPECT_EQ(kit::ErrorDialogMessage(request), expected);
}

}  // namespace
