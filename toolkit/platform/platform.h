// The platform boundary.  A backend creates and shows native top-level
// windows, presents their pixels, turns native input into calls on the
// PlatformSink, and serves cursors, the colour dialog, the beep and the error
// dialog.  Everything else (dispatch, paint cycle, drawing) is the kit's own.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "toolkit/base/dpi.h"
#include "toolkit/base/types.h"
#include "toolkit/raster/surface.h"

namespace kit {

// What a top-level window asks of its native window.  Position and size are
// the outer rectangle, frame and caption included.
struct TopLevelRequest {
    std::string caption;
    int x = 0;
    int y = 0;
    int outerWidth = 0;
    int outerHeight = 0;
    bool hasCaption = false;
    bool sysMenu = false;
    bool sizable = false;
    bool minimizeBox = false;
    bool maximizeBox = false;
    // A native window of another program's (a QWidget*, an HWND) to make
    // the window a child of, filling it; 0 for a window of its own.
    std::uintptr_t nativeHost = 0;
};

// The frame around a client area, in pixels.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The frame of a sizable captioned Win32 window, used where the platform
// draws no frame of its own (an X server with no window manager).
inline constexpr FrameMargins kDefaultFrame{8, 31, 8, 8};

enum class CursorShape { Arrow, Hand };
enum class PointerButton { None, Left, Right, Middle };
enum class PointerAction { Move, Press, Release };

// Native pointer input, in client pixels of the top-level window.  The
// backend reports every move it sees, also outside the window while a button
// is held; the kit decides which of its windows, if any, is under it.
struct PointerEvent {
    PointerAction action = PointerAction::Move;
    PointerButton button = PointerButton::None;  // for Press and Release
    int x = 0;
    int y = 0;
    std::int64_t keyFlags = 0;  // MK_ bits, as they are after the event
    std::uint64_t timeMs = 0;   // monotonic, for double-click detection
};

enum class ErrorChoice { Quit, Retry, Default };

struct ErrorDialogRequest {
    std::string title;  // "Ramplet error"
    std::string description;
    std::string callStack;
    bool allowRetry = false;
    bool allowDefault = false;
    std::string reportPath;     // where Error.log was written
    std::string reportProblem;  // empty, or why it could not be written
};

enum class SystemColour { WindowText, Window };

// What the kit offers the backend.
class PlatformSink {
public:
    virtual ~PlatformSink() = default;
    virtual void OnPointer(Handle topLevel, const PointerEvent& event) = 0;
    virtual void OnPointerLeft(Handle topLevel) = 0;
    virtual void OnClientResized(Handle topLevel, int width, int height) = 0;
    // The window now shows at `dpi` dots per inch (96: one device pixel per
    // client pixel), on a screen of another scale.
    virtual void OnScaleChanged(Handle topLevel, int dpi) = 0;
    virtual void OnExposed(Handle topLevel) = 0;
    virtual void OnCloseRequested(Handle topLevel) = 0;
    // The native window was destroyed from outside the program.
    virtual void OnDestroyed(Handle topLevel) = 0;
    // Dispatches what the kit has queued; a backend's nested modal loop
    // calls it so that windows keep receiving paint and leave messages.
    virtual void PumpMessages() = 0;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Returns the client size given to the native window, or nothing when
    // the platform refuses (then LastErrorText says why).
    virtual std::optional<PixelRect> CreateTopLevel(Handle hWnd, const TopLevelRequest& request) = 0;
    virtual void DestroyTopLevel(Handle hWnd) = 0;
    // The dots per inch the native window shows at, once made.
    virtual int WindowDpi(Handle) { return kDefaultDpi; }
    virtual void ShowTopLevel(Handle hWnd, int showCommand) = 0;
    virtual std::string LastErrorText() = 0;

    // Makes the changed part of a top-level's client pixels visible.
    virtual void Present(Handle hWnd, const Surface& pixels, const PixelRect& changed) = 0;

    // Runs native event processing once; with `wait`, blocks until at least
    // one native event has been handled.
    virtual void ProcessEvents(bool wait) = 0;
    // The kit has queued a message or a paint.  Where another program's loop
    // runs instead of the kit's, the backend has that loop call the sink's
    // PumpMessages soon; under the kit's own loop there is nothing to do.
    virtual void RequestPump() {}

    virtual void SetCursor(CursorShape shape) = 0;
    virtual void Beep() = 0;
    virtual std::uint32_t DoubleClickTimeMs() = 0;
    virtual Colour GetSystemColour(SystemColour which) = 0;

    // Modal; nothing when the user cancels.
    virtual std::optional<Colour> ChooseColour(Handle owner, Colour initial,
                                               const std::array<Colour, 16>& customColours) = 0;
    // Takes down the colour dialog that runs now, as a cancel, from inside
    // its own loop: its ChooseColour returns once that loop is left.
    virtual void CloseModalDialog() = 0;

    // Modal error dialog; false from CanShowDialogs means none can be shown.
    virtual bool CanShowDialogs() = 0;
    virtual ErrorChoice ShowErrorDialog(const ErrorDialogRequest& request) = 0;
    // Opens a text file in the desktop's viewer, without a shell.
    virtual void OpenTextFile(const std::string& path) = 0;

    void SetSink(PlatformSink* sink) { sink_ = sink; }
    PlatformSink* Sink() const { return sink_; }

private:
    PlatformSink* sink_ = nullptr;
};

}  // namespace kit
