// The Win32 backend of the kit's platform boundary, on USER, GDI and the
// common dialogs.  What it implements:
// - top-level windows made with CreateWindowEx at the position, outer size
//   and caption the kit asks; the client size is what Win32 leaves inside
//   that frame;
// - presenting: the kit's pixels reach the client area through
//   SetDIBitsToDevice, from a copy the window keeps for WM_PAINT; nothing is
//   erased first, so nothing flickers;
// - pointer input: WM_MOUSEMOVE and the left, right and middle button
//   messages become pointer events stamped with GetMessageTime (the kit
//   finds double clicks itself, within GetDoubleClickTime); leaving the
//   window, asked for with TrackMouseEvent, becomes a leave;
// - closing: the close box, the system menu's Close, Alt+F4 and WM_CLOSE go
//   to the kit, which decides;
// - the arrow and hand pointers (IDC_ARROW, IDC_HAND), MessageBeep(MB_OK),
//   the system colours from GetSysColor, the double-click time;
// - the colour dialog: ChooseColor with CC_RGBINIT | CC_FULLOPEN and the
//   kit's 16 custom colours; cancel is reported as cancel.  comdlg32 is
//   loaded when the dialog first opens, not at start-up.  While it is
//   open the kit's own messages are served (WM_ENTERIDLE); once it closes,
//   the window under the pointer gets a move at the pointer's place, which
//   Windows sends by itself and Wine not always;
// - the error dialog: a MessageBox with "&Quit", and "&Retry" and
//   "&Default" where the error allows them, and "See Error.log file",
//   which opens the report in Notepad.
// This header names no Win32 type, so the program's entry can start the
// backend without windows.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "toolkit/platform/backend_core.h"

namespace kit {

class Win32TopLevelWindow;

class Win32Platform : public BackendCore {
public:
    Win32Platform() = default;
    ~Win32Platform() override;
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

    void Beep() override;
    std::uint32_t DoubleClickTimeMs() override;
    Colour GetSystemColour(SystemColour which) override;
    bool CanShowDialogs() override { return true; }
    void OpenTextFile(const std::string& path) override;

    // The native window of a top-level, or null.
    Win32TopLevelWindow* WindowFor(Handle hWnd) const;
    // GetMessageTime's milliseconds, which wrap after 49 days, made monotonic.
    std::uint64_t EventTime(std::uint32_t messageTime);

private:
    std::unique_ptr<NativeWindow> MakeTopLevel(Handle hWnd, const TopLevelRequest& request,
                                               std::string& error) override;
    void ProcessNativeEvents(bool wait) override;
    std::optional<Colour> OpenColourDialog(NativeWindow* owner, Colour initial,
                                           const std::array<Colour, 16>& customColours) override;
    ErrorChoice OpenErrorDialog(const ErrorDialogRequest& request) override;
    std::optional<PointerState> PointerNow() override;

    std::uint32_t lastMessageTime_ = 0;
    std::uint64_t messageTimeWraps_ = 0;
};

}  // namespace kit

// Starts the backend for the program named `programName`; returns null and
// one line in `error` when Win32 refuses its window class.
std::unique_ptr<kit::Platform> CreateWin32Platform(const std::string& programName, std::string& error);
