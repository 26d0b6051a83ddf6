// The native window behind one of the kit's top-level windows: it shows the
// pixels the kit presents and passes native input on to the kit's sink.
#pragma once

#include <string>

#include "toolkit/platform/native/backend_core.h"
#include "toolkit/platform/native/native_window.h"
#include "toolkit/platform/platform.h"
#include "toolkit/platform/win32/win32_api.h"
#include "toolkit/platform/win32/win32_message_clock.h"

namespace kit {

class Win32TopLevelWindow : public NativeWindow {
public:
    // The window class every top-level window is made of; registered once.
    static bool RegisterWindowClass(std::string& error);

    Win32TopLevelWindow(BackendCore& backend, Win32MessageClock& clock, Handle hWnd);
    ~Win32TopLevelWindow() override;

    // Makes the native window, hidden; false and the system's reason in
    // `error` when Win32 refuses.
    bool Create(const TopLevelRequest& request, std::string& error);
    HWND Native() const { return hwnd_; }
    // In the kit's client pixels: the window's device pixels at its DPI
    // scaled back to 96.
    PixelRect ClientRect() const override;
    int Dpi() const override { return dpi_; }

    void Show(int showCommand) override;
    void ShowCursorShape(CursorShape shape) override;
    std::optional<Point> ClientPointAt(Point screen) const override;

    // The native window goes at once; Win32 sends it no more messages.
    void Destroy() override;

protected:
    void ShowPresented(const PresentedPixels::Update& taken) override;

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void ForwardPointer(PointerAction action, PointerButton button, WPARAM wParam, LPARAM lParam);
    void ReportClientSize(int width, int height);  // device pixels
    // The window now shows at `dpi`: the kit paints it again at that scale.
    void FollowDpi(int dpi);
    PixelRect DeviceClientRect() const;
    int ToClient(int device) const;  // a device length or coordinate, floored
    void FocusHost() const;  // a press inside a host's control gives the control focus
    void Paint();
    void CopyToScreen(HDC dc, const PixelRect& area) const;

    BackendCore& backend_;
    Win32MessageClock& clock_;
    HWND hwnd_ = nullptr;
    bool exposed_ = false;     // shown and not minimised since the last paint
    bool trackingLeave_ = false;
    bool inSizeMove_ = false;  // the user drags the frame: a modal loop runs
    bool hosted_ = false;      // a child inside another program's window
    int dpi_ = 96;
    int reportedWidth_ = 0;
    int reportedHeight_ = 0;
};

}  // namespace kit
