#include "toolkit/platform/win32/win32_error_dialog.h"

#include <algorithm>
#include <vector>

#include "toolkit/platform/native/error_dialog_text.h"

namespace kit {
namespace {

// A message box's own buttons, renamed to the kit's choices once the box is
// up: Abort is "&Quit", Retry "&Retry", Ignore "&Default", Help "See
// Error.log file".  With neither retry nor default, OK is "&Quit".
struct Dialog {
    const ErrorDialogRequest* request = nullptr;
    const std::function<void(const std::string&)>* openReport = nullptr;
    bool threeChoices = false;
    HHOOK hook = nullptr;
    WNDPROC boxProc = nullptr;  // the box's own window procedure
};
Dialog* g_dialog = nullptr;  // one at a time: the kit shows no second one over a first

// The renamed buttons keep the box's row, each made wide enough for its text.
void LayOutButtons(HWND box, const std::vector<HWND>& buttons) {
    if (buttons.empty()) return;
    HDC dc = GetDC(box);
    if (!dc) return;
    const HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(buttons[0], WM_GETFONT, 0, 0)));
    std::vector<int> widths;
    RECT first{};
    GetWindowRect(buttons[0], &first);
    const int height = first.bottom - first.top;
    const int gap = 6;
    int total = 0;
    for (HWND button : buttons) {
        RECT r{};
        GetWindowRect(button, &r);
        wchar_t label[64] = {};
        const int length = GetWindowTextW(button, label, 64);
        SIZE extent{};
        GetTextExtentPoint32W(dc, label, length, &extent);
        // Half a button's height of room on either side of the text.
        widths.push_back(std::max<int>(r.right - r.left, extent.cx + height));
        total += widths.back();
    }
    total += gap * static_cast<int>(buttons.size() - 1);
    SelectObject(dc, oldFont);
    ReleaseDC(box, dc);

    // Widen the box if the row needs it, then centre the row.
    RECT client{};
    GetClientRect(box, &client);
    const int margin = 12;
    if (total + 2 * margin > client.right) {
        RECT outer{};
        GetWindowRect(box, &outer);
        const int grow = total + 2 * margin - client.right;
        SetWindowPos(box, nullptr, outer.left - grow / 2, outer.top, outer.right - outer.left + grow,
                     outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
        GetClientRect(box, &client);
    }
    POINT row{first.left, first.top};
    ScreenToClient(box, &row);
    int x = (client.right - total) / 2;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        MoveWindow(buttons[i], x, row.y, widths[i], height, TRUE);
        x += widths[i] + gap;
    }
}

// The box's button for each choice: Abort, Retry and Ignore where there is
// more than one choice, OK for "&Quit" alone.
int ButtonId(ErrorChoice choice, bool threeChoices) {
    switch (choice) {
        case ErrorChoice::Retry: return IDRETRY;
        case ErrorChoice::Default: return IDIGNORE;
        case ErrorChoice::Quit: break;
    }
    return threeChoices ? IDABORT : IDOK;
}

void Rename(HWND box) {
    const ErrorDialogRequest& request = *g_dialog->request;
    std::vector<HWND> shown;
    const auto keep = [&](int id, const std::string& label) {
        if (HWND button = GetDlgItem(box, id)) {
            SetWindowTextW(button, Widen(label).c_str());
            shown.push_back(button);
        }
    };
    const auto hide = [&](int id) {
        if (HWND button = GetDlgItem(box, id)) ShowWindow(button, SW_HIDE);
    };
    for (const ErrorDialogChoice& choice : ErrorDialogChoices(request))
        keep(ButtonId(choice.choice, g_dialog->threeChoices), choice.label);
    // The box's buttons for choices the request does not allow.
    if (g_dialog->threeChoices) {
        if (!request.allowRetry) hide(IDRETRY);
        if (!request.allowDefault) hide(IDIGNORE);
    }
    keep(IDHELP, kSeeReportLabel);
    if (HWND seeLog = GetDlgItem(box, IDHELP)) EnableWindow(seeLog, CanSeeErrorReport(request));
    LayOutButtons(box, shown);
}

// Once the box has laid itself out (its WM_INITDIALOG has returned).
// "See Error.log file" leaves the box open.  Taken here, before the box's
// own procedure, as not every system hands its Help button to a callback.
LRESULT CALLBACK BoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && LOWORD(wParam) == IDHELP) {
        if (*g_dialog->openReport) (*g_dialog->openReport)(g_dialog->request->reportPath);
        return 0;
    }
    return CallWindowProcW(g_dialog->boxProc, box, message, wParam, lParam);
}

LRESULT CALLBACK WatchForTheBox(int code, WPARAM wParam, LPARAM lParam) {
    const HHOOK hook = g_dialog ? g_dialog->hook : nullptr;
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && hook && call->message == WM_INITDIALOG) {
        g_dialog->hook = nullptr;
        UnhookWindowsHookEx(hook);
        Rename(call->hwnd);
        g_dialog->boxProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(call->hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(BoxProc)));
        return 0;
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

}  // namespace

ErrorChoice RunErrorDialog(const ErrorDialogRequest& request, HWND owner,
                           const std::function<void(const std::string&)>& openReport) {
    Dialog dialog;
    dialog.request = &request;
    dialog.openReport = &openReport;
    dialog.threeChoices = request.allowRetry || request.allowDefault;
    Dialog* outer = g_dialog;
    g_dialog = &dialog;
    dialog.hook = SetWindowsHookExW(WH_CALLWNDPROCRET, WatchForTheBox, nullptr, GetCurrentThreadId());

    const std::wstring text = Widen(ErrorDialogMessage(request));
    const std::wstring title = Widen(request.title);
    MSGBOXPARAMSW box{};
    box.cbSize = sizeof box;
    box.hwndOwner = owner;
    box.hInstance = GetModuleHandleW(nullptr);
    box.lpszText = text.c_str();
    box.lpszCaption = title.c_str();
    box.dwStyle = (dialog.threeChoices ? MB_ABORTRETRYIGNORE : MB_OK) | MB_HELP | MB_ICONERROR |
                  (owner ? MB_APPLMODAL : MB_TASKMODAL) | MB_SETFOREGROUND;
    const int answer = MessageBoxIndirectW(&box);

    if (dialog.hook) UnhookWindowsHookEx(dialog.hook);
    g_dialog = outer;
    switch (answer) {
        case IDRETRY: return ErrorChoice::Retry;
        case IDIGNORE: return ErrorChoice::Default;
        default: return ErrorChoice::Quit;
    }
}

}  // namespace kit
