// Qt's own colour dialog, "Select Color".
#include <cstdio>

#include "colour_dialog.h"
#include "screen.h"

namespace e2e {

::testing::AssertionResult ColourDialogOpens(RampletApp& app, XWindow& dialog, const std::string& label) {
    dialog = WaitForWindow(app.Process(), "Select Color", kChangeTimeout);
    if (!dialog)
        return ::testing::AssertionFailure() << label << ": no colour dialog; screenshot " << SaveScreenshot(label)
                                             << "\n" << app.Report();
    if (!WaitUntil([&] { return x::ActiveWindow() == dialog; }, kChangeTimeout))
        return ::testing::AssertionFailure() << label << ": the colour dialog has no focus; screenshot "
                                             << SaveScreenshot(label);
    return ::testing::AssertionSuccess();
}

// Into the "HTML:" field (Alt+H), as #rrggbb.
void EnterColour(kit::Colour colour) {
    char html[8];
    std::snprintf(html, sizeof html, "#%02x%02x%02x", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    x::Key("alt+h");
    x::Key("ctrl+a");
    x::Type(html);
    x::Key("Return");
}

}  // namespace e2e
