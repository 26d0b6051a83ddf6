// Two editor controls, and under each a line of text listing its stops,
// left to right: the share of the bar each covers and its two end colours.
#include <ramplet/ramplet_control.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kUpper = 101;
constexpr int kLower = 102;
// Lets the parent find a control's line from the id in a notification: 101 pairs with 201, 102
// with 202. No two controls may have ids exactly this far apart, or one's line would share the
// other's id.
constexpr int kLineOffset = 100;  // a control's line has its id plus this

// Asks for the count first so that the array has room for every stop, then formats what was
// written. A single black-to-white stop reads "1 #000000-#ffffff"; if nothing was written, the
// text is empty.
std::wstring Describe(HWND control) {
    const auto count = static_cast<std::size_t>(SendMessageW(control, RPM_GETSTOPCOUNT, 0, 0));
    std::vector<RAMPLETSTOP> stops(count);
    const auto written =
        static_cast<std::size_t>(SendMessageW(control, RPM_GETSTOPS, count, reinterpret_cast<LPARAM>(stops.data())));
    std::wstring text;
    for (std::size_t k = 0; k < written; ++k) {
        // Separator, share and both colours need about 31 characters at most, as %g prints six
        // significant digits.
        wchar_t part[96];
        std::swprintf(part, 96, L"%s%g #%02x%02x%02x-#%02x%02x%02x", k ? L"; " : L"", stops[k].share,
                      GetRValue(stops[k].start), GetGValue(stops[k].start), GetBValue(stops[k].start),
                      GetRValue(stops[k].end), GetGValue(stops[k].end), GetBValue(stops[k].end));
        text += part;
    }
    return text;
}

void AddEditor(HWND window, HINSTANCE instance, int id, int top) {
    HWND control = CreateWindowExW(0, RAMPLET_CLASS, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, top, 400, 70, window,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    HWND line = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_READONLY | ES_AUTOHSCROLL,
                                10, top + 74, 400, 24, window,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id + kLineOffset)), instance, nullptr);
    if (control && line) SetWindowTextW(line, Describe(control).c_str());
}

HWND gFocused = nullptr;  // the control that had focus when the window was last active

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header->code == RPN_CHANGED) {
                SetWindowTextW(GetDlgItem(window, static_cast<int>(header->idFrom) + kLineOffset),
                               Describe(header->hwndFrom).c_str());
            } else if (header->code == RPN_ERROR) {
                const auto* error = reinterpret_cast<const NMRAMPLETERROR*>(lParam);
                SetWindowTextW(GetDlgItem(window, static_cast<int>(header->idFrom) + kLineOffset), error->message);
            }
            return 0;
        }
        // Focus comes back where it was when the window is active again
        // (after the colour dialog, for one), as a dialog's does.
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                gFocused = GetFocus();
            } else if (gFocused && IsChild(window, gFocused)) {
                SetFocus(gFocused);
                return 0;
            }
            return DefWindowProcW(window, message, wParam, lParam);
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    if (!Ramplet_Register(instance)) return 1;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = L"RampletExample";
    if (!RegisterClassExW(&wc)) return 1;

    RECT frame{0, 0, 420, 216};
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    AdjustWindowRect(&frame, style, FALSE);
    HWND window = CreateWindowExW(0, wc.lpszClassName, L"Ramplet example", style, CW_USEDEFAULT, CW_USEDEFAULT,
                                  frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance,
                                  nullptr);
    if (!window) return 1;
    AddEditor(window, instance, kUpper, 10);
    AddEditor(window, instance, kLower, 116);
    ShowWindow(window, show);

    // The dialog manager's keys: Tab and Shift+Tab from control to control.
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(window, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}
