// Qt's mouse buttons and modifiers as the kit names them.
#pragma once

#include <cstdint>

#include <Qt>

#include "toolkit/base/winconst.h"
#include "toolkit/platform/platform.h"

namespace kit {

inline PointerButton ToPointerButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return PointerButton::Left;
        case Qt::RightButton: return PointerButton::Right;
        case Qt::MiddleButton: return PointerButton::Middle;
        default: return PointerButton::None;
    }
}

// The MK_ bits of the buttons held and the modifiers down.
inline std::int64_t KeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    std::int64_t flags = 0;
    if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) flags |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

}  // namespace kit
