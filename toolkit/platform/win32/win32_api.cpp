#include "toolkit/platform/win32/win32_api.h"

namespace kit {

std::wstring Widen(const std::string& text) {
    // A zero length makes MultiByteToWideChar fail, so empty text returns before it.
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int needed = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    // If measuring fails, each byte becomes one wide character, which keeps ASCII readable.
    if (needed <= 0) return std::wstring(text.begin(), text.end());
    std::wstring wide(static_cast<std::size_t>(needed), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), needed);
    return wide;
}

std::string SystemErrorText(DWORD code) {
    wchar_t* message = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
        reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    std::string text;
    if (length > 0 && message) {
        const int needed = WideCharToMultiByte(CP_UTF8, 0, message, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
        text.resize(static_cast<std::size_t>(needed > 0 ? needed : 0));
        if (needed > 0)
            WideCharToMultiByte(CP_UTF8, 0, message, static_cast<int>(length), text.data(), needed, nullptr, nullptr);
    }
    // FormatMessageW allocated this buffer, so LocalFree must release it.
    if (message) LocalFree(message);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    // A code without a message still yields text: 5 would give "system error 5".
    if (text.empty()) text = "system error " + std::to_string(code);
    return text;
}

namespace {

// Looked up at run time: older systems lack them.
template <class Function>
Function User32(const char* name) {
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    return user32 ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name))) : nullptr;
}

}  // namespace

int DpiOfWindow(HWND hwnd) {
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = User32<GetDpiForWindowFunction>("GetDpiForWindow");
    if (getDpiForWindow && hwnd) {
        if (const UINT dpi = getDpiForWindow(hwnd); dpi > 0) return static_cast<int>(dpi);
    }
    int dpi = 0;
    if (HDC screen = GetDC(nullptr)) {
        dpi = GetDeviceCaps(screen, LOGPIXELSX);
        ReleaseDC(nullptr, screen);
    }
    return dpi > 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}

void BecomeDpiAware() {
    using SetContextFunction = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
    static const auto setContext = User32<SetContextFunction>("SetProcessDpiAwarenessContext");
    // Refused when the manifest has set it: the manifest holds.
    if (setContext) {
        if (!setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) && GetLastError() != ERROR_ACCESS_DENIED)
            SetProcessDPIAware();
        return;
    }
    SetProcessDPIAware();
}

}  // namespace kit
