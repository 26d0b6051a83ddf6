/*
 * Drives an editor through posted messages and lets a test make a chosen platform call fail. An
 * armed fault makes the next matching call throw; other calls go on to TestPlatform. Gestures post
 * one message at a time and drain the queue, and the editor is checked after each dispatch until
 * the first breach, which stays in broken. MakeEditor must come before any gesture, since messages
 * go to the editor's window.
 */
#include "tests/reliability/editor_rig.h"

#include <stdexcept>

#include "tests/support/editor_invariants.h"
#include "toolkit/base/arith.h"
#include "toolkit/base/winconst.h"
#include "toolkit/gdi/api.h"
#include "toolkit/runtime/error_handler.h"

using namespace kit;

std::string FaultyPlatform::FaultText(Fault fault) {
    switch (fault) {
        case Fault::Present: return "the screen could not be updated";
        case Fault::Cursor: return "the pointer shape could not be set";
        case Fault::Beep: return "the beep failed";
        case Fault::ColourDialog: return "the colour dialog failed";
        case Fault::ErrorDialog: return "the error dialog failed to open";
        case Fault::None: break;
    }
    return {};
}

void FaultyPlatform::FailIf(Fault fault) {
    if (armed != fault) return;
    // Disarmed before the throw, so a fault strikes once and the same call works again while the
    // error is being handled.
    armed = Fault::None;
    throw std::runtime_error(FaultText(fault));
}

void FaultyPlatform::Present(Handle hWnd, const Surface& pixels, const PixelRect& changed) {
    FailIf(Fault::Present);
    TestPlatform::Present(hWnd, pixels, changed);
}

void FaultyPlatform::SetCursor(CursorShape shape) {
    FailIf(Fault::Cursor);
    TestPlatform::SetCursor(shape);
}

void FaultyPlatform::Beep() {
    FailIf(Fault::Beep);
    TestPlatform::Beep();
}

std::optional<Colour> FaultyPlatform::ChooseColour(Handle owner, Colour initial,
                                                   const std::array<Colour, 16>& customColours) {
    FailIf(Fault::ColourDialog);
    return TestPlatform::ChooseColour(owner, initial, customColours);
}

ErrorChoice FaultyPlatform::ShowErrorDialog(const ErrorDialogRequest& request) {
    // Unlike the other overrides, this one fails last: the request has already reached
    // TestPlatform, and the hook may itself arm the fault checked after it.
    const ErrorChoice choice = TestPlatform::ShowErrorDialog(request);
    if (duringErrorDialog) duringErrorDialog();
    FailIf(Fault::ErrorDialog);
    return choice;
}

void EditorRig::SetUp() {
    TheWindowSystem().Reset();
    TheWindowSystem().SetPlatform(&platform);
    TWindow::SetWndDefault(nullptr);
    TWindow::ForgetRegistrations();
    ErrorHandler::SetPlatform(&platform);
}

void EditorRig::TearDown() {
    // The windows go while the platform is still set; the global pointers are cleared last,
    // because platform belongs to this rig and must not be used after it.
    ramp.reset();
    main.reset();
    TheWindowSystem().Reset();
    TheWindowSystem().SetPlatform(nullptr);
    ErrorHandler::SetPlatform(nullptr);
}

void EditorRig::MakeEditor(int w, int h, int mainWidth, int mainHeight) {
    ramp.reset();
    main.reset();
    width = w;
    height = h;
    const FrameMargins& f = platform.frame;
    // Bottom and right are the last pixel inside, hence the - 1: without frame margins, a height
    // of 90 gives nBottom 89.
    main = TWindow::New({.nTop = 0,
                         .nLeft = 0,
                         .nBottom = double(mainHeight + f.top + f.bottom - 1),
                         .nRight = double(mainWidth + f.left + f.right - 1),
                         .lPixel = true});
    ramp = TRamplet::New({.nWidth = double(w), .nHeight = double(h)});
    TheWindowSystem().ShowWindow(main->hWnd, SW_SHOWNORMAL);
    broken.clear();
    Pump();
    // Counted after the first paint, as the baseline that later counts must return to if no
    // drawing object is left behind.
    idle = GdiCounts::Now();
}

void EditorRig::Pump() {
    Msg msg;
    for (int n = 0; TheWindowSystem().PeekMessage(msg, true); ++n) {
        ASSERT_LT(n, 10000) << "the message queue never empties";
        ASSERT_NE(msg.message, WM_QUIT);
        TheWindowSystem().DispatchMessage(msg);
        // After the first breach, messages are still dispatched but no longer checked, so broken
        // names the message that caused it.
        if (!broken.empty() || !ramp) continue;
        broken = BrokenInvariant(*ramp);
        if (!broken.empty()) broken += " after message " + std::to_string(msg.message);
    }
}

void EditorRig::Send(std::uint32_t message, int col, int row, std::int64_t keyFlags) {
    TheWindowSystem().PostMessage(ramp->hWnd, message, keyFlags, MakeLParam(col, row));
    Pump();
}

void EditorRig::Move(int col, int row) { Send(WM_MOUSEMOVE, col, row); }

void EditorRig::Click(int col, int row) {
    Move(col, row);
    Send(WM_LBUTTONDOWN, col, row, MK_LBUTTON);
    Send(WM_LBUTTONUP, col, row);
}

void EditorRig::DoubleClick(int col, int row) {
    Click(col, row);
    // Windows sends this in place of the second button-down, so the first click must be complete
    // before it.
    Send(WM_LBUTTONDBLCLK, col, row, MK_LBUTTON);
    Send(WM_LBUTTONUP, col, row);
}

void EditorRig::RightClick(int col, int row) {
    Move(col, row);
    Send(WM_RBUTTONDOWN, col, row, MK_RBUTTON);
    Send(WM_RBUTTONUP, col, row);
}

// Integer division: a height of 70 gives 70 - 23 + 8 = 55. For very low editors the row falls
// below the window, as with height 1, which gives 9.
int EditorRig::StripRow() const { return height - height / 3 + 8; }

int EditorRig::MarkerColumn(std::size_t k) const {
    // Marker 0 is the left end and marker k the right edge of stop k - 1, so k may run up to and
    // including the number of stops.
    const double column = k == 0 ? ramp->aInks[0]->nColStart : ramp->aInks[k - 1]->nColEnd;
    return nInt(column);
}
