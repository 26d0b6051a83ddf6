// The Win32 colour dialog under Wine, "Color", fully open: its "&Red:",
// "&Green:" and "&Blue:" fields take the colour, Return is OK, Escape and
// Cancel cancel.
#include <filesystem>
#include <stdexcept>
#include <string>

#include "colour_dialog.h"
#include "screen.h"

namespace e2e {

::testing::AssertionResult ColourDialogOpens(RampletApp& app, XWindow& dialog, const std::string& label) {
    dialog = WaitForWindow(app.Process(), "Color", kChangeTimeout);
    if (!dialog)
        return ::testing::AssertionFailure() << label << ": no colour dialog; screenshot " << SaveScreenshot(label)
                                             << "\n" << app.Report();
    if (!WaitUntil([&] { return x::ActiveWindow() == dialog; }, kChangeTimeout))
        return ::testing::AssertionFailure() << label << ": the colour dialog has no focus; screenshot "
                                             << SaveScreenshot(label);
    return ::testing::AssertionSuccess();
}

// "#rrggbb", one field at a time: moving into a field with its mnemonic
// selects what it holds, so typing replaces it.
void EnterColour(const std::string& html) {
    if (html.size() != 7 || html[0] != '#') throw std::invalid_argument("not #rrggbb: " + html);
    const char* mnemonics[] = {"alt+r", "alt+g", "alt+b"};
    for (int channel = 0; channel < 3; ++channel) {
        x::Key(mnemonics[channel]);
        x::Type(std::to_string(std::stoi(html.substr(1 + 2 * channel, 2), nullptr, 16)));
    }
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
            // Wine's dialog has OK and Cancel under the custom colours, on
            // the left: Cancel's centre 146 pixels in and 282 down.
            const auto area = x::Client(dialog);
            if (!area) throw std::runtime_error("the colour dialog is gone");
            x::MoveTo(area->x + 146, area->y + 282);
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

// Without the Win32 build's program there is nothing to drive.
class Win32ProgramBuilt : public ::testing::Environment {
public:
    void SetUp() override {
        if (!std::filesystem::exists(RAMPLET_BINARY))
            GTEST_SKIP() << "no " << RAMPLET_BINARY << " (make win32 builds it)";
    }
};
const ::testing::Environment* const kWin32ProgramBuilt = ::testing::AddGlobalTestEnvironment(new Win32ProgramBuilt);

}  // namespace e2e
