/*
 * Converts text between UTF-8 and UTF-16 by measuring with one call and filling with a second, and
 * returns plainer text instead of reporting a failure.
 */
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

}  // namespace kit
