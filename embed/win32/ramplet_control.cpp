// The kit's headers before windows.h: it defines macros of the kit's names.
#include "embed/hosted_editor.h"
#include "embed/win32/ramplet_accessible.h"
#include "toolkit/platform/win32/win32_api.h"
#include "toolkit/runtime/error_handler.h"

#include <ramplet/ramplet_control.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Where the control keeps its state: its own extra bytes, since
// GWLP_USERDATA belongs to the program.
constexpr int kControlSlot = 0;

bool IsDialog(HWND window) {
    wchar_t name[8] = {};
    return GetClassNameW(window, name, 8) == 6 && std::wstring(name) == L"#32770";
}

// What the parent paints its client with: its class's brush, a system
// colour or a solid brush; a dialog's face, or else the window colour,
// when it has none.
COLORREF ParentBackground(HWND parent) {
    const auto brush = static_cast<ULONG_PTR>(GetClassLongPtrW(parent, GCLP_HBRBACKGROUND));
    if (brush == 0) return GetSysColor(IsDialog(parent) ? COLOR_BTNFACE : COLOR_WINDOW);
    if (brush <= COLOR_MENUBAR + 1) return GetSysColor(static_cast<int>(brush - 1));
    LOGBRUSH solid{};
    if (GetObjectW(reinterpret_cast<HBRUSH>(brush), sizeof solid, &solid) == sizeof solid && solid.lbStyle == BS_SOLID)
        return solid.lbColor;
    return GetSysColor(COLOR_WINDOW);
}

using kit::Widen;

class Control {
public:
    explicit Control(HWND hwnd) : hwnd_(hwnd) {}
    ~Control() {
        // A client may hold the object longer: from now on it answers as gone.
        if (accessible_) {
            accessible_->Disconnect();
            accessible_->Release();
        }
    }
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // What WM_GETOBJECT answers for the client.
    LRESULT Accessible(WPARAM wParam) {
        if (!accessible_) accessible_ = new embed::RampletAccessible(hwnd_, *editor_);
        return accessible_->Answer(wParam);
    }

    bool Open() {
        std::string error;
        editor_ = embed::HostedEditor::Create(reinterpret_cast<std::uintptr_t>(hwnd_),
                                              ParentBackground(GetParent(hwnd_)), error);
        if (!editor_) return false;
        markers_ = editor_->Markers();
        editor_->onChanged = [this] {
            embed::RampletAccessible::StopsChanged(hwnd_, *editor_, markers_);
            markers_ = editor_->Markers();
            Notify(RPN_CHANGED);
        };
        editor_->onCurrentChanged = [this] { embed::RampletAccessible::CurrentChanged(hwnd_, *editor_); };
        editor_->onEditFinished = [this] { Notify(RPN_EDITFINISHED); };
        editor_->onError = [this](const std::string& text) { TellError(text); };
        Enable(IsWindowEnabled(hwnd_) != FALSE);
        return true;
    }

    // Disabled: grey lines, and the pointer goes nowhere.
    void Enable(bool enabled) const {
        if (HWND inside = GetWindow(hwnd_, GW_CHILD)) EnableWindow(inside, enabled ? TRUE : FALSE);
        editor_->SetDisabled(enabled ? std::nullopt : std::optional<kit::Colour>(GetSysColor(COLOR_GRAYTEXT)));
    }

    // An error in the control's own handling of a message, told as one in
    // the editor's.
    void TellError(std::exception_ptr error) const {
        std::string text;
        try {
            text = kit::ErrorHandler::ErrorText(error);
        } catch (...) {
        }
        TellError(text);
    }

    LRESULT StopCount() const { return static_cast<LRESULT>(editor_->Stops().size()); }

    LRESULT GetStops(WPARAM capacity, RAMPLETSTOP* out) const {
        const std::vector<RampletStop> stops = editor_->Stops();
        if (!out || capacity < stops.size()) return 0;
        for (std::size_t k = 0; k < stops.size(); ++k) out[k] = {stops[k].share, stops[k].start, stops[k].end};
        return static_cast<LRESULT>(stops.size());
    }

    LRESULT SetStops(WPARAM count, const RAMPLETSTOP* in) {
        if (!in && count != 0) return FALSE;
        std::vector<RampletStop> stops;
        stops.reserve(count);
        for (std::size_t k = 0; k < count; ++k) stops.push_back({in[k].share, in[k].start, in[k].end});
        return editor_->SetStops(stops) ? TRUE : FALSE;
    }

    // Focus as a common control takes it: by Tab in a dialog, or by a press
    // (the editor's window gives it to the control).  Which it was the
    // keyboard's state tells, as Win32 sends no cause.
    void FocusIn() const {
        using Cause = embed::HostedEditor::FocusCause;
        Cause cause = Cause::Other;
        if (GetKeyState(VK_TAB) < 0) {
            cause = GetKeyState(VK_SHIFT) < 0 ? Cause::Backward : Cause::Forward;
        } else if (GetKeyState(VK_LBUTTON) < 0 || GetKeyState(VK_RBUTTON) < 0) {
            cause = Cause::Pointer;
        }
        editor_->FocusIn(cause);
    }
    void FocusOut() const { editor_->FocusOut(); }

    // The arrows always; Tab while a marker is left that way; Enter, and
    // Escape during a drag, before the dialog takes them for its buttons.
    LRESULT DialogCode(const MSG* message) const {
        const bool shift = GetKeyState(VK_SHIFT) < 0;
        LRESULT code = DLGC_WANTARROWS;
        if (editor_->WantsKey(VK_TAB, shift)) code |= DLGC_WANTTAB;
        if (message && message->message == WM_KEYDOWN && (message->wParam == VK_RETURN || message->wParam == VK_ESCAPE) &&
            editor_->WantsKey(static_cast<int>(message->wParam), shift))
            code |= DLGC_WANTMESSAGE;
        return code;
    }
    bool Key(WPARAM key) const { return editor_->Key(static_cast<int>(key), GetKeyState(VK_SHIFT) < 0); }

    // The editor's window fills the control.
    void Fill(int width, int height) const {
        if (HWND inside = GetWindow(hwnd_, GW_CHILD)) MoveWindow(inside, 0, 0, width, height, TRUE);
    }

private:
    NMHDR Header(UINT code) const {
        NMHDR header{};
        header.hwndFrom = hwnd_;
        header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(hwnd_));
        header.code = code;
        return header;
    }
    void Notify(UINT code) const {
        NMHDR header = Header(code);
        SendMessageW(GetParent(hwnd_), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
    }
    // Told even when its text cannot be made (memory ran out): then empty.
    void TellError(const std::string& text) const {
        std::wstring message;
        try {
            message = Widen(text);
        } catch (...) {
        }
        NMRAMPLETERROR error{Header(RPN_ERROR), message.c_str()};
        SendMessageW(GetParent(hwnd_), WM_NOTIFY, error.hdr.idFrom, reinterpret_cast<LPARAM>(&error));
    }

    HWND hwnd_;
    std::unique_ptr<embed::HostedEditor> editor_;
    embed::RampletAccessible* accessible_ = nullptr;  // made when first asked for
    int markers_ = 0;  // as the last change left them
};

LRESULT HandleMessage(Control* control, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: {
            auto made = std::make_unique<Control>(hwnd);
            if (!made->Open()) return -1;  // CreateWindowExW then returns NULL
            SetWindowLongPtrW(hwnd, kControlSlot, reinterpret_cast<LONG_PTR>(made.release()));
            return 0;
        }
        case WM_DESTROY:
            // The editor's window goes first, while the control still stands.
            SetWindowLongPtrW(hwnd, kControlSlot, 0);
            delete control;
            return 0;
        case WM_ENABLE:
            if (control) control->Enable(wParam != FALSE);
            return 0;
        case WM_SIZE:
            if (control) control->Fill(LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the editor's window covers the control
        case WM_GETDLGCODE:
            return control ? control->DialogCode(reinterpret_cast<const MSG*>(lParam)) : 0;
        case WM_SETFOCUS:
            if (control) control->FocusIn();
            return 0;
        case WM_KILLFOCUS:
            if (control) control->FocusOut();
            return 0;
        case WM_GETOBJECT:
            if (control && static_cast<LONG>(lParam) == static_cast<LONG>(OBJID_CLIENT)) return control->Accessible(wParam);
            return DefWindowProcW(hwnd, message, wParam, lParam);
        case WM_KEYDOWN:
            if (control && control->Key(wParam)) return 0;
            return DefWindowProcW(hwnd, message, wParam, lParam);
        case RPM_GETSTOPCOUNT:
            return control ? control->StopCount() : 0;
        case RPM_GETSTOPS:
            return control ? control->GetStops(wParam, reinterpret_cast<RAMPLETSTOP*>(lParam)) : 0;
        case RPM_SETSTOPS:
            return control ? control->SetStops(wParam, reinterpret_cast<const RAMPLETSTOP*>(lParam)) : FALSE;
        default:
            return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

// No exception may leave a window procedure: the system's frames lie
// between it and whoever sent the message.  The message fails instead
// (0, FALSE; a creation fails) and the parent is told.
LRESULT CALLBACK ControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* control = reinterpret_cast<Control*>(GetWindowLongPtrW(hwnd, kControlSlot));
    try {
        return HandleMessage(control, hwnd, message, wParam, lParam);
    } catch (...) {
        if (control) control->TellError(std::current_exception());
        return message == WM_CREATE ? -1 : 0;
    }
}

}  // namespace

extern "C" BOOL WINAPI Ramplet_Register(HINSTANCE instance) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    // Global: a dialog template of any module of the program may name it.
    wc.style = CS_GLOBALCLASS;
    wc.cbWndExtra = sizeof(Control*);
    wc.lpfnWndProc = ControlProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    wc.lpszClassName = RAMPLET_CLASS;
    if (RegisterClassExW(&wc)) return TRUE;
    return GetLastError() == ERROR_CLASS_ALREADY_EXISTS ? TRUE : FALSE;
}
