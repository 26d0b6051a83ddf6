// Qt's mouse events as the kit's pointer events, for every kind of native
// window: it remembers which presses reached the kit, since Qt sends a
// second press as a press, as a double click, or as both.
#pragma once

#include <optional>

#include <QMouseEvent>

#include "toolkit/platform/platform.h"

namespace kit {

class QtPointerTracker {
public:
    // Nothing when the event has nothing for the kit (a button it has no
    // message for).
    std::optional<PointerEvent> Convert(const QMouseEvent& event, PointerAction action);
    // A double click whose press the kit has already been given.
    bool PressAlreadyGiven(const QMouseEvent& event) const;
    // A modal dialog took the release of a held button.
    void ForgetHeldButtons() { pressed_ = 0; }

private:
    unsigned pressed_ = 0;  // bits of the buttons whose press reached the kit
};

}  // namespace kit
