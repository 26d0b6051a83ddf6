#include "toolkit/platform/win32/win32_top_level_window.h"

#include <initializer_list>

#include "toolkit/base/dpi.h"

namespace kit {
namespace {

constexpr wchar_t kWindowClass[] = L"RampletTopLevel";

DWORD StyleFor(const TopLevelRequest& request) {
    // Win32 gives every overlapped window a caption, so one without is a popup.
    if (!request.hasCaption) return WS_POPUP | (request.sizable ? WS_THICKFRAME : 0);
    DWORD style = WS_OVERLAPPED | WS_CAPTION;
    if (request.sizable) style |= WS_THICKFRAME;
    // As the boxes sit in a caption with a system menu.
    if (request.sysMenu) {
        style |= WS_SYSMENU;
        if (request.minimizeBox) style |= WS_MINIMIZEBOX;
        if (request.maximizeBox) style |= WS_MAXIMIZEBOX;
    }
    return style;
}

// Client coordinates are signed: left of or above the window is negative.
int SignedLow(LPARAM value) { return static_cast<short>(LOWORD(value)); }
int SignedHigh(LPARAM value) { return static_cast<short>(HIWORD(value)); }

const wchar_t* CursorName(CursorShape shape) { return shape == CursorShape::Hand ? IDC_HAND : IDC_ARROW; }

}  // namespace

bool Win32TopLevelWindow::RegisterWindowClass(std::string& error) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    // No CS_DBLCLKS: the kit finds double clicks itself, so a second press
    // must come as a press.  No background brush: the kit paints every pixel.
    wc.style = 0;
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = nullptr;  // set on every WM_SETCURSOR from the kit's choice
    wc.hbrBackground = nullptr;
    wc.lpszClassName = kWindowClass;
    if (RegisterClassExW(&wc) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS) return true;
    error = "the window class could not be registered: " + SystemErrorText(GetLastError());
    return false;
}

Win32TopLevelWindow::Win32TopLevelWindow(BackendCore& backend, Win32MessageClock& clock, Handle hWnd)
    : NativeWindow(backend, hWnd), backend_(backend), clock_(clock) {}

Win32TopLevelWindow::~Win32TopLevelWindow() { Destroy(); }

bool Win32TopLevelWindow::Create(const TopLevelRequest& request, std::string& error) {
    BackendCore::BusyScope busy(backend_);
    hosted_ = request.nativeHost != 0;
    if (hosted_) {
        // A child filling the host's window; the host keeps it filled.
        const auto host = reinterpret_cast<HWND>(request.nativeHost);
        RECT area{};
        if (!GetClientRect(host, &area)) {
            error = SystemErrorText(GetLastError());
            return false;
        }
        hwnd_ = CreateWindowExW(0, kWindowClass, L"", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, area.right, area.bottom, host,
                                nullptr, GetModuleHandleW(nullptr), this);
    } else {
        hwnd_ = CreateWindowExW(0, kWindowClass, Widen(request.caption).c_str(), StyleFor(request), request.x,
                                request.y, request.outerWidth, request.outerHeight, nullptr, nullptr,
                                GetModuleHandleW(nullptr), this);
    }
    if (!hwnd_) {
        error = SystemErrorText(GetLastError());
        return false;
    }
    // The position and size asked for are at 96 dpi; on a screen of another
    // scale the window takes them scaled, as a DPI-aware program scales its
    // own.  A hosted window fills its host, whatever the host's scale.
    dpi_ = DpiOfWindow(hwnd_);
    if (!hosted_ && dpi_ != kDefaultDpi) {
        const auto S = [this](int v) { return ToDevice(v, dpi_); };
        SetWindowPos(hwnd_, nullptr, S(request.x), S(request.y), S(request.outerWidth), S(request.outerHeight),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    const PixelRect client = ClientRect();
    reportedWidth_ = client.Width();
    reportedHeight_ = client.Height();
    return true;
}

PixelRect Win32TopLevelWindow::DeviceClientRect() const {
    RECT r{};
    if (hwnd_) GetClientRect(hwnd_, &r);
    return {0, 0, r.right - r.left, r.bottom - r.top};
}

PixelRect Win32TopLevelWindow::ClientRect() const {
    const PixelRect device = DeviceClientRect();
    return {0, 0, kit::ToClient(device.right, dpi_), kit::ToClient(device.bottom, dpi_)};
}

int Win32TopLevelWindow::ToClient(int device) const {
    return ClientPixelOf(device, dpi_);
}

void Win32TopLevelWindow::FollowDpi(int dpi) {
    if (dpi <= 0 || dpi == dpi_) return;
    dpi_ = dpi;
    if (PlatformSink* sink = LiveSink()) sink->OnScaleChanged(KitHandle(), dpi);
}

void Win32TopLevelWindow::ShowPresented(const PresentedPixels::Update& taken) {
    if (taken.area.Empty() || !hwnd_) return;
    if (HDC dc = GetDC(hwnd_)) {
        CopyToScreen(dc, taken.area);
        ReleaseDC(hwnd_, dc);
    }
}

void Win32TopLevelWindow::CopyToScreen(HDC dc, const PixelRect& area) const {
    const PresentedPixels& presented = Presented();
    const PixelRect band = area.Intersect(presented.Bounds());
    if (band.Empty()) return;
    // The rows of the band as a DIB of their own, so that no source row
    // needs counting from the bottom.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = presented.Width();
    info.bmiHeader.biHeight = -band.Height();  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, band.left, band.top, static_cast<DWORD>(band.Width()), static_cast<DWORD>(band.Height()),
                      band.left, 0, 0, static_cast<UINT>(band.Height()), presented.Row(band.top), &info,
                      DIB_RGB_COLORS);
}

void Win32TopLevelWindow::Show(int showCommand) {
    if (hwnd_) ShowWindow(hwnd_, showCommand);
}

void Win32TopLevelWindow::ShowCursorShape(CursorShape shape) { ::SetCursor(LoadCursorW(nullptr, CursorName(shape))); }

std::optional<Point> Win32TopLevelWindow::ClientPointAt(Point screen) const {
    POINT point{screen.x, screen.y};
    if (!hwnd_ || WindowFromPoint(point) != hwnd_) return std::nullopt;
    ScreenToClient(hwnd_, &point);
    return Point{ToClient(point.x), ToClient(point.y)};
}

void Win32TopLevelWindow::Destroy() {
    if (!hwnd_) return;
    const HWND hwnd = hwnd_;
    DestroyWindow(hwnd);  // WM_NCDESTROY forgets hwnd_
    hwnd_ = nullptr;
}

LRESULT CALLBACK Win32TopLevelWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Win32TopLevelWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Win32TopLevelWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    BackendCore::BusyScope busy(self->backend_);
    return self->HandleMessage(message, wParam, lParam);
}

LRESULT Win32TopLevelWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;  // the kit paints every pixel
        case WM_PAINT:
            Paint();
            return 0;
        case WM_SIZE:
            if (wParam == SIZE_MINIMIZED) {
                exposed_ = false;
                return 0;
            }
            ReportClientSize(LOWORD(lParam), HIWORD(lParam));
            return 0;
        // Moved to a monitor of another scale: the kit paints at the new
        // one, and the window takes the size Windows suggests for it.
        case WM_DPICHANGED: {
            FollowDpi(LOWORD(wParam));
            const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
            if (suggested && !hosted_)
                SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                             suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_DPICHANGED_AFTERPARENT:  // a hosted window: its host moved
            FollowDpi(DpiOfWindow(hwnd_));
            return 0;
        case WM_SHOWWINDOW:
            if (!wParam) exposed_ = false;
            break;
        case WM_ENTERSIZEMOVE:
            inSizeMove_ = true;
            break;
        case WM_EXITSIZEMOVE:
            inSizeMove_ = false;
            break;
        case WM_SETCURSOR:
            if (LOWORD(lParam) == HTCLIENT) {
                ShowCursorShape(backend_.Cursor());
                return TRUE;
            }
            break;
        case WM_MOUSEMOVE:
            if (!trackingLeave_) {
                TRACKMOUSEEVENT track{};
                track.cbSize = sizeof track;
                track.dwFlags = TME_LEAVE;
                track.hwndTrack = hwnd_;
                trackingLeave_ = ::TrackMouseEvent(&track) != FALSE;
            }
            ForwardPointer(PointerAction::Move, PointerButton::None, wParam, lParam);
            return 0;
        case WM_MOUSELEAVE:
            trackingLeave_ = false;
            if (PlatformSink* sink = LiveSink()) sink->OnPointerLeft(KitHandle());
            return 0;
        // A double click comes as a second press: the kit decides.  Inside
        // a host, a press gives keyboard focus to the host's control first,
        // as a press on a common control does.
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            FocusHost();
            ForwardPointer(PointerAction::Press, PointerButton::Left, wParam, lParam);
            return 0;
        case WM_LBUTTONUP:
            ForwardPointer(PointerAction::Release, PointerButton::Left, wParam, lParam);
            return 0;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
            FocusHost();
            ForwardPointer(PointerAction::Press, PointerButton::Right, wParam, lParam);
            return 0;
        case WM_RBUTTONUP:
            ForwardPointer(PointerAction::Release, PointerButton::Right, wParam, lParam);
            return 0;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK:
            ForwardPointer(PointerAction::Press, PointerButton::Middle, wParam, lParam);
            return 0;
        case WM_MBUTTONUP:
            ForwardPointer(PointerAction::Release, PointerButton::Middle, wParam, lParam);
            return 0;
        // The close box, the system menu's Close and Alt+F4 come as SC_CLOSE.
        case WM_SYSCOMMAND:
            if ((wParam & 0xFFF0) != SC_CLOSE) break;
            [[fallthrough]];
        case WM_CLOSE:
            // The kit decides; when it agrees it destroys the window itself.
            if (PlatformSink* sink = LiveSink()) sink->OnCloseRequested(KitHandle());
            return 0;
        // A modal loop on this window's thread, a dialog's or a menu's, has
        // nothing to do: the kit's windows still get their paints.
        case WM_ENTERIDLE:
            if (PlatformSink* sink = LiveSink()) sink->PumpMessages();
            return 0;
        default:
            break;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

void Win32TopLevelWindow::ForwardPointer(PointerAction action, PointerButton button, WPARAM wParam, LPARAM lParam) {
    PointerEvent pointer;
    pointer.action = action;
    pointer.button = button;
    pointer.x = ToClient(SignedLow(lParam));
    pointer.y = ToClient(SignedHigh(lParam));
    pointer.keyFlags = static_cast<std::int64_t>(LOWORD(wParam));  // MK_ bits, as the kit numbers them
    pointer.timeMs = clock_.Monotonic(static_cast<std::uint32_t>(GetMessageTime()));
    if (PlatformSink* sink = LiveSink()) sink->OnPointer(KitHandle(), pointer);
}

void Win32TopLevelWindow::ReportClientSize(int deviceWidth, int deviceHeight) {
    const int width = kit::ToClient(deviceWidth, dpi_), height = kit::ToClient(deviceHeight, dpi_);
    if (width == reportedWidth_ && height == reportedHeight_) return;
    PlatformSink* sink = LiveSink();
    if (!sink) return;
    reportedWidth_ = width;
    reportedHeight_ = height;
    sink->OnClientResized(KitHandle(), width, height);
    // While the frame is dragged the kit's own loop waits, and inside a
    // host none runs: paint here, so the picture follows the new size.
    if (inSizeMove_ || hosted_) sink->PumpMessages();
}

void Win32TopLevelWindow::Paint() {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(hwnd_, &paint);
    if (dc) {
        const PixelRect asked{paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right, paint.rcPaint.bottom};
        CopyToScreen(dc, asked);
        // Client area the kit has not presented yet, after a resize.
        const PresentedPixels::Uncovered uncovered = Presented().UncoveredIn(DeviceClientRect());
        HBRUSH background = GetSysColorBrush(COLOR_WINDOW);
        for (const PixelRect& strip : {uncovered.right, uncovered.below}) {
            if (strip.Empty()) continue;
            const RECT r{strip.left, strip.top, strip.right, strip.bottom};
            FillRect(dc, &r, background);
        }
        EndPaint(hwnd_, &paint);
    }
    // Shown again after being hidden or minimised: the kit paints anew.
    if (!exposed_) {
        exposed_ = true;
        if (PlatformSink* sink = LiveSink()) sink->OnExposed(KitHandle());
    }
}

void Win32TopLevelWindow::FocusHost() const {
    if (!hosted_) return;
    HWND host = GetParent(hwnd_);
    if (host && GetFocus() != host) SetFocus(host);
}

}  // namespace kit
