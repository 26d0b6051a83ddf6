// Where a control of a dialog is, as USER has it at this moment: the
// end-to-end tests under Wine ask it before they click one of the dialog's
// buttons through X, so that no layout is assumed.  Run in the same Wine
// prefix as the program, it sees the program's windows.
//
//   dialog_control TITLE CONTROL_ID
//
// prints one line, "left top width height client_left client_top
// client_width client_height": the control's rectangle in the dialog's
// client coordinates, then the dialog's client area in screen coordinates.
// Exit code 1 when no visible top-level window has that title or it has no
// such control; 2 for bad arguments.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Search {
    const char* title;
    HWND found;
};

BOOL CALLBACK MatchTitle(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    char text[256];
    if (!IsWindowVisible(window) || GetWindowTextA(window, text, sizeof text) <= 0) return TRUE;
    if (std::strcmp(text, search->title) != 0) return TRUE;
    search->found = window;
    return FALSE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: dialog_control TITLE CONTROL_ID\n");
        return 2;
    }
    // In physical pixels, as X has them, whatever DPI the prefix is set to.
    SetProcessDPIAware();
    Search search{argv[1], nullptr};
    EnumWindows(MatchTitle, reinterpret_cast<LPARAM>(&search));
    if (!search.found) return 1;
    const HWND control = GetDlgItem(search.found, std::atoi(argv[2]));
    RECT box{};
    RECT client{};
    POINT origin{0, 0};
    if (!control || !IsWindowVisible(control) || !GetWindowRect(control, &box) ||
        !GetClientRect(search.found, &client) || !ClientToScreen(search.found, &origin))
        return 1;
    MapWindowPoints(HWND_DESKTOP, search.found, reinterpret_cast<POINT*>(&box), 2);
    std::printf("%ld %ld %ld %ld %ld %ld %ld %ld\n", box.left, box.top, box.right - box.left, box.bottom - box.top,
                origin.x, origin.y, client.right - client.left, client.bottom - client.top);
    return 0;
}
