#include "toolkit/framework/host_window.h"

#include "toolkit/base/arith.h"
#include "toolkit/base/winconst.h"
#include "toolkit/framework/services.h"
#include "toolkit/gdi/api.h"
#include "toolkit/runtime/error_handler.h"

namespace kit {

bool THostWindow::lRegistered = false;

std::unique_ptr<THostWindow> THostWindow::New(std::uintptr_t nativeHost, Colour background) {
    std::unique_ptr<THostWindow> w(new THostWindow());
    w->nStyle = WS_CLIPCHILDREN;
    w->nClrPane = background;
    w->nClrText = TheWindowSystem().GetPlatform().GetSystemColour(SystemColour::WindowText);
    w->oBrush = std::make_shared<TBrush>(background);
    w->Register();
    // The size is the host's: the native window fills it.
    w->hWnd = TheWindowSystem().CreateWindow(w->ClassName(), "", w->nStyle, 0, 0, 0, 0, 0, 0, w.get(), nativeHost);
    if (!w->hWnd) {
        throw KitError("Cannot create window or control",
                       "\nClass: " + w->ClassName() + "\nSystem Error: " + TheWindowSystem().LastErrorText());
    }
    const Rect client = GetClientRect(w->hWnd);
    w->nRight = client.right - 1;
    w->nBottom = client.bottom - 1;
    return w;
}

void THostWindow::SetBackground(Colour colour) {
    if (oBrush && oBrush->nColour == colour) return;
    nClrPane = colour;
    oBrush = std::make_shared<TBrush>(colour);
    TheWindowSystem().InvalidateRect(hWnd, nullptr, true);
    for (TWindow* control : aControls) control->Refresh();
}

void THostWindow::SetErrorReport(std::function<void(const std::string& text)> report) {
    TheWindowSystem().SetHostErrorReport(hWnd, std::move(report));
}

// The window clips its children, and its controls mostly cover it (an
// editor fills it): then a paint of the background would reach no pixel.
void THostWindow::Paint() {
    if (GetClipBox(hDC).Empty()) return;
    TWindow::Paint();
}

Result THostWindow::HandleEvent(std::uint32_t nMsg, std::int64_t nWParam, std::int64_t nLParam) {
    if (nMsg == WM_SIZE) {
        const int width = nLoWord(nLParam);
        const int height = nHiWord(nLParam);
        nRight = width - 1;
        nBottom = height - 1;
        // A copy: the callback may replace itself.
        const auto resized = bClientResized;
        if (resized) resized(width, height);
        return 0;
    }
    return TWindow::HandleEvent(nMsg, nWParam, nLParam);
}

}  // namespace kit
