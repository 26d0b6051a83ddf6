/*
 * Creates a system window, links it to its C++ object and carries its messages to virtual methods.
 * New fills the fields, registers the class, creates the window and only then settles colours and
 * brush; Activate shows it and may run the message loop. Messages enter at HandleEvent, which
 * deals with closing and destruction and passes the rest to Dispatch. A paint goes through Display
 * to Paint, which draws into a buffer and copies it out. hDC is the shared current target: each
 * painting step redirects it and must put it back.
 */
#include "toolkit/framework/window.h"

#include <algorithm>

#include "toolkit/base/arith.h"
#include "toolkit/base/dpi.h"
#include "toolkit/base/winconst.h"
#include "toolkit/framework/services.h"
#include "toolkit/gdi/api.h"
#include "toolkit/gdi/surface_dc.h"
#include "toolkit/runtime/error_handler.h"

namespace kit {

bool TWindow::lRegistered = false;

namespace {
// Neither pointer owns its window; the destructor clears both. gWndApp is the window whose
// WM_DESTROY ends the message loop.
TWindow* gWndDefault = nullptr;
TWindow* gWndApp = nullptr;
bool gLoopRunning = false;
// Addresses of the flags that Register has set, so ForgetRegistrations can clear them without
// knowing the classes. They must stay valid, as static members do.
std::vector<bool*> gRegisteredFlags;

int ShowCommand(const std::optional<std::string>& cShow) {
    if (!cShow || *cShow == "NORMAL") return SW_SHOWNORMAL;
    if (*cShow == "HIDDEN") return SW_HIDE;
    if (*cShow == "ICONIZED") return SW_SHOWMINIMIZED;
    if (*cShow == "MAXIMIZED") return SW_SHOWMAXIMIZED;
    return SW_SHOWNORMAL;
}
}  // namespace

// With no options the cells 2, 2, 20, 70 become top 32, left 16, bottom 320 and right 560, and
// Create makes a window 545 wide and 289 high. If Create throws, the unique_ptr frees the object,
// and its destructor skips DestroyWindow because hWnd is 0.
std::unique_ptr<TWindow> TWindow::New(const WindowOptions& o) {
    std::unique_ptr<TWindow> w(new TWindow());
    w->nTop = o.nTop.value_or(2);
    w->nLeft = o.nLeft.value_or(2);
    w->nBottom = o.nBottom.value_or(20);
    w->nRight = o.nRight.value_or(70);
    if (!o.lPixel) {
        // Text cells: 16 pixels high, 8 wide.
        w->nTop *= 16;
        w->nBottom *= 16;
        w->nLeft *= 8;
        w->nRight *= 8;
    }
    w->cCaption = o.cCaption.value_or("");
    // A style of 0 counts as not given, so the style is then built from the flags. The system menu
    // and the two size boxes need the caption and are dropped without it.
    if (o.nStyle && *o.nStyle != 0) {
        w->nStyle = *o.nStyle;
    } else {
        std::uint32_t style = WS_CLIPCHILDREN;
        if (o.cBorder == "SINGLE") style |= WS_THICKFRAME;
        if (o.lCaption) {
            style |= WS_CAPTION;
            if (o.lSysMenu) style |= WS_SYSMENU;
            if (o.lMin) style |= WS_MINIMIZEBOX;
            if (o.lMax) style |= WS_MAXIMIZEBOX;
        }
        if (o.lVScroll) style |= WS_VSCROLL;
        if (o.lHScroll) style |= WS_HSCROLL;
        w->nStyle = style;
    }
    w->oMenu = o.oMenu;
    w->oIcon = o.oIcon;
    w->oWnd = o.oWnd;
    w->oCursor = o.oCursor;
    w->oBrush = o.oBrush;

    w->Register();
    w->Create();
    w->nClrText = o.nClrFore.value_or(TheWindowSystem().GetPlatform().GetSystemColour(SystemColour::WindowText));
    w->nClrPane = o.nClrBack.value_or(TheWindowSystem().GetPlatform().GetSystemColour(SystemColour::Window));
    if (!w->oBrush) w->oBrush = std::make_shared<TBrush>(w->nClrPane);
    gWndDefault = w.get();
    return w;
}

// Controls are unlinked, not deleted, so one that outlives its owner does not reach back into it.
// Messages arriving during DestroyWindow get TWindow's own methods, since the derived part is
// already destroyed.
TWindow::~TWindow() {
    if (hWnd) TheWindowSystem().DestroyWindow(hWnd);
    if (oWnd) {
        auto& list = oWnd->aControls;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    for (TWindow* c : aControls) c->oWnd = nullptr;
    if (gWndDefault == this) gWndDefault = nullptr;
    if (gWndApp == this) gWndApp = nullptr;
}

TWindow* TWindow::GetWndDefault() { return gWndDefault; }
void TWindow::SetWndDefault(TWindow* window) { gWndDefault = window; }

// The listed callbacks are replaced even by empty ones, while others, such as bResized and
// bLButtonUp, keep what was set on the window before. When this call runs the loop, the object
// must outlive it, because lVisible is written afterwards.
void TWindow::Activate(const ActivateOptions& options) {
    // Only these positions are read: the show state, the click and paint
    // callbacks, the scroll-bar callbacks, the closing check and dropped files.
    const WindowCallbacks& given = options.callbacks;
    callbacks.bLClicked = given.bLClicked;
    callbacks.bRClicked = given.bRClicked;
    callbacks.bPainted = given.bPainted;
    for (int i = 0; i < 8; ++i) callbacks.bScroll[i] = given.bScroll[i];
    callbacks.bValid = given.bValid;
    callbacks.bDropFiles = given.bDropFiles;

    TheWindowSystem().ShowWindow(hWnd, ShowCommand(options.cShow));
    TheWindowSystem().UpdateWindow(hWnd);
    lVisible = true;
    if (!gLoopRunning && !gWndApp) gWndApp = this;
    if (callbacks.bResized) {
        const Rect client = GetClientRect(hWnd);
        callbacks.bResized(0, int(client.right), int(client.bottom));
    }
    if (!oWnd && !gLoopRunning) {
        gLoopRunning = true;
        Msg msg;
        while (TheWindowSystem().GetMessage(msg)) TheWindowSystem().DispatchMessage(msg);
        gLoopRunning = false;
    }
    lVisible = false;
}

bool TWindow::End() {
    if (callbacks.bValid && !callbacks.bValid()) return false;
    // Posted rather than destroyed on the spot, so the handler that called End finishes with its
    // window still there.
    TheWindowSystem().PostMessage(hWnd, WM_CLOSE, 0, 0);
    return true;
}

// Registers once per flag, not once per name: a subclass with its own ClassName must also override
// RegisteredFlag, or its class is skipped once TWindow's is registered. The class brush comes from
// whichever window registers first.
void TWindow::Register() {
    bool& registered = RegisteredFlag();
    if (registered) return;
    TheWindowSystem().RegisterClass(
        WindowClass{ClassName(), CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_GLOBALCLASS, oBrush ? oBrush->hBrush : 0});
    registered = true;
    gRegisteredFlags.push_back(&registered);
}

void TWindow::ForgetRegistrations() {
    for (bool* flag : gRegisteredFlags) *flag = false;
    gRegisteredFlags.clear();
}

void TWindow::Create() {
    const Handle parent = oWnd ? oWnd->hWnd : 0;
    const std::uint32_t style = nStyle | (parent ? WS_CHILD : 0);
    // The edges are inclusive, hence the + 1: left 10 and right 19 give a width of 10.
    const double width = nRight - nLeft + 1;
    const double height = nBottom - nTop + 1;
    hWnd = TheWindowSystem().CreateWindow(ClassName(), cCaption, style, nInt(nLeft), nInt(nTop), nInt(width),
                                          nInt(height), parent, nId, this);
    if (!hWnd) {
        throw KitError("Cannot create window or control", "\nClass: " + ClassName() + "\nCaption: " + cCaption +
                                                              "\nSystem Error: " + TheWindowSystem().LastErrorText());
    }
}

// The list holds plain pointers. A control takes itself out in its destructor through its own
// oWnd, which must therefore point to this window.
void TWindow::AddControl(TWindow* control) { aControls.push_back(control); }
void TWindow::DefControl(TWindow* control) { aDefControls.push_back(control); }
int TWindow::GetNewId() { return TheWindowSystem().NextControlId(); }

Handle TWindow::GetDC() {
    // Calls may nest: the first fetches the DC, and only the matching last ReleaseDC gives it back
    // and zeroes hDC.
    if (nDCCount_++ == 0) hScreenDC_ = TheWindowSystem().GetDC(hWnd);
    hDC = hScreenDC_;
    return hDC;
}

void TWindow::ReleaseDC() {
    if (nDCCount_ == 0) return;
    if (--nDCCount_ == 0) {
        TheWindowSystem().ReleaseDC(hWnd, hScreenDC_);
        hScreenDC_ = 0;
        hDC = 0;
    }
}

void TWindow::BeginPaint() {
    hPaintDC_ = TheWindowSystem().BeginPaint(hWnd).hDC;
    hDC = hPaintDC_;
}

void TWindow::EndPaint() {
    // Uses the handle kept by BeginPaint, since hDC may have been redirected in between.
    TheWindowSystem().EndPaint(hWnd, hPaintDC_);
    hPaintDC_ = 0;
    hDC = 0;
}

DispRecord TWindow::DispBegin() {
    DispRecord record;
    const Rect client = GetClientRect(hWnd);
    record.hPaintDC = hDC;
    // The buffer holds the client area in the paint DC's device pixels.
    const int caps = GetDeviceCaps(hDC, LOGPIXELSX);
    const int dpi = caps > 0 ? caps : kDefaultDpi;
    record.nWidth = ToDevice(nInt(client.right), dpi);
    record.nHeight = ToDevice(nInt(client.bottom), dpi);
    record.hMemDC = CreateCompatibleDC(hDC);
    record.hBitmap = CreateUninitialisedBitmap(record.nWidth, record.nHeight);  // content undefined
    record.hOldBitmap = SelectObject(record.hMemDC, record.hBitmap);
    // From here drawing through hDC lands in the buffer. Its content is undefined, so the caller
    // must fill it before DispEnd copies it.
    hDC = record.hMemDC;
    return record;
}

void TWindow::DispEnd(const DispRecord& record) {
    // The paint DC's clip is the update region, so only that part is copied.
    BitBlt(record.hPaintDC, 0, 0, record.nWidth, record.nHeight, record.hMemDC, 0, 0);
    // The old bitmap goes back first, because DeleteObject refuses one that is still selected into
    // a DC.
    SelectObject(record.hMemDC, record.hOldBitmap);
    DeleteObject(record.hBitmap);
    DeleteDC(record.hMemDC);
    hDC = record.hPaintDC;
}

void TWindow::Refresh() { TheWindowSystem().InvalidateRect(hWnd, nullptr, true); }

Result TWindow::Dispatch(std::uint32_t nMsg, std::int64_t nWParam, std::int64_t nLParam) {
    // The row is in the high word and the column in the low: 0x0010FFFB is row 16, column -5.
    const int row = nHiWord(nLParam);
    const int col = nLoWord(nLParam);
    switch (nMsg) {
        case WM_PAINT: return Display();
        case WM_ERASEBKGND: return EraseBkGnd(static_cast<Handle>(nWParam));
        case WM_MOUSEMOVE: return MouseMove(row, col, nWParam);
        case WM_LBUTTONDOWN: return LButtonDown(row, col, nWParam);
        case WM_LBUTTONUP: return LButtonUp(row, col, nWParam);
        case WM_LBUTTONDBLCLK: return LDblClick(row, col, nWParam);
        case WM_RBUTTONDOWN: return RButtonDown(row, col, nWParam);
        case WM_KEYDOWN: return KeyDown(static_cast<int>(nWParam), nLParam);
        case WM_SETFOCUS: return GotFocus(nLParam);
        case WM_KILLFOCUS: return LostFocus();
        case WM_NCDESTROY:
            // The system window is gone, and a zero handle keeps the destructor from destroying it
            // again.
            hWnd = 0;
            return NONE;
        default: return NONE;
    }
}

Result TWindow::HandleEvent(std::uint32_t nMsg, std::int64_t nWParam, std::int64_t nLParam) {
    switch (nMsg) {
        case WM_SYSCOMMAND:
            // The system uses the low four bits of this parameter itself, so they are masked off
            // before comparing. The answer is 0 even when End refuses, which keeps the default
            // close from running.
            if ((nWParam & 0xFFF0) == SC_CLOSE) {
                End();
                return 0;
            }
            return NONE;
        case WM_DESTROY:
            // Gives up only this window's share of the brush; from then on Paint has to cope with
            // a null oBrush.
            oBrush.reset();
            if (gWndApp == this) TheWindowSystem().PostQuitMessage(0);
            return 0;
        default: return Dispatch(nMsg, nWParam, nLParam);
    }
}

Result TWindow::Display() {
    BeginPaint();
    Paint();
    EndPaint();
    return 0;
}

// The whole picture is drawn off screen, so erasing first would only flicker.
Result TWindow::EraseBkGnd(Handle) { return 1; }

void TWindow::Paint() {
    const DispRecord record = DispBegin();
    // Rect takes top, left, bottom, right, so the height comes before the width. bPainted then
    // draws over this fill, still in the buffer.
    FillRect(hDC, Rect{0, 0, double(record.nHeight), double(record.nWidth)}, oBrush ? oBrush->hBrush : 0);
    if (callbacks.bPainted) callbacks.bPainted(hDC);
    DispEnd(record);
}

Result TWindow::MouseMove(int, int, std::int64_t) {
    // A window with its own oCursor is left alone; otherwise each move restores the arrow, undoing
    // an earlier CursorHand.
    if (!oCursor) CursorArrow();
    return NONE;
}

Result TWindow::LButtonDown(int nRow, int nCol, std::int64_t nKeyFlags) {
    // The callback has no say in the result: NONE is returned whether or not one ran.
    if (callbacks.bLClicked) callbacks.bLClicked(nRow, nCol, nKeyFlags);
    return NONE;
}

Result TWindow::LButtonUp(int nRow, int nCol, std::int64_t nKeyFlags) {
    if (callbacks.bLButtonUp) callbacks.bLButtonUp(nRow, nCol, nKeyFlags);
    return NONE;
}

Result TWindow::LDblClick(int, int, std::int64_t) { return NONE; }

Result TWindow::RButtonDown(int nRow, int nCol, std::int64_t nKeyFlags) {
    if (callbacks.bRClicked) callbacks.bRClicked(nRow, nCol, nKeyFlags);
    return NONE;
}

Result TWindow::KeyDown(int, std::int64_t) { return NONE; }
Result TWindow::GotFocus(std::int64_t) { return NONE; }
Result TWindow::LostFocus() { return NONE; }

}  // namespace kit
