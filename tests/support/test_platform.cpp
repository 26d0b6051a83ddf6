/*
 * Windows live in a map keyed by handle, each holding its own copy of the screen that Present
 * writes and tests read back. Calls from the kit are logged in public members, and replies come
 * from members the test fills beforehand. Queued events run one at a time through ProcessEvents,
 * which is how a script acts while the kit is waiting.
 */
#include "tests/support/test_platform.h"

#include <stdexcept>

std::optional<kit::PixelRect> TestPlatform::CreateTopLevel(kit::Handle hWnd, const kit::TopLevelRequest& request) {
    // The text stays set because LastErrorText returns it afterwards.
    if (!refusal.empty()) return std::nullopt;
    NativeWindow& w = windows[hWnd];
    w.request = request;
    // The client area is the outer size less the frame, held at 0 when the frame is larger than
    // the window.
    const int width = std::max(request.outerWidth - frame.left - frame.right, 0);
    const int height = std::max(request.outerHeight - frame.top - frame.bottom, 0);
    w.presented = kit::Surface(width, height, 0xABCDEF);
    return kit::PixelRect{0, 0, width, height};
}

void TestPlatform::DestroyTopLevel(kit::Handle hWnd) {
    windows.erase(hWnd);
    destroyed.push_back(hWnd);
}

void TestPlatform::ShowTopLevel(kit::Handle hWnd, int showCommand) {
    shows.emplace_back(hWnd, showCommand);
    // A lookup with find adds no entry for an unknown handle, though the call is still logged.
    auto it = windows.find(hWnd);
    if (it == windows.end()) return;
    it->second.shown = showCommand != 0;
    it->second.showCommand = showCommand;
}

void TestPlatform::Present(kit::Handle hWnd, const kit::Surface& pixels, const kit::PixelRect& changed) {
    ++presents;
    lastPresented = changed;
    auto it = windows.find(hWnd);
    if (it == windows.end()) return;
    kit::Surface& screen = it->second.presented;
    if (screen.Width() != pixels.Width() || screen.Height() != pixels.Height())
        screen.Resize(pixels.Width(), pixels.Height(), 0xABCDEF);
    // Clipping keeps At inside both surfaces, which have equal sizes by now; lastPresented keeps
    // the area as given.
    const kit::PixelRect area = changed.Intersect(pixels.Bounds());
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) screen.At(x, y) = pixels.At(x, y);
}

void TestPlatform::ProcessEvents(bool wait) {
    if (!events.empty()) {
        // The event leaves the queue before it runs, so one that pumps events itself cannot start
        // itself again.
        auto next = std::move(events.front());
        events.pop_front();
        next();
        return;
    }
    // Only waiting calls count, and the total carries over between waits; the 1001st throws,
    // turning an endless wait into a failure.
    if (wait && ++waitsWithoutEvents > 1000)
        throw std::logic_error("the test script ran out of events while the kit waits for one");
}

void TestPlatform::SetCursor(kit::CursorShape shape) { cursors.push_back(shape); }

kit::Colour TestPlatform::GetSystemColour(kit::SystemColour which) {
    return which == kit::SystemColour::WindowText ? windowText : windowColour;
}

std::optional<kit::Colour> TestPlatform::ChooseColour(kit::Handle owner, kit::Colour initial,
                                                      const std::array<kit::Colour, 16>& customColours) {
    colourRequests.push_back({owner, initial, customColours});
    const int closedBefore = dialogsClosed;
    // A copy: the script may replace itself, or the kit open another dialog.
    if (const std::function<void()> during = duringColourDialog) during();
    if (colourAnswers.empty()) return std::nullopt;
    // The answer is used up even when the dialog was closed meanwhile, so later dialogs still get
    // their own.
    auto answer = colourAnswers.front();
    colourAnswers.pop_front();
    if (dialogsClosed != closedBefore) return std::nullopt;
    return answer;
}

kit::ErrorChoice TestPlatform::ShowErrorDialog(const kit::ErrorDialogRequest& request) {
    errorDialogs.push_back(request);
    return errorChoice;
}
