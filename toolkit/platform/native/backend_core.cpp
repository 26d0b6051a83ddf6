#include "toolkit/platform/native/backend_core.h"

#include <vector>

namespace kit {

std::optional<PixelRect> BackendCore::CreateTopLevel(Handle hWnd, const TopLevelRequest& request) {
    if (hWnd == 0 || windows_.Has(hWnd)) {
        lastError_ = "The window handle " + std::to_string(hWnd) + " cannot take a new native window.";
        return std::nullopt;
    }
    std::unique_ptr<NativeWindow> window = MakeTopLevel(hWnd, request, lastError_);
    if (!window) return std::nullopt;
    const PixelRect client = window->ClientRect();
    window->live_ = true;
    windows_.Add(hWnd, std::move(window));
    return client;
}

void BackendCore::DestroyTopLevel(Handle hWnd) {
    std::unique_ptr<NativeWindow> window = windows_.Take(hWnd);
    if (!window) return;
    window->live_ = false;
    window->Destroy();
    windows_.Retire(std::move(window));
    // Under a host's loop no kit loop comes round to delete it.
    RequestPump();
}

void BackendCore::DestroyAllWindows() {
    windows_.Clear([](NativeWindow& window) {
        window.live_ = false;
        window.Destroy();
    });
}

void BackendCore::ShowTopLevel(Handle hWnd, int showCommand) {
    if (NativeWindow* window = NativeWindowFor(hWnd)) window->Show(showCommand);
}

void BackendCore::Present(Handle hWnd, const Surface& pixels, const PixelRect& changed) {
    if (NativeWindow* window = NativeWindowFor(hWnd)) window->Present(pixels, changed);
}

void BackendCore::ProcessEvents(bool wait) {
    windows_.DeleteRetired();
    ProcessNativeEvents(wait);
    windows_.DeleteRetired();
}

// One pump serves every request made before it runs.  The backend lives as
// long as the process's hosted windows may use it, so the call may hold it.
void BackendCore::RequestPump() {
    if (!underHostLoop_ || pumpPosted_) return;
    pumpPosted_ = true;
    PostToHostLoop([this] {
        pumpPosted_ = false;
        {
            BusyScope busy(*this);
            if (PlatformSink* sink = Sink()) sink->PumpMessages();
        }
        windows_.DeleteRetired();
    });
}

void BackendCore::SetCursor(CursorShape shape) {
    cursor_ = shape;
    for (const auto& [hWnd, window] : windows_.All()) window->ShowCursorShape(shape);
}

std::optional<Colour> BackendCore::ChooseColour(Handle owner, Colour initial,
                                                const std::array<Colour, 16>& customColours) {
    NativeWindow* window = NativeWindowFor(owner);
    return RunModal([&] { return OpenColourDialog(window, initial, customColours); });
}

ErrorChoice BackendCore::ShowErrorDialog(const ErrorDialogRequest& request) {
    if (!CanShowDialogs()) return ErrorChoice::Quit;
    return RunModal([&] { return OpenErrorDialog(request); });
}

// Windows tells the window now under the pointer where it is before any
// later input comes, Wine and Qt not always; so that what the window shows
// under the pointer is what lies there, it is told here.
void BackendCore::ReportPointerWhereItIs() {
    for (const auto& [hWnd, window] : windows_.All()) window->ModalDialogClosed();
    PlatformSink* sink = Sink();
    if (!sink) return;
    const std::optional<PointerState> pointer = PointerNow();
    if (!pointer) return;
    Handle under = 0;
    PointerEvent move;
    for (const auto& [hWnd, window] : windows_.All()) {
        if (const std::optional<Point> client = window->ClientPointAt(pointer->screen)) {
            under = hWnd;  // the last one listed, should windows overlap
            move.x = client->x;
            move.y = client->y;
        }
    }
    if (under) {
        move.keyFlags = pointer->keyFlags;
        move.timeMs = pointer->timeMs;
        sink->OnPointer(under, move);
        return;
    }
    // The kit may destroy windows as it hears of each leave.
    std::vector<Handle> left;
    for (const auto& [hWnd, window] : windows_.All()) left.push_back(hWnd);
    for (const Handle hWnd : left) {
        if (windows_.Has(hWnd)) sink->OnPointerLeft(hWnd);
    }
}

}  // namespace kit
