#include "colour_dialog.h"

#include <stdexcept>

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

void EnterColour(const std::string& html) {
    x::Key("alt+h");
    x::Key("ctrl+a");
    x::Type(html);
    x::Key("Return");
}

// OK is the dialog's default button.
void AcceptAsOpened() { x::Key("Return"); }

std::string Describe(DialogCancel way) {
    switch (way) {
        case DialogCancel::Escape: return "Escape";
        case DialogCancel::CancelButton: return "the Cancel button";
        case DialogCancel::CloseBox: return "the close box";
    }
    return "?";
}

void Cancel(XWindow dialog, DialogCancel way) {
    switch (way) {
        case DialogCancel::Escape:
            x::Key("Escape");
            return;
        case DialogCancel::CancelButton: {
            // Qt's dialog puts Cancel last in its bottom row, right of OK:
            // about 80 by 24 pixels, its right edge 11 pixels in from the
            // dialog's and its bottom 12 up from the dialog's.
            const auto area = x::Client(dialog);
            if (!area) throw std::runtime_error("the colour dialog is gone");
            x::MoveTo(area->x + area->width - 40, area->y + area->height - 24);
            x::Click(1);
            return;
        }
        case DialogCancel::CloseBox: {
            // Debian's openbox theme: the close box last in the title bar,
            // its centre 11 pixels in from the frame's right edge, 10 down.
            const auto frame = x::FrameWindow(dialog);
            if (!frame) throw std::runtime_error("the colour dialog has no frame");
            x::MoveTo(frame->x + frame->width - 11, frame->y + 10);
            x::Click(1);
            return;
        }
    }
}

}  // namespace e2e
