// What every native backend does the same way, written once: the table of
// native windows by the kit's handle, creating, showing, presenting and
// destroying them, the cursor, the last error, and running modal dialogs
// (during which destroyed windows are kept, and after which the window under
// the pointer is told where it is).  A backend adds only what its system
// does its own way: making a native window, the event loop, the dialogs,
// where the pointer is, and the small services.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "toolkit/platform/native/native_window.h"
#include "toolkit/platform/native/native_windows.h"
#include "toolkit/platform/platform.h"

namespace kit {

class BackendCore : public Platform {
public:
    std::optional<PixelRect> CreateTopLevel(Handle hWnd, const TopLevelRequest& request) final;
    void DestroyTopLevel(Handle hWnd) final;
    void ShowTopLevel(Handle hWnd, int showCommand) final;
    int WindowDpi(Handle hWnd) final {
        const NativeWindow* window = NativeWindowFor(hWnd);
        return window ? window->Dpi() : kDefaultDpi;
    }
    std::string LastErrorText() final { return lastError_; }

    void Present(Handle hWnd, const Surface& pixels, const PixelRect& changed) final;
    void ProcessEvents(bool wait) final;
    void RequestPump() final;

    void SetCursor(CursorShape shape) final;
    CursorShape Cursor() const { return cursor_; }

    std::optional<Colour> ChooseColour(Handle owner, Colour initial,
                                       const std::array<Colour, 16>& customColours) final;
    ErrorChoice ShowErrorDialog(const ErrorDialogRequest& request) final;

    // Marks a native callback or a modal dialog as running: a window the
    // kit destroys meanwhile has its native side ended at once, but its
    // object lives on until none runs.
    class BusyScope : public NativeWindows<NativeWindow>::BusyScope {
    public:
        explicit BusyScope(BackendCore& core) : NativeWindows<NativeWindow>::BusyScope(core.windows_) {}
    };

protected:
    // Another program's event loop drives the kit, not the kit's own: a
    // queued message or paint has that loop pump the kit's messages.
    void RunUnderHostLoop() { underHostLoop_ = true; }
    // Has the host's loop call `call` once, soon, on this thread.
    virtual void PostToHostLoop(std::function<void()> call) = 0;

    // The native window of a kit's window, or null.
    NativeWindow* NativeWindowFor(Handle hWnd) const { return windows_.Find(hWnd); }
    // Ends every native window; a backend calls it from its destructor,
    // while its system still runs.
    void DestroyAllWindows();
    // Lets them go untouched instead, once the system itself has ended.
    void AbandonAllWindows() { windows_.Abandon(); }

    // Runs a modal dialog as a native callback, then reports the pointer:
    // while the dialog ran, the pointer's moves went to it.
    template <class Dialog>
    auto RunModal(Dialog dialog) {
        BusyScope busy(*this);
        auto result = dialog();
        ReportPointerWhereItIs();
        return result;
    }

    // Makes the native window, hidden; null and the system's reason in
    // `error` when the system refuses.
    virtual std::unique_ptr<NativeWindow> MakeTopLevel(Handle hWnd, const TopLevelRequest& request,
                                                       std::string& error) = 0;
    // One round of native events; with `wait`, at least one event handled.
    virtual void ProcessNativeEvents(bool wait) = 0;
    // The dialogs, modal; `owner` may be null.
    virtual std::optional<Colour> OpenColourDialog(NativeWindow* owner, Colour initial,
                                                   const std::array<Colour, 16>& customColours) = 0;
    virtual ErrorChoice OpenErrorDialog(const ErrorDialogRequest& request) = 0;

    // The pointer as the system sees it now, or nothing when it cannot say.
    struct PointerState {
        Point screen;
        std::int64_t keyFlags = 0;  // MK_ bits
        std::uint64_t timeMs = 0;
    };
    virtual std::optional<PointerState> PointerNow() = 0;

private:
    // Tells the window under the pointer, as a move, where the pointer is;
    // with none under it, tells every window that the pointer has left.
    void ReportPointerWhereItIs();

    NativeWindows<NativeWindow> windows_;
    CursorShape cursor_ = CursorShape::Arrow;
    std::string lastError_;
    bool underHostLoop_ = false;
    bool pumpPosted_ = false;
};

}  // namespace kit
