// A host of the examples' kind that lets an editor go while a colour dialog
// is up, as a program closing a document on a network event would: two
// editor controls, and half a second after a dialog first shows (its
// owner, the host's window, is disabled meanwhile), what the command line
// names goes: "upper" or "lower" (that control is destroyed), "window" (the
// window holding both is destroyed, which ends the program) or "quit"
// (PostQuitMessage).  It prints each change a control tells of as
// "<editor> changed", and what went as "<what> went".
#include <ramplet/ramplet_control.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <initializer_list>
#include <string>

namespace {

constexpr int kUpper = 101;
constexpr int kLower = 102;
constexpr UINT_PTR kWatch = 1;
constexpr UINT_PTR kGo = 2;
std::string gWhat;

void Print(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

void Go(HWND window) {
    if (gWhat == "upper") DestroyWindow(GetDlgItem(window, kUpper));
    if (gWhat == "lower") DestroyWindow(GetDlgItem(window, kLower));
    if (gWhat == "window") DestroyWindow(window);
    if (gWhat == "quit") PostQuitMessage(0);
    Print(gWhat + " went");
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NOTIFY:
            if (reinterpret_cast<const NMHDR*>(lParam)->code == RPN_CHANGED)
                Print(reinterpret_cast<const NMHDR*>(lParam)->idFrom == kUpper ? "upper changed" : "lower changed");
            return 0;
        case WM_TIMER:
            // Half a second after the first dialog shows, as a reply from
            // elsewhere might come.
            if (wParam == kWatch && !IsWindowEnabled(window)) {
                KillTimer(window, kWatch);
                SetTimer(window, kGo, 500, nullptr);
            } else if (wParam == kGo) {
                KillTimer(window, kGo);
                Go(window);
            }
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

// A console program, so that what it prints reaches the caller's output.
int main(int argc, char* argv[]) {
    // Lines as the Linux host prints them, with no carriage return.
    _setmode(_fileno(stdout), _O_BINARY);
    gWhat = argc == 2 ? argv[1] : "";
    if (gWhat != "upper" && gWhat != "lower" && gWhat != "window" && gWhat != "quit") {
        std::fprintf(stderr, "usage: lifetime_host upper|lower|window|quit\n");
        return 2;
    }
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!Ramplet_Register(instance)) return 1;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = L"RampletLifetimeHost";
    if (!RegisterClassExW(&wc)) return 1;

    RECT frame{0, 0, 420, 170};
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    AdjustWindowRect(&frame, style, FALSE);
    HWND window = CreateWindowExW(0, wc.lpszClassName, L"Ramplet lifetime host", style, CW_USEDEFAULT, CW_USEDEFAULT,
                                  frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance,
                                  nullptr);
    if (!window) return 1;
    for (const int id : {kUpper, kLower}) {
        CreateWindowExW(0, RAMPLET_CLASS, L"", WS_CHILD | WS_VISIBLE, 10, id == kUpper ? 10 : 90, 400, 70, window,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    }
    SetTimer(window, kWatch, 20, nullptr);
    ShowWindow(window, SW_SHOWNORMAL);

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}
