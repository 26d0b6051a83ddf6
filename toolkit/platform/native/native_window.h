// What the backend core asks of one native window behind a window of the
// kit's.  Each backend derives its own (a QWidget, an HWND's owner) and
// implements only what its system does its own way.
#pragma once

#include <optional>

#include "toolkit/platform/platform.h"
#include "toolkit/platform/native/presented_pixels.h"

namespace kit {

class NativeWindow {
public:
    NativeWindow(Platform& platform, Handle hWnd) : platform_(platform), hWnd_(hWnd) {}
    virtual ~NativeWindow() = default;
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    Handle KitHandle() const { return hWnd_; }
    virtual PixelRect ClientRect() const = 0;
    // The dots per inch the window shows at: 96 is one device pixel per
    // client pixel.  The kit's pixels are device pixels; everything else
    // (sizes, the pointer) is in client pixels.
    virtual int Dpi() const { return kDefaultDpi; }

    // A ShowWindow command: SW_HIDE, SW_SHOWNORMAL, SW_SHOWMINIMIZED, ...
    virtual void Show(int showCommand) = 0;
    virtual void ShowCursorShape(CursorShape shape) = 0;

    // Keeps the changed part of the kit's pixels and shows it.  A window
    // that can show the kit's pixels where they are, whenever its system
    // asks, keeps no copy and shows them itself.
    virtual void Present(const Surface& pixels, const PixelRect& changed) {
        ShowPresented(presented_.Take(pixels, changed));
    }

    // Where a screen point lies in the client area, or nothing when the
    // window does not show there.
    virtual std::optional<Point> ClientPointAt(Point screen) const = 0;
    // A modal dialog has closed: it may have taken input this window saw begin.
    virtual void ModalDialogClosed() {}

    // The kit has destroyed the window: the native side goes (or hides,
    // where the object must outlive the handler that destroyed it).
    virtual void Destroy() = 0;

protected:
    // The kit's sink while the kit has this window: from the moment the
    // backend core lists it until the kit destroys it; null otherwise.
    PlatformSink* LiveSink() const { return live_ ? platform_.Sink() : nullptr; }
    const PresentedPixels& Presented() const { return presented_; }
    // Brings the updated part of the kept copy to the screen.
    virtual void ShowPresented(const PresentedPixels::Update& taken) = 0;

private:
    friend class BackendCore;

    Platform& platform_;
    const Handle hWnd_;
    bool live_ = false;
    PresentedPixels presented_;
};

}  // namespace kit
