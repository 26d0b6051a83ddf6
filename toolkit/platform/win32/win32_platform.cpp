#include "toolkit/platform/win32/win32_platform.h"

#include "toolkit/platform/program_name.h"

#include "toolkit/platform/win32/win32_api.h"
#include "toolkit/platform/win32/win32_colour_dialog.h"
#include "toolkit/platform/win32/win32_error_dialog.h"
#include "toolkit/platform/win32/win32_top_level_window.h"

namespace kit {

Win32Platform::~Win32Platform() { DestroyAllWindows(); }

std::unique_ptr<NativeWindow> Win32Platform::MakeTopLevel(Handle hWnd, const TopLevelRequest& request,
                                                          std::string& error) {
    auto window = std::make_unique<Win32TopLevelWindow>(*this, hWnd);
    if (!window->Create(request, error)) return nullptr;
    return window;
}

void Win32Platform::ProcessNativeEvents(bool wait) {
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
}

void Win32Platform::Beep() { MessageBeep(MB_OK); }

std::uint32_t Win32Platform::DoubleClickTimeMs() { return GetDoubleClickTime(); }

Colour Win32Platform::GetSystemColour(SystemColour which) {
    // A COLORREF packs red in the low byte, as the kit does.
    return static_cast<Colour>(GetSysColor(which == SystemColour::WindowText ? COLOR_WINDOWTEXT : COLOR_WINDOW));
}

std::optional<Colour> Win32Platform::OpenColourDialog(NativeWindow* owner, Colour initial,
                                                      const std::array<Colour, 16>& customColours) {
    const auto* window = static_cast<const Win32TopLevelWindow*>(owner);
    return RunColourDialog(window ? window->Native() : GetActiveWindow(), initial, customColours);
}

ErrorChoice Win32Platform::OpenErrorDialog(const ErrorDialogRequest& request) {
    return RunErrorDialog(request, GetActiveWindow(), [this](const std::string& path) { OpenTextFile(path); });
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

Win32TopLevelWindow* Win32Platform::WindowFor(Handle hWnd) const {
    return static_cast<Win32TopLevelWindow*>(FindWindow(hWnd));
}

std::uint64_t Win32Platform::EventTime(std::uint32_t messageTime) {
    if (messageTime < lastMessageTime_ && lastMessageTime_ - messageTime > 0x80000000u) ++messageTimeWraps_;
    lastMessageTime_ = messageTime;
    return (messageTimeWraps_ << 32) | messageTime;
}

std::optional<BackendCore::PointerState> Win32Platform::PointerNow() {
    POINT screen{};
    if (!GetCursorPos(&screen)) return std::nullopt;
    const auto held = [](int key) { return (GetKeyState(key) & 0x8000) != 0; };
    const std::int64_t keyFlags = (held(VK_LBUTTON) ? MK_LBUTTON : 0) | (held(VK_RBUTTON) ? MK_RBUTTON : 0) |
                                  (held(VK_MBUTTON) ? MK_MBUTTON : 0) | (held(VK_SHIFT) ? MK_SHIFT : 0) |
                                  (held(VK_CONTROL) ? MK_CONTROL : 0);
    return PointerState{{screen.x, screen.y}, keyFlags, EventTime(GetTickCount())};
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
