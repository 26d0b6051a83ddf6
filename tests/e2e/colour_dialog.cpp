// What the Qt colour dialog and Wine's share: waiting for it, accepting
// it, and leaving it without a choice.  Each dialog's own facts are in
// colour_dialog_qt.cpp and wine/colour_dialog_wine.cpp.
#include "colour_dialog.h"

#include <stdexcept>

#include "screen.h"

namespace e2e {

::testing::AssertionResult ColourDialogOpens(RampletApp& app, XWindow& dialog, const std::string& label) {
    dialog = WaitForWindow(app.Process(), kColourDialogTitle, kChangeTimeout);
    if (!dialog)
        return ::testing::AssertionFailure() << label << ": no colour dialog; screenshot " << SaveScreenshot(label)
                                             << "\n" << app.Report();
    if (!WaitUntil([&] { return x::ActiveWindow() == dialog; }, kChangeTimeout))
        return ::testing::AssertionFailure() << label << ": the colour dialog has no focus; screenshot "
                                             << SaveScreenshot(label);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ColourDialogCloses(RampletApp& app, XWindow dialog) {
    if (!WaitUntilGone(dialog))
        return ::testing::AssertionFailure() << "the colour dialog stays; screenshot "
                                             << SaveScreenshot("dialog stays");
    if (!WaitUntil([&] { return x::ActiveWindow() == app.Window(); }, kChangeTimeout))
        return ::testing::AssertionFailure() << "the main window has no focus after the dialog; screenshot "
                                             << SaveScreenshot("no focus after the dialog");
    return ::testing::AssertionSuccess();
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
            const auto area = x::Client(dialog);
            if (!area) throw std::runtime_error("the colour dialog is gone");
            const CancelButtonSpot spot = CancelButtonIn(*area);
            x::MoveTo(spot.x, spot.y);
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
