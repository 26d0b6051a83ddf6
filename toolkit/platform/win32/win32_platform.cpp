#include "toolkit/platform/win32/win32_platform.h"

#include <deque>
#include <functional>

#include "toolkit/platform/native/backend_core.h"
#include "toolkit/platform/program_name.h"

#include "toolkit/platform/win32/win32_api.h"
#include "toolkit/platform/win32/win32_colour_dialog.h"
#include "toolkit/platform/win32/win32_error_dialog.h"
#include "toolkit/platform/win32/win32_message_clock.h"
#include "toolkit/platform/win32/win32_top_level_window.h"

namespace kit {
namespace {

// Calls posted to the host's message loop: a message-only window whose
// WM_APP runs the next one.
class HostLoopCalls {
public:
    bool Open(std::string& error) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = kClass;
        // The class is never unregistered here, so a second Open in the same process finds it
        // there and goes on.
        if (!RegisterClassExW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
            error = "the kit's message window class could not be registered: " + SystemErrorText(GetLastError());
            return false;
        }
        window_ = CreateWindowExW(0, kClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
        if (!window_) {
            error = "the kit's message window could not be made: " + SystemErrorText(GetLastError());
            return false;
        }
        // Messages sent during creation come before this pointer is set; Proc sees null and leaves
        // them to DefWindowProcW.
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        return true;
    }
    ~HostLoopCalls() {
        if (window_) DestroyWindow(window_);
    }
    // The call is queued before its message is posted, one WM_APP for each call, so calls run in
    // the order they were posted.
    void Post(std::function<void()> call) {
        calls_.push_back(std::move(call));
        PostMessageW(window_, WM_APP, 0, 0);
    }

private:
    static constexpr wchar_t kClass[] = L"RampletHostLoop";
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<HostLoopCalls*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (message != WM_APP || !self || self->calls_.empty()) return DefWindowProcW(hwnd, message, wParam, lParam);
        // Taken off the queue before it runs: the call may itself Post, or pump messages and
        // re-enter Proc, without being run twice.
        const std::function<void()> call = std::move(self->calls_.front());
        self->calls_.pop_front();
        call();
        return 0;
    }

    HWND window_ = nullptr;
    std::deque<std::function<void()>> calls_;
};

class Win32Platform : public BackendCore {
public:
    Win32Platform() = default;
    // The backend of a program whose own message loop runs the kit.
    explicit Win32Platform(std::unique_ptr<HostLoopCalls> hostLoop) : hostLoop_(std::move(hostLoop)) {
        RunUnderHostLoop();
    }
    // The windows hold a reference to clock_, so they must go here, before the members are
    // destroyed.
    ~Win32Platform() override { DestroyAllWindows(); }
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

    void Beep() override { MessageBeep(MB_OK); }
    std::uint32_t DoubleClickTimeMs() override { return GetDoubleClickTime(); }

    Colour GetSystemColour(SystemColour which) override {
        // A COLORREF packs red in the low byte, as the kit does.
        return static_cast<Colour>(GetSysColor(which == SystemColour::WindowText ? COLOR_WINDOWTEXT : COLOR_WINDOW));
    }

    bool CanShowDialogs() override { return true; }

    void OpenTextFile(const std::string& path) override {
        // Notepad, started directly: no shell reads the path.
        std::wstring command = L"notepad.exe \"" + Widen(path) + L"\"";
        // With no application name given, CreateProcessW takes the program from the command line,
        // which it may modify; hence the writable string.
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                           &process)) {
            // Closing the handles does not end Notepad; it only gives up this process's hold on
            // it.
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
        }
    }

private:
    std::unique_ptr<NativeWindow> MakeTopLevel(Handle hWnd, const TopLevelRequest& request,
                                               std::string& error) override {
        auto window = std::make_unique<Win32TopLevelWindow>(*this, clock_, hWnd);
        if (!window->Create(request, error)) return nullptr;
        return window;
    }

    // Empties the queue, then returns if anything was dispatched or the caller won't wait.
    // WaitMessage can wake with nothing for PeekMessageW to return, so a waiting call loops until
    // it has dispatched at least one message.
    void ProcessNativeEvents(bool wait) override {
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

    std::optional<Colour> OpenColourDialog(NativeWindow* owner, Colour initial,
                                           const std::array<Colour, 16>& customColours) override {
        // The cast holds because MakeTopLevel makes only this type. Without an owner, the thread's
        // active window stands in.
        const auto* window = static_cast<const Win32TopLevelWindow*>(owner);
        return RunColourDialog(window ? window->Native() : GetActiveWindow(), initial, customColours);
    }

    void CloseModalDialog() override { CloseColourDialog(); }

    ErrorChoice OpenErrorDialog(const ErrorDialogRequest& request) override {
        return RunErrorDialog(request, GetActiveWindow(), [this](const std::string& path) { OpenTextFile(path); });
    }

    std::optional<PointerState> PointerNow() override {
        POINT screen{};
        if (!GetCursorPos(&screen)) return std::nullopt;
        const auto held = [](int key) { return (GetKeyState(key) & 0x8000) != 0; };
        // Builds the same MK_ bits that mouse messages carry in wParam: left button and Shift held
        // give 1 | 4 = 5.
        const std::int64_t keyFlags = (held(VK_LBUTTON) ? MK_LBUTTON : 0) | (held(VK_RBUTTON) ? MK_RBUTTON : 0) |
                                      (held(VK_MBUTTON) ? MK_MBUTTON : 0) | (held(VK_SHIFT) ? MK_SHIFT : 0) |
                                      (held(VK_CONTROL) ? MK_CONTROL : 0);
        // GetTickCount and GetMessageTime both count milliseconds since start-up, so they can
        // share the clock. A reading of 0x10 after 0xFFFFFFF0 counts as a wrap and gives
        // 0x100000010.
        return PointerState{{screen.x, screen.y}, keyFlags, clock_.Monotonic(GetTickCount())};
    }

    void PostToHostLoop(std::function<void()> call) override {
        // Without a host loop the call is dropped, not run.
        if (hostLoop_) hostLoop_->Post(std::move(call));
    }

    Win32MessageClock clock_;
    std::unique_ptr<HostLoopCalls> hostLoop_;
};

}  // namespace
}  // namespace kit

std::unique_ptr<kit::Platform> CreateWin32Platform(const std::string& programName, std::string& error) {
    error.clear();
    // The kit draws in device pixels at each window's DPI: no scaling by
    // the system.
    kit::BecomeDpiAware();
    if (!kit::Win32TopLevelWindow::RegisterWindowClass(error)) {
        error = kit::MessagePrefix(programName) + error;
        return nullptr;
    }
    return std::make_unique<kit::Win32Platform>();
}

std::unique_ptr<kit::Platform> CreateWin32HostPlatform(std::string& error) {
    error.clear();
    // The host's DPI awareness is the host's own.
    if (!kit::Win32TopLevelWindow::RegisterWindowClass(error)) return nullptr;
    // Held by pointer because the window stores the object's address, which must stay the same
    // when ownership moves to the backend.
    auto hostLoop = std::make_unique<kit::HostLoopCalls>();
    if (!hostLoop->Open(error)) return nullptr;
    return std::make_unique<kit::Win32Platform>(std::move(hostLoop));
}
