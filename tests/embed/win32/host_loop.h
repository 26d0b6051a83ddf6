// A test's host as a program runs one: its own message loop, and input
// posted as Windows delivers it to the window under the pointer.
#pragma once

#include <windows.h>

namespace test {

// The host's own loop, run until `done` holds or a generous bound passes.
template <class Done>
bool PumpUntil(Done done) {
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > 5000) return false;
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(5);
    }
    return true;
}

// The loop until nothing waits in the queue.
inline void PumpPending() {
    PumpUntil([] {
        MSG msg;
        return !PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);
    });
}

// A press and a release at a pixel of the control, posted to the window
// under that pixel as Windows would deliver them.
inline void Click(HWND control, int x, int y, UINT down, UINT up, WPARAM held) {
    POINT at{x, y};
    HWND under = ChildWindowFromPoint(control, at);
    MapWindowPoints(control, under, &at, 1);
    PostMessageW(under, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    PostMessageW(under, down, held, MAKELPARAM(at.x, at.y));
    PostMessageW(under, up, 0, MAKELPARAM(at.x, at.y));
}

}  // namespace test
