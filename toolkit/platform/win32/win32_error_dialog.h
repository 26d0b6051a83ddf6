// The kit's error dialog as a system message box.
#pragma once

#include <functional>
#include <string>

#include "toolkit/platform/platform.h"
#include "toolkit/platform/win32/win32_api.h"

namespace kit {

// Modal, owned by `owner` (may be null): the error, its call stack and where
// the report is, with the buttons "&Quit", "&Retry" and "&Default" (those
// the request allows) and "See Error.log file", which calls `openReport`
// and leaves the dialog open.  Closing it otherwise is "&Quit".
ErrorChoice RunErrorDialog(const ErrorDialogRequest& request, HWND owner,
                           const std::function<void(const std::string&)>& openReport);

}  // namespace kit
