// The native window behind one of the kit's top-level windows: it shows the
// pixels the kit presents and passes native input on to the kit's sink.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/platform/platform.h"
#include "toolkit/platform/win32/win32_api.h"

namespace kit {

class Win32Platform;

class Win32TopLevelWindow {
public:
    // The window class every top-level window is made of; registered once.
    static bool RegisterWindowClass(std::string& error);

    Win32TopLevelWindow(Win32Platform& platform, Handle hWnd);
    ~Win32TopLevelWindow();
    Win32TopLevelWindow(const Win32TopLevelWindow&) = delete;
    Win32TopLevelWindow& operator=(const Win32TopLevelWindow&) = delete;

    // Makes the native window, hidden; false and the system's reason in
    // `error` when Win32 refuses.
    bool Create(const TopLevelRequest& request, std::string& error);
    HWND Native() const { return hwnd_; }
    PixelRect ClientRect() const;

    void Present(const Surface& pixels, const PixelRect& changed);
    void Show(int showCommand);

    // The kit has destroyed the window: no more calls reach the sink, and
    // the native window goes.
    void Destroy();

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    PlatformSink* LiveSink() const;
    void ForwardPointer(PointerAction action, PointerButton button, WPARAM wParam, LPARAM lParam);
    void ReportClientSize(int width, int height);
    void Paint();
    void CopyToScreen(HDC dc, const PixelRect& area) const;

    Win32Platform& platform_;
    const Handle hWnd_;
    HWND hwnd_ = nullptr;
    bool created_ = false;     // sink calls wait until the kit has the window
    bool detached_ = false;
    bool exposed_ = false;     // shown and not minimised since the last paint
    bool trackingLeave_ = false;
    bool inSizeMove_ = false;  // the user drags the frame: a modal loop runs
    int reportedWidth_ = 0;
    int reportedHeight_ = 0;
    // The last presented pixels, as a top-down 32-bit DIB (blue in the low byte).
    std::vector<std::uint32_t> pixels_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace kit
