// The message queue and its dispatch.  Posted messages come first; paint
// requests are not queued but served, one per window, once the queue is
// empty, which coalesces any number of invalidations into one WM_PAINT.
#include "toolkit/base/winconst.h"
#include "toolkit/gdi/api.h"
#include "toolkit/runtime/call_stack.h"
#include "toolkit/runtime/error_handler.h"
#include "toolkit/windowing/window_system.h"

namespace kit {

namespace {

// Null for a message not listed, which tells FrameName to print the number instead.
const char* MessageName(std::uint32_t message) {
    switch (message) {
        case WM_CREATE: return "WM_CREATE";
        case WM_DESTROY: return "WM_DESTROY";
        case WM_SIZE: return "WM_SIZE";
        case WM_PAINT: return "WM_PAINT";
        case WM_CLOSE: return "WM_CLOSE";
        case WM_ERASEBKGND: return "WM_ERASEBKGND";
        case WM_NCDESTROY: return "WM_NCDESTROY";
        case WM_SYSCOMMAND: return "WM_SYSCOMMAND";
        case WM_MOUSEMOVE: return "WM_MOUSEMOVE";
        case WM_LBUTTONDOWN: return "WM_LBUTTONDOWN";
        case WM_LBUTTONUP: return "WM_LBUTTONUP";
        case WM_LBUTTONDBLCLK: return "WM_LBUTTONDBLCLK";
        case WM_RBUTTONDOWN: return "WM_RBUTTONDOWN";
        case WM_RBUTTONUP: return "WM_RBUTTONUP";
        case WM_MOUSELEAVE: return "WM_MOUSELEAVE";
        default: return nullptr;
    }
}

}  // namespace

// By the window's handle: a handler's window, and its object with it, may
// be destroyed while the handler waits in a dialog's loop.
std::string WindowSystem::FrameName(std::uint64_t hWnd, std::uint32_t message) {
    const Window* w = TheWindowSystem().Find(static_cast<Handle>(hWnd));
    std::string name = !w           ? std::string("(destroyed window)")
                       : w->handler ? w->handler->HandlerName()
                                    : std::string("(no object)");
    // A handler named "Editor" that is sent WM_SIZE gives "Editor:HandleEvent(WM_SIZE)"; an
    // unlisted message 1024 gives "Editor:HandleEvent(1024)".
    name += ":HandleEvent(";
    const char* known = MessageName(message);
    name += known ? known : std::to_string(message);
    name += ")";
    return name;
}

// The handler has the first say, and DefWindowProc answers when there is no handler or it returns
// no result. The handler may destroy its own window, so w must not be touched after HandleEvent;
// from there on the code goes by msg.hWnd.
std::int64_t WindowSystem::CallHandler(Window& w, const Msg& msg) {
    if (!w.handler) return DefWindowProc(msg.hWnd, msg.message, msg.wParam, msg.lParam);
    // Declared outside the try block, so the frame is still on the stack when the catch block has
    // the report composed.
    CallStack::Frame frame(FrameName, msg.hWnd, msg.message);
    // The window whose handler runs is the one a dialog it opens belongs to.
    struct Handling {
        std::vector<Handle>& stack;
        Handling(std::vector<Handle>& s, Handle hWnd) : stack(s) { stack.push_back(hWnd); }
        ~Handling() { stack.pop_back(); }
        Handling(const Handling&) = delete;
        Handling& operator=(const Handling&) = delete;
    } handling(handling_, msg.hWnd);
    Result result;
    try {
        result = w.handler->HandleEvent(msg.message, msg.wParam, msg.lParam);
    } catch (...) {
        // Retry and Default both carry on as if the handler had answered 0.
        if (!ReportToHost(msg.hWnd, std::current_exception())) ErrorHandler::Report(std::current_exception());
        return 0;
    }
    if (result) return *result;
    // A window destroyed by its handler gets no default handling.
    if (!IsWindow(msg.hWnd)) return 0;
    return DefWindowProc(msg.hWnd, msg.message, msg.wParam, msg.lParam);
}

// Does nothing for a child window or an unknown handle. Setting an empty function hands errors
// back to ErrorHandler, as ReportToHost then returns false.
void WindowSystem::SetHostErrorReport(Handle topLevel, std::function<void(const std::string& text)> report) {
    if (Window* w = Find(topLevel); w && !w->parent) w->hostErrorReport = std::move(report);
}

bool WindowSystem::ReportToHost(Handle hWnd, std::exception_ptr error) {
    const Window* top = Find(TopLevelOf(hWnd));
    if (!top || !top->hostErrorReport) return false;
    // A copy: the host may destroy the window as it hears of the error.
    const std::function<void(const std::string&)> report = top->hostErrorReport;
    report(ErrorHandler::ErrorText(error));
    return true;
}

// Runs the handler at once, past the queue. NONE means that no such window exists, which a caller
// can tell from a handler's answer of 0.
Result WindowSystem::SendMessage(Handle hWnd, std::uint32_t message, std::int64_t wParam, std::int64_t lParam) {
    Window* w = Find(hWnd);
    if (!w) return NONE;
    return CallHandler(*w, Msg{hWnd, message, wParam, lParam});
}

bool WindowSystem::PostMessage(Handle hWnd, std::uint32_t message, std::int64_t wParam, std::int64_t lParam) {
    // Handle 0 is let through as a message for no window in particular; any other handle must
    // exist at the time of posting.
    if (hWnd != 0 && !Find(hWnd)) return false;
    queue_.push_back(Msg{hWnd, message, wParam, lParam});
    platform_->RequestPump();
    return true;
}

// A flag and not a queue entry: the quit comes out after all posted messages, even those posted
// later but before it is taken. A second call replaces the exit code.
void WindowSystem::PostQuitMessage(int exitCode) {
    quitPosted_ = true;
    quitCode_ = exitCode;
}

bool WindowSystem::PeekMessage(Msg& msg, bool remove) {
    if (!queue_.empty()) {
        msg = queue_.front();
        if (remove) queue_.pop_front();
        return true;
    }
    if (quitPosted_) {
        msg = Msg{0, WM_QUIT, quitCode_, 0};
        if (remove) quitPosted_ = false;
        return true;
    }
    // The remove flag plays no part here. The request is derived from the window's update region,
    // so the same window comes up again until BeginPaint or DispatchMessage clears that region.
    if (const Handle h = NextWindowToPaint()) {
        msg = Msg{h, WM_PAINT, 0, 0};
        return true;
    }
    return false;
}

bool WindowSystem::GetMessage(Msg& msg) {
    platform_->ProcessEvents(false);
    while (!PeekMessage(msg, true)) platform_->ProcessEvents(true);
    return msg.message != WM_QUIT;
}

std::int64_t WindowSystem::DispatchMessage(const Msg& msg) {
    Window* w = Find(msg.hWnd);
    if (!w) return 0;
    // Compared with the count after the handler: 4 before and 4 after means no paint was begun, so
    // the region is cleared by hand. The window is looked up again for this, since the handler may
    // have destroyed it.
    const unsigned paintsBefore = w->paintsBegun;
    const std::int64_t result = CallHandler(*w, msg);
    // A paint handler that never began a paint would be asked again forever.
    if (msg.message == WM_PAINT) {
        Window* after = Find(msg.hWnd);
        if (after && after->paintsBegun == paintsBefore) {
            after->update.Clear();
            after->erase = false;
        }
    }
    return result;
}

void WindowSystem::PumpMessages() {
    Msg msg;
    while (PeekMessage(msg, true)) {
        if (msg.message == WM_QUIT) {
            // Leave the quit for the outer loop.
            PostQuitMessage(static_cast<int>(msg.wParam));
            // Going round again would take the same quit forever.
            return;
        }
        FromPlatform(msg.hWnd, [&] { DispatchMessage(msg); });
    }
}

std::int64_t WindowSystem::DefWindowProc(Handle hWnd, std::uint32_t message, std::int64_t wParam,
                                         std::int64_t lParam) {
    (void)lParam;
    Window* w = Find(hWnd);
    if (!w) return 0;
    switch (message) {
        case WM_ERASEBKGND: {
            // Without a brush nothing is filled, and the 0 says that the background was not
            // erased.
            if (!w->cls->brush) return 0;
            const PixelRect client = GetClientRect(hWnd);
            FillRect(static_cast<Handle>(wParam), Rect{0, 0, double(client.bottom), double(client.right)},
                     w->cls->brush);
            return 1;
        }
        case WM_PAINT: {
            // Nothing is drawn here beyond the background, but the pair is needed: BeginPaint
            // clears the update region and sends WM_ERASEBKGND if an erase is due, and EndPaint
            // releases the DC.
            const PaintResult paint = BeginPaint(hWnd);
            EndPaint(hWnd, paint.hDC);
            return 0;
        }
        case WM_SYSCOMMAND:
            // Win32 keeps the low four bits of the command for its own use, so they are masked
            // off: 0xF063 compares as 0xF060.
            if ((wParam & 0xFFF0) == SC_CLOSE) SendMessage(hWnd, WM_CLOSE, 0, 0);
            return 0;
        case WM_CLOSE:
            // A handler that answers WM_CLOSE itself never gets here, which is how it keeps its
            // window open.
            DestroyWindow(hWnd);
            return 0;
        default:
            return 0;
    }
}

}  // namespace kit

namespace kit {

// Paints now instead of waiting for the queue to empty. Going through DispatchMessage and not
// SendMessage keeps its check for handlers that begin no paint.
void WindowSystem::UpdateWindow(Handle hWnd) {
    const Window* w = Find(hWnd);
    if (!w || w->update.Empty() || !IsVisible(hWnd)) return;
    DispatchMessage(Msg{hWnd, WM_PAINT, 0, 0});
}

}  // namespace kit
