// The modal dialog that shows a run-time error and asks what to do.
#pragma once

#include <functional>
#include <string>

#include "toolkit/platform/platform.h"

class QWidget;

namespace kit {

inline constexpr const char* kErrorDialogName = "kitErrorDialog";
inline constexpr const char* kErrorQuitButton = "kitErrorQuit";
inline constexpr const char* kErrorRetryButton = "kitErrorRetry";
inline constexpr const char* kErrorDefaultButton = "kitErrorDefault";
inline constexpr const char* kErrorSeeLogButton = "kitErrorSeeLog";
inline constexpr const char* kErrorCallStackView = "kitErrorCallStack";

// Returns the user's choice; closing the dialog without one quits.
// `openReport` gets the report's path when the user asks to see it, and the
// dialog stays open.
ErrorChoice RunErrorDialog(const ErrorDialogRequest& request, QWidget* parent,
                           const std::function<void(const std::string&)>& openReport);

}  // namespace kit
