/*
 * Forwards cursor, beep, leave-tracking, client-size and colour-dialog calls to the window system
 * and its platform, and does the colour packing and word extraction itself. The one piece of state
 * kept here is the last cursor set through CursorHand or CursorArrow. ChooseColor has several
 * outcomes and writes its argument in just one of them.
 */
#include "toolkit/framework/services.h"

#include <exception>
#include <optional>

#include "toolkit/base/arith.h"
#include "toolkit/runtime/error_handler.h"
#include "toolkit/windowing/window_system.h"

namespace kit {

namespace {
Handle& Cursor() {
    static Handle current = CURSOR_NONE;
    return current;
}
}  // namespace

Rect GetClientRect(Handle hWnd) {
    const PixelRect r = TheWindowSystem().GetClientRect(hWnd);
    return Rect{double(r.top), double(r.left), double(r.bottom), double(r.right)};
}

Colour nRGB(double red, double green, double blue) {
    const auto byte = [](double v) { return static_cast<Colour>(nInt(v)) & 0xFFu; };
    return byte(red) + byte(green) * 256u + byte(blue) * 65536u;
}

std::int64_t nOr(std::initializer_list<std::int64_t> values) {
    std::int64_t result = 0;
    for (std::int64_t v : values) result |= v;
    return result;
}

// The cast through 16 bits keeps the sign: 0xFFFB gives -5, as for a pointer left of the client
// area.
int nLoWord(std::int64_t value) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF)); }
int nHiWord(std::int64_t value) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>((value >> 16) & 0xFFFF));
}

void CursorHand() {
    Cursor() = CURSOR_HAND;
    TheWindowSystem().GetPlatform().SetCursor(CursorShape::Hand);
}

Handle CursorArrow() {
    const Handle previous = Cursor();
    Cursor() = CURSOR_ARROW;
    TheWindowSystem().GetPlatform().SetCursor(CursorShape::Arrow);
    return previous;
}

bool TrackMouseEvent(Handle hWnd, double flags) {
    return TheWindowSystem().TrackMouseEvent(hWnd, static_cast<std::uint32_t>(nInt(flags)));
}

void MsgBeep() {
    TheWindowSystem().GetPlatform().Beep();
}

std::array<Colour, 16> ChooseColorCustomGreys() {
    std::array<Colour, 16> greys{};
    // Runs from 255 at i = 0 down to 255 - 240 = 15 at i = 15, so no value goes negative and wraps
    // in nRGB's mask.
    for (int i = 0; i < 16; ++i) greys[i] = nRGB(255 - 16 * i, 255 - 16 * i, 255 - 16 * i);
    return greys;
}

ColourDialogEnd ChooseColor(Colour& colour) {
    WindowSystem& system = TheWindowSystem();
    const WindowSystem::ModalDialog dialog(system);
    if (!dialog.Opened()) return ColourDialogEnd::Cancelled;
    std::optional<Colour> chosen;
    try {
        chosen = system.GetPlatform().ChooseColour(dialog.Owner(), colour, ChooseColorCustomGreys());
    } catch (const std::exception& e) {
        if (dialog.WindowGone()) return ColourDialogEnd::WindowGone;
        // A dialog that cannot open loses nothing: "&Default" goes on with
        // the colour as it was.
        throw KitError(e.what(), "", false, true);
    }
    // Tested before the answer is used: `colour` may refer into the window's object, which may be
    // gone.
    if (dialog.WindowGone()) return ColourDialogEnd::WindowGone;
    if (!chosen) return ColourDialogEnd::Cancelled;
    colour = *chosen;
    return ColourDialogEnd::Chosen;
}

}  // namespace kit
