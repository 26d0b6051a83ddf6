#include "toolkit/platform/win32/win32_platform.h"

#include "toolkit/platform/program_name.h"

#include "toolkit/platform/win32/win32_api.h"
#include "toolkit/platform/win32/win32_colour_dialog.h"
#include "toolkit/platform/win32/win32_error_dialog.h"
#include "toolkit/platform/win32/win32_top_level_window.h"

namespace kit {

Win32Platform::Win32Platform() = default;

Win32Platform::~Win32Platform() {
    windows_.Clear([](Win32TopLevelWindow& window) { window.Destroy(); });
}

std::optional<PixelRect> Win32Platform::CreateTopLevel(Handle hWnd, const TopLevelRequest& request) {
    if (hWnd == 0 || windows_.Has(hWnd)) {
        lastError_ = "The window handle " + std::to_string(hWnd) + " cannot take a new native window.";
        return std::nullopt;
    }
    auto window = std::make_unique<Win32TopLevelWindow>(*this, hWnd);
    if (!window->Create(request, lastError_)) return std::nullopt;
    const PixelRect client = window->ClientRect();
    windows_.Add(hWnd, std::move(window));
    return client;
}

void Win32Platform::DestroyTopLevel(Handle hWnd) {
    std::unique_ptr<Win32TopLevelWindow> window = windows_.Take(hWnd);
    if (!window) return;
    window->Destroy();
    windows_.Retire(std::move(window));
}

void Win32Platform::ShowTopLevel(Handle hWnd, int showCommand) {
    if (Win32TopLevelWindow* window = WindowFor(hWnd)) window->Show(showCommand);
}

std::string Win32Platform::LastErrorText() { return lastError_; }

void Win32Platform::Present(Handle hWnd, const Surface& pixels, const PixelRect& changed) {
    if (Win32TopLevelWindow* window = WindowFor(hWnd)) window->Present(pixels, changed);
}

void Win32Platform::ProcessEvents(bool wait) {
    windows_.DeleteRetired();
    bool handled = false;
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
            handled = true;
        }
        if (handled || !wait) break;
        WaitMessage();
    }
    windows_.DeleteRetired();
}

void Win32Platform::SetCursor(CursorShape shape) {
    cursor_ = shape;
    ::SetCursor(LoadCursorW(nullptr, shape == CursorShape::Hand ? IDC_HAND : IDC_ARROW));
}

void Win32Platform::Beep() { MessageBeep(MB_OK); }

std::uint32_t Win32Platform::DoubleClickTimeMs() { return GetDoubleClickTime(); }

Colour Win32Platform::GetSystemColour(SystemColour which) {
    // A COLORREF packs red in the low byte, as the kit does.
    return static_cast<Colour>(GetSysColor(which == SystemColour::WindowText ? COLOR_WINDOWTEXT : COLOR_WINDOW));
}

std::optional<Colour> Win32Platform::ChooseColour(Handle owner, Colour initial,
                                                  const std::array<Colour, 16>& customColours) {
    const Win32TopLevelWindow* window = WindowFor(owner);
    std::optional<Colour> chosen;
    {
        BusyScope busy(*this);
        chosen = RunColourDialog(window ? window->Native() : GetActiveWindow(), initial, customColours);
    }
    ReportPointerWhereItIs();
    return chosen;
}

bool Win32Platform::CanShowDialogs() { return true; }

ErrorChoice Win32Platform::ShowErrorDialog(const ErrorDialogRequest& request) {
    ErrorChoice choice;
    {
        BusyScope busy(*this);
        choice = RunErrorDialog(request, GetActiveWindow(), [this](const std::string& path) { OpenTextFile(path); });
    }
    ReportPointerWhereItIs();
    return choice;
}

void Win32Platform::OpenTextFile(const std::string& path) {
    // Notepad, started directly: no shell reads the path.
    std::wstring command = L"notepad.exe \"" + Widen(path) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
}

Win32TopLevelWindow* Win32Platform::WindowFor(Handle hWnd) const { return windows_.Find(hWnd); }

std::uint64_t Win32Platform::EventTime(std::uint32_t messageTime) {
    if (messageTime < lastMessageTime_ && lastMessageTime_ - messageTime > 0x80000000u) ++messageTimeWraps_;
    lastMessageTime_ = messageTime;
    return (messageTimeWraps_ << 32) | messageTime;
}

// While a modal dialog ran, the pointer's moves went to it.  Windows tells
// the window now under the pointer where it is before any later input, Wine
// not always; so the window is told here, and a window no longer under the
// pointer that it has left.
void Win32Platform::ReportPointerWhereItIs() {
    PlatformSink* sink = Sink();
    POINT screen{};
    if (!sink || !GetCursorPos(&screen)) return;
    const HWND under = WindowFromPoint(screen);
    for (const auto& [hWnd, window] : windows_.All()) {
        if (!under || window->Native() != under) continue;
        POINT client = screen;
        ScreenToClient(under, &client);
        PointerEvent move;
        move.x = client.x;
        move.y = client.y;
        const auto held = [](int key) { return (GetKeyState(key) & 0x8000) != 0; };
        move.keyFlags = (held(VK_LBUTTON) ? MK_LBUTTON : 0) | (held(VK_RBUTTON) ? MK_RBUTTON : 0) |
                        (held(VK_MBUTTON) ? MK_MBUTTON : 0) | (held(VK_SHIFT) ? MK_SHIFT : 0) |
                        (held(VK_CONTROL) ? MK_CONTROL : 0);
        move.timeMs = EventTime(GetTickCount());
        sink->OnPointer(hWnd, move);
        return;
    }
    for (const auto& [hWnd, window] : windows_.All()) sink->OnPointerLeft(hWnd);
}

}  // namespace kit

std::unique_ptr<kit::Platform> CreateWin32Platform(const std::string& programName, std::string& error) {
    error.clear();
    // The kit draws in device pixels: no scaling by the system.
    SetProcessDPIAware();
    if (!kit::Win32TopLevelWindow::RegisterWindowClass(error)) {
        error = kit::MessagePrefix(programName) + error;
        return nullptr;
    }
    return std::make_unique<kit::Win32Platform>();
}
