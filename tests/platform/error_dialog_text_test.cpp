// The error dialog's words, which every backend shows.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/platform/error_dialog_text.h"

namespace {

// Builds error dialog requests and checks the words made from them: the choice labels with their
// codes, the line about the report, and the whole message. The helper starts from a request whose
// report was written, so a test changes just the fields it is about.
kit::ErrorDialogRequest Request(bool retry, bool useDefault) {
    kit::ErrorDialogRequest request;
    request.description = "Division by zero in MouseMove";
    request.callStack = "Called from: TRAMPLET:MOUSEMOVE\nCalled from: MAIN";
    request.allowRetry = retry;
    request.allowDefault = useDefault;
    request.reportPath = "C:\\ramplet\\Error.log";
    return request;
}

TEST(ErrorDialogText, QuitComesFirstThenTheChoicesTheErrorAllows) {
    struct Case {
        bool retry, useDefault;
        std::string labels;
    };
    const Case cases[] = {
        {false, false, "&Quit"},
        {true, false, "&Quit &Retry"},
        {false, true, "&Quit &Default"},
        {true, true, "&Quit &Retry &Default"},
    };
    for (const Case& c : cases) {
        std::string labels;
        for (const kit::ErrorDialogChoice& choice : kit::ErrorDialogChoices(Request(c.retry, c.useDefault))) {
            // Joined with single spaces, the labels test wording and order in one string: with
            // both choices allowed it grows from "&Quit" to "&Quit &Retry" to "&Quit &Retry
            // &Default".
            labels += (labels.empty() ? "" : " ") + std::string(choice.label);
            // The label just added is the tail of the string, so its ending tells which code must
            // go with it; anything but Quit or Retry counts as Default.
            const kit::ErrorChoice expected = labels.ends_with("Quit")    ? kit::ErrorChoice::Quit
                                              : labels.ends_with("Retry") ? kit::ErrorChoice::Retry
                                                                          : kit::ErrorChoice::Default;
            EXPECT_EQ(choice.choice, expected) << choice.label;
        }
        EXPECT_EQ(labels, c.labels);
    }
}

TEST(ErrorDialogText, TheReportLineSaysWhereTheReportIsOrWhyThereIsNone) {
    kit::ErrorDialogRequest request = Request(false, false);
    EXPECT_EQ(kit::ErrorReportLine(request), "The error report was written to C:\\ramplet\\Error.log");
    EXPECT_TRUE(kit::CanSeeErrorReport(request));

    // The path is still set here, so a problem must win over it, both in the line and in whether
    // the report can be seen.
    request.reportProblem = "Permission denied";
    EXPECT_EQ(kit::ErrorReportLine(request), "The error report could not be written: Permission denied");
    EXPECT_FALSE(kit::CanSeeErrorReport(request));

    request.reportProblem.clear();
    request.reportPath.clear();
    EXPECT_EQ(kit::ErrorReportLine(request), "No error report was written.");
    EXPECT_FALSE(kit::CanSeeErrorReport(request));
}

TEST(ErrorDialogText, TheWholeMessageHasTheErrorItsStackAndTheReportLine) {
    kit::ErrorDialogRequest request = Request(false, false);
    const std::string expected =
        "Division by zero in MouseMove\n\nCall stack:\nCalled from: TRAMPLET:MOUSEMOVE\nCalled from: MAIN\n\n"
        "The error report was written to C:\\ramplet\\Error.log";
    EXPECT_EQ(kit::ErrorDialogMessage(request), expected);
    request.callStack += "\n";  // a stack that ends its last line gets no second break
    EXPECT_EQ(kit::ErrorDialogMessage(request), expected);
}

}  // namespace
