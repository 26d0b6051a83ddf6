// The run-time error the dialog tests show: one with a call stack and a
// written report, offering retry and default as asked.
#pragma once

#include "toolkit/platform/platform.h"

inline constexpr const char* kProbeReportPath = "/tmp/ramplet-test/Error.log";

inline kit::ErrorDialogRequest ProbeErrorRequest(bool retry, bool useDefault) {
    kit::ErrorDialogRequest request;
    request.title = "Probe error";
    request.description = "Division by zero in MouseMove";
    request.callStack = "Called from: TRAMPLET:MOUSEMOVE\nCalled from: MAIN";
    request.allowRetry = retry;
    request.allowDefault = useDefault;
    request.reportPath = kProbeReportPath;
    return request;
}
