// The Qt 6 Widgets backend of the kit's platform boundary.  This header names
// no Qt type, so the program's start can create the backend without Qt's
// headers.
//
// It implements:
// - top-level windows with the caption, frame, boxes and sizing the style
//   asks for, shown hidden, normal, minimised or maximised;
// - presenting the kit's pixels, and repainting them from its own copy
//   whenever the window system asks, with no call into the kit;
// - pointer input: moves, presses and releases of the left, right and
//   middle buttons with their key flags and times, the pointer leaving, and
//   moves outside the window while a button is held;
// - client resizes, exposure after being hidden or minimised, and close
//   requests (close box, window menu, and Alt+F4 where no window manager
//   turns it into one), and on X a window destroyed by another program,
//   which the kit takes as gone;
// - the arrow and hand cursors, the beep, the double-click time and the
//   window and text colours of the desktop's palette;
// - the modal colour dialog and error dialog, during which the kit keeps
//   dispatching its messages (the colour dialog is taken down, as a cancel,
//   when the window it belongs to goes), and opening Error.log in the
//   desktop's viewer;
// - finding a display before starting Qt, with a one-line reason when none
//   can be reached.
//
// Best effort only, because the window manager or the desktop decides:
// - the position and the frame: the window asks for its place, and assumes
//   Win32's frame until the window manager reports the real one;
// - minimising, maximising and activation;
// - the beep, which may be silent, and opening Error.log, whose failure is
//   not reported;
// - the colours, taken from Qt's palette (text and base) rather than from
//   the system's own settings.
#pragma once

#include <memory>
#include <string>

#include "toolkit/platform/native/backend_core.h"

class QApplication;

namespace kit {

class QtTopLevelWindow;

class QtPlatform : public BackendCore {
public:
    // `ownedApp` is the QApplication this backend started, or null when the
    // process already had one.
    explicit QtPlatform(std::unique_ptr<QApplication> ownedApp);
    // The backend of a program that runs its own Qt event loop and shows
    // the kit's windows inside its widgets.
    struct InsideHost {};
    explicit QtPlatform(InsideHost);
    ~QtPlatform() override;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    void Beep() override;
    std::uint32_t DoubleClickTimeMs() override;
    Colour GetSystemColour(SystemColour which) override;
    void CloseModalDialog() override;
    bool CanShowDialogs() override;
    void OpenTextFile(const std::string& path) override;

    // The native window of a top-level, or null.
    QtTopLevelWindow* WindowFor(Handle hWnd) const;

private:
    std::unique_ptr<NativeWindow> MakeTopLevel(Handle hWnd, const TopLevelRequest& request,
                                               std::string& error) override;
    void ProcessNativeEvents(bool wait) override;
    std::optional<Colour> OpenColourDialog(NativeWindow* owner, Colour initial,
                                           const std::array<Colour, 16>& customColours) override;
    ErrorChoice OpenErrorDialog(const ErrorDialogRequest& request) override;
    std::optional<PointerState> PointerNow() override;
    void PostToHostLoop(std::function<void()> call) override;

    std::unique_ptr<QApplication> ownedApp_;
};

}  // namespace kit

// Starts Qt for the program named `programName` and returns its backend;
// returns null and one line in `error`, which names the program, when no
// display can be reached (Qt itself would end the process then).  Qt is
// chosen through its environment variables alone, never through a command
// line: the program takes none.
std::unique_ptr<kit::Platform> CreateQtPlatform(const std::string& programName, std::string& error);

// The backend for a program that has started Qt itself (a QApplication) and
// hosts the kit's windows in its widgets; null and one line in `error`
// when it has not.
std::unique_ptr<kit::Platform> CreateQtHostPlatform(std::string& error);
