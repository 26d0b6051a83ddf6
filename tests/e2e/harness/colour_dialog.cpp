// What the Qt colour dialog and Wine's share: waiting for it, accepting
// it, and leaving it without a choice.  Each dialog's own facts are in
// colour_dialog_qt.cpp and wine/colour_dialog_wine.cpp.
#include "tests/e2e/harness/colour_dialog.h"

#include <signal.h>

#include <optional>
#include <stdexcept>
#include <utility>

#include "tests/e2e/harness/expected_editor.h"
#include "tests/e2e/harness/run_variant.h"
#include "tests/e2e/harness/screen.h"
#include "tests/e2e/harness/window_frame.h"
#include "tests/e2e/harness/x_session.h"

namespace e2e {

::testing::AssertionResult ColourDialogOpens(RampletApp& app, XWindow& dialog, const std::string& label) {
    // The found window goes to the caller through `dialog`, and the later checks and the caller's
    // own steps all work on it. It is assigned before the test, so after a failure here it holds
    // no window.
    dialog = WaitForWindow(app.Process(), kColourDialogTitle, kChangeTimeout);
    if (!dialog)
        return ::testing::AssertionFailure() << label << ": no colour dialog; screenshot " << SaveScreenshot(label)
                                             << "\n" << app.Report();
    // Frame extents appear once the window manager has framed the dialog. Cancel looks for a close
    // box on that frame without waiting, so it relies on this wait having passed.
    if (!WaitUntil([&] { return x::Extents(dialog).has_value(); }, kChangeTimeout))
        return ::testing::AssertionFailure() << label << ": the window manager did not frame the colour dialog; "
                                             << "screenshot " << SaveScreenshot(label);
    // Keys go to whichever window has the focus, so a colour typed before this holds could land in
    // the main window.
    if (!WaitUntil([&] { return x::ActiveWindow() == dialog; }, kChangeTimeout))
        return ::testing::AssertionFailure() << label << ": the colour dialog has no focus; screenshot "
                                             << SaveScreenshot(label);
    return ::testing::AssertionSuccess();
}

namespace {

// Holds a process still, and lets it go on when this ends.
class Held {
public:
    // SIGSTOP can be neither caught nor ignored, so the process stops whatever it is doing; input
    // sent to it meanwhile queues up in its X connection.
    explicit Held(pid_t pid) : pid_(pid) { kill(pid_, SIGSTOP); }
    ~Held() { kill(pid_, SIGCONT); }
    // A copy would send SIGCONT when it ended and wake the process while the first holder still
    // counts on it being stopped.
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

private:
    pid_t pid_;
};

// Holds the window manager still while the dialog's window is made.  Its
// button grabs would hold the double click too, so the program is held
// first, the double click given, and the window manager held only once it
// has passed the clicks on: once the pointer follows a move again.
bool DialogWindowMadeWhileTheWindowManagerIsHeld(RampletApp& app, int column) {
    // Declared outside the inner block so that it outlives `program`: the program goes on at the
    // end of the block, while the window manager stays held until this function returns. On the
    // early return it is still empty and no signal is sent to the window manager.
    std::optional<Held> windowManager;
    {
        Held program(app.Process().Pid());
        app.DoubleClickAt(column, kMarkerRow);
        const ScreenRect editor = app.Editor();
        // One column beside the double click, so the pointer's position can match only after this
        // move has taken effect, not from where the clicks left it.
        const std::pair<int, int> aside{editor.x + app.Device(column + 1), editor.y + app.Device(kMarkerRow)};
        x::MoveTo(aside.first, aside.second);
        if (!WaitUntil([&] { return x::PointerPosition() == aside; }, kChangeTimeout)) return false;
        app.MoveTo(column, kMarkerRow);
        // This has to come before the block ends: `program` is released there, and the program
        // could then have its dialog framed before the window manager was stopped.
        windowManager.emplace(Session().WindowManagerPid());
    }
    return WaitUntil(
        [&] {
            // A program that has ended also stops the wait, as no dialog can come from it any
            // more. The result is then true, and the missing window is reported by
            // ColourDialogOpens, which runs next. The ^ and $ keep longer titles that merely
            // contain the dialog's from matching.
            return !app.Process().Running() ||
                   !x::FindAnyWindows(app.Process().Pid(), std::string("^") + kColourDialogTitle + "$").empty();
        },
        kChangeTimeout, 20ms);
}

}  // namespace

::testing::AssertionResult OpenColourDialog(RampletApp& app, int column, XWindow& dialog, const std::string& label) {
    // The held path gives the double click itself, so just one of the two branches may send it.
    // Both end in the same checks, by which time the window manager is running again.
    if (!variant::LateFrame()) {
        app.DoubleClickAt(column, kMarkerRow);
    } else if (!DialogWindowMadeWhileTheWindowManagerIsHeld(app, column)) {
        return ::testing::AssertionFailure() << label << ": no colour dialog window while the window manager "
                                             << "was held; screenshot " << SaveScreenshot(label) << "\n"
                                             << app.Report();
    }
    return ColourDialogOpens(app, dialog, label);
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

// Needs the dialog to have the focus already, as after ColourDialogOpens; it does not wait for the
// dialog to go, which is left to ColourDialogCloses.
void EnterColour(const std::string& html) {
    TypeColour(html);
    x::Key("Return");
}

std::string Describe(DialogCancel way) {
    switch (way) {
        case DialogCancel::Escape: return "Escape";
        case DialogCancel::CancelButton: return "the Cancel button";
        case DialogCancel::CloseBox: return "the close box";
    }
    // Reached only by a value that is none of the enumerators; the switch has no default.
    return "?";
}

// Gives the input and returns at once, so the dialog may still be up afterwards. A button or close
// box that cannot be found is thrown as an exception, since there is no result to carry the
// failure.
void Cancel(XWindow dialog, DialogCancel way) {
    switch (way) {
        case DialogCancel::Escape:
            x::Key("Escape");
            return;
        case DialogCancel::CancelButton: {
            std::optional<ScreenRect> button;
            // FindCancelButton gives nothing while the dialog is still being drawn, so it is asked
            // again until it has an answer. The lambda keeps the last answer in `button`, which
            // therefore holds a value once the wait succeeds.
            if (!WaitUntil([&] { return (button = FindCancelButton(dialog)).has_value(); }, kChangeTimeout))
                throw std::runtime_error("no Cancel button found in the colour dialog; screenshot " +
                                         SaveScreenshot("no Cancel button"));
            // The middle of the button: one at x 300 and 80 wide is clicked at 340.
            x::MoveTo(button->x + button->width / 2, button->y + button->height / 2);
            x::Click(1);
            return;
        }
        case DialogCancel::CloseBox: {
            const auto box = CloseBoxOf(dialog);
            if (!box) throw std::runtime_error("the colour dialog's frame has no close box");
            x::MoveTo(box->x, box->y);
            x::Click(1);
            return;
        }
    }
}

}  // namespace e2e
