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
//   open the kit's own messages are served (WM_ENTERIDLE); the kit can take
//   it down (EndDialog, as a cancel) when the window it belongs to goes;
//   once it closes, the window under the pointer gets a move at the
//   pointer's place, which Windows sends by itself and Wine not always;
// - the error dialog: a MessageBox with "&Quit", and "&Retry" and
//   "&Default" where the error allows them, and "See Error.log file",
//   which opens the report in Notepad.
// This header names no Win32 type, so the program's entry can start the
// backend without windows.h.
#pragma once

#include <memory>
#include <string>

#include "toolkit/platform/platform.h"

// Starts the backend for the program named `programName`; returns null and
// one line in `error` when Win32 refuses its window class.
std::unique_ptr<kit::Platform> CreateWin32Platform(const std::string& programName, std::string& error);

// The backend for a program that runs its own message loop and hosts the
// kit's windows in its own; null and one line in `error` when Win32
// refuses the window classes.
std::unique_ptr<kit::Platform> CreateWin32HostPlatform(std::string& error);
