#include "toolkit/platform/qt/qt_pointer_tracker.h"

#include <cmath>

#include "toolkit/platform/qt/qt_pointer.h"

namespace kit {
namespace {
unsigned ButtonBit(PointerButton button) { return 1u << static_cast<unsigned>(button); }
}  // namespace

bool QtPointerTracker::PressAlreadyGiven(const QMouseEvent& event) const {
    return (pressed_ & ButtonBit(ToPointerButton(event.button()))) != 0;
}

std::optional<PointerEvent> QtPointerTracker::Convert(const QMouseEvent& event, PointerAction action) {
    PointerEvent pointer;
    pointer.action = action;
    // A button Qt no longer holds was released where the window did not see it.
    if (!(event.buttons() & Qt::LeftButton)) pressed_ &= ~ButtonBit(PointerButton::Left);
    if (!(event.buttons() & Qt::RightButton)) pressed_ &= ~ButtonBit(PointerButton::Right);
    if (!(event.buttons() & Qt::MiddleButton)) pressed_ &= ~ButtonBit(PointerButton::Middle);
    if (action != PointerAction::Move) {
        pointer.button = ToPointerButton(event.button());
        if (pointer.button == PointerButton::None) return std::nullopt;
        if (action == PointerAction::Press) {
            pressed_ |= ButtonBit(pointer.button);
        } else {
            pressed_ &= ~ButtonBit(pointer.button);
        }
    }
    // Floor, not round: outside the window, left of it, is negative.
    pointer.x = static_cast<int>(std::floor(event.position().x()));
    pointer.y = static_cast<int>(std::floor(event.position().y()));
    pointer.keyFlags = KeyFlags(event.buttons(), event.modifiers());
    pointer.timeMs = event.timestamp();
    return pointer;
}

}  // namespace kit
