// The kit's system windows: the window tree, window classes, the message
// queue and its dispatch, the paint cycle, and the routing of pointer input.
// It keeps the semantics the program relies on: posted messages with paint
// requests coalesced and served when the queue is empty, no mouse capture,
// double clicks only for classes that ask for them, one leave notification
// per request.
#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/base/dpi.h"
#include "toolkit/base/types.h"
#include "toolkit/platform/null_platform.h"
#include "toolkit/platform/platform.h"
#include "toolkit/raster/region.h"
#include "toolkit/raster/surface.h"

namespace kit {

// Whatever object a system window is bound to.
class MessageHandler {
public:
    virtual ~MessageHandler() = default;
    virtual Result HandleEvent(std::uint32_t nMsg, std::int64_t nWParam, std::int64_t nLParam) = 0;
    // Names the handler in the error report's call stack.
    virtual std::string HandlerName() const = 0;
};

struct Msg {
    Handle hWnd = 0;
    std::uint32_t message = 0;
    std::int64_t wParam = 0;
    std::int64_t lParam = 0;
};

struct WindowClass {
    std::string name;
    std::uint32_t style = 0;
    Handle brush = 0;
};

struct PaintResult {
    Handle hDC = 0;
    PixelRect paintRect;  // bounds of the update region, client pixels
};

std::int64_t MakeLParam(int low, int high);

class WindowSystem : public PlatformSink {
public:
    WindowSystem();
    ~WindowSystem() override;

    // Forgets every window, class and message; tests start from here.
    void Reset();
    // Null puts the window system back on the null platform.
    void SetPlatform(Platform* platform);
    Platform& GetPlatform() const { return *platform_; }

    // Classes.
    bool RegisterClass(const WindowClass& wc);
    const WindowClass* FindClass(const std::string& name) const;

    // Windows.  Child rectangles are in the parent's client pixels; a
    // top-level's position and size are its outer rectangle.  0 on failure.
    // A top-level given a `nativeHost` lives inside another program's
    // window (see TopLevelRequest).
    Handle CreateWindow(const std::string& className, const std::string& caption, std::uint32_t style,
                        int x, int y, int width, int height, Handle parent, int id, MessageHandler* handler,
                        std::uintptr_t nativeHost = 0);
    bool DestroyWindow(Handle hWnd);
    bool IsWindow(Handle hWnd) const;
    bool ShowWindow(Handle hWnd, int showCommand);
    // Moves and resizes a child window, in its parent's client pixels.
    bool MoveWindow(Handle hWnd, int x, int y, int width, int height);
    bool IsVisible(Handle hWnd) const;  // the window and all its ancestors
    void UpdateWindow(Handle hWnd);
    Handle GetParent(Handle hWnd) const;
    std::vector<Handle> GetChildren(Handle hWnd) const;
    PixelRect GetClientRect(Handle hWnd) const;
    PixelRect GetWindowRect(Handle hWnd) const;  // in the parent's client pixels
    int GetId(Handle hWnd) const;
    std::uint32_t GetStyle(Handle hWnd) const;
    const WindowClass* GetClass(Handle hWnd) const;
    std::string LastErrorText() const { return lastError_; }

    // Paint cycle.
    void InvalidateRect(Handle hWnd, const PixelRect* rect, bool erase);
    Region GetUpdateRegion(Handle hWnd) const;
    PaintResult BeginPaint(Handle hWnd);
    void EndPaint(Handle hWnd, Handle hDC);
    Handle GetDC(Handle hWnd);
    int ReleaseDC(Handle hWnd, Handle hDC);
    // The pixels of a top-level window's client area, in device pixels.
    const Surface* GetSurface(Handle topLevel) const;
    // The dots per inch of the window's top-level: 96 shows one device
    // pixel per client pixel.  Client rectangles, window rectangles, update
    // regions and the pointer stay in client pixels at every scale; the
    // surface and the DCs drawing on it are in device pixels, each window's
    // place in it its client origin and size scaled (ToDevice).
    int GetDpiForWindow(Handle hWnd) const;

    // Messages.
    bool PostMessage(Handle hWnd, std::uint32_t message, std::int64_t wParam, std::int64_t lParam);
    void PostQuitMessage(int exitCode);
    Result SendMessage(Handle hWnd, std::uint32_t message, std::int64_t wParam, std::int64_t lParam);
    // Blocks (through the platform) until a message is there; false for WM_QUIT.
    bool GetMessage(Msg& msg);
    bool PeekMessage(Msg& msg, bool remove);
    std::int64_t DispatchMessage(const Msg& msg);
    std::int64_t DefWindowProc(Handle hWnd, std::uint32_t message, std::int64_t wParam, std::int64_t lParam);
    int QuitCode() const { return quitCode_; }

    // An error escaping a handler of this top-level's windows goes to
    // `report` instead of the error handler: a program hosting the window
    // is told, and the message that failed is dropped.
    void SetHostErrorReport(Handle topLevel, std::function<void(const std::string& text)> report);

    // Pointer.
    bool TrackMouseEvent(Handle hWnd, std::uint32_t flags);
    Handle WindowUnderPointer() const { return underPointer_; }
    // The top-level of the window whose handler runs, or else the last
    // visible top-level made.
    Handle ActiveWindow() const;

    // PlatformSink.
    void OnPointer(Handle topLevel, const PointerEvent& event) override;
    void OnPointerLeft(Handle topLevel) override;
    void OnClientResized(Handle topLevel, int width, int height) override;
    void OnScaleChanged(Handle topLevel, int dpi) override;
    void OnExposed(Handle topLevel) override;
    void OnCloseRequested(Handle topLevel) override;
    void OnDestroyed(Handle topLevel) override;
    void PumpMessages() override;

    // Control ids: one counter for all controls, the first is 101.
    int NextControlId() { return ++lastControlId_; }

    // A modal dialog, for as long as the object lives.  It belongs to the
    // window whose handler opens it (else to the active window) and is owned
    // by that window's top-level.  While it runs no window takes input, as
    // Win32 gives none to a dialog's disabled owner, and the input queued
    // before it opened is dropped; there is one at a time.  Should its
    // window go meanwhile, the dialog is closed with it and the caller is
    // told: its window's object may be gone too.
    class ModalDialog {
    public:
        explicit ModalDialog(WindowSystem& system);
        ~ModalDialog();
        ModalDialog(const ModalDialog&) = delete;
        ModalDialog& operator=(const ModalDialog&) = delete;

        // False when another dialog runs: then none may be shown.
        bool Opened() const { return opened_; }
        // The top-level window that owns the native dialog; 0 for none.
        Handle Owner() const { return owner_; }
        // The dialog's window, or one of its ancestors, was destroyed.
        bool WindowGone() const;

    private:
        WindowSystem& system_;
        bool opened_ = false;
        Handle owner_ = 0;
    };
    bool InModalDialog() const { return modal_.running; }

private:
    struct Window {
        Handle hWnd = 0;
        const WindowClass* cls = nullptr;
        MessageHandler* handler = nullptr;
        Handle parent = 0;
        std::vector<Handle> children;  // creation order; later ones lie on top
        std::uint32_t style = 0;
        int id = 0;
        PixelRect rect;  // child: in the parent's client pixels; top-level: {0, 0, w, h}
        bool visible = false;
        Region update;  // client pixels
        bool erase = false;
        bool trackLeave = false;
        std::unique_ptr<Surface> surface;  // top-levels only, in device pixels
        int dpi = kDefaultDpi;             // top-levels only
        bool destroying = false;
        unsigned paintsBegun = 0;  // to spot a WM_PAINT answered without painting
        std::function<void(const std::string&)> hostErrorReport;  // top-levels inside a host only
    };

    Window* Find(Handle hWnd);
    const Window* Find(Handle hWnd) const;
    // Visits the windows under `roots`, breadth first: the roots in order,
    // then their children, each window before its children and siblings in
    // creation order.  Stops at the first window for which visit returns
    // true and gives its handle; 0 when there is none.
    template <class Visit>
    Handle FindInTrees(std::vector<Handle> roots, Visit&& visit) const {
        for (std::size_t i = 0; i < roots.size(); ++i) {
            const Window* w = Find(roots[i]);
            if (!w) continue;
            if (visit(*w)) return w->hWnd;
            roots.insert(roots.end(), w->children.begin(), w->children.end());
        }
        return 0;
    }
    Handle TopLevelOf(Handle hWnd) const;
    Point OriginInTopLevel(Handle hWnd) const;
    // What of the window shows, in top-level pixels at `dpi`: client
    // pixels at 96, the surface's device pixels at the top-level's dpi.
    Region VisibleRegion(Handle hWnd, int dpi = kDefaultDpi) const;
    // The window's client area in top-level pixels at `dpi`.
    PixelRect PlacedRect(const Window& w, int dpi) const;
    Handle ChildAt(Handle topLevel, int x, int y) const;
    Handle NextWindowToPaint() const;
    void InvalidateTree(Handle hWnd, bool erase);
    void PresentWindow(Handle hWnd);  // hands what the window shows to the platform
    Handle CreateWindowDC(Handle hWnd, const Region& clipInClient);
    void DestroyTree(Handle hWnd);
    std::int64_t CallHandler(Window& w, const Msg& msg);
    static std::string FrameName(std::uint64_t hWnd, std::uint32_t message);
    // False when the window's top-level has no host to tell.
    bool ReportToHost(Handle hWnd, std::exception_ptr error);
    // Runs a call the platform made for `hWnd` (an event, a pump).  A host's
    // loop made it when the window lives in a host: an error outside any
    // handler is then the host's to hear, and must not unwind into the
    // host's frames; elsewhere it goes on to the program's error handler.
    template <class Body>
    void FromPlatform(Handle hWnd, Body&& body) {
        try {
            body();
        } catch (...) {
            if (!ReportToHost(hWnd, std::current_exception())) throw;
        }
    }
    void ClientResized(Handle topLevel, int width, int height);
    void ScaleChanged(Handle topLevel, int dpi);
    void Pointer(Handle topLevel, const PointerEvent& event);
    void DeliverPointer(Handle target, std::uint32_t message, Point client, std::int64_t keyFlags);
    void PointerMovedTo(Handle target);

    NullPlatform nullPlatform_;
    Platform* platform_ = &nullPlatform_;
    std::vector<std::unique_ptr<WindowClass>> classes_;
    std::map<Handle, std::unique_ptr<Window>> windows_;
    Handle nextHandle_ = 0x10000;
    std::deque<Msg> queue_;
    bool quitPosted_ = false;
    int quitCode_ = 0;
    std::string lastError_;
    Handle underPointer_ = 0;
    int lastControlId_ = 100;
    std::vector<Handle> handling_;  // windows whose handlers run, innermost last

    struct Modal {
        bool running = false;
        Handle window = 0;  // the window the dialog belongs to
        bool windowGone = false;
    } modal_;
    // Input of a window: what a modal dialog keeps from every window.
    static bool IsInput(std::uint32_t message);
    void DropQueuedInput();
    void CloseModalDialogOf(const std::vector<Handle>& doomed);

    struct ClickMemory {
        Handle hWnd = 0;
        std::uint32_t downMessage = 0;
        Point where;
        std::uint64_t timeMs = 0;
        bool armed = false;
    } lastClick_;

    std::map<Handle, Handle> dcOwners_;  // live window DCs
};

// The one window system of the process.
WindowSystem& TheWindowSystem();

}  // namespace kit
