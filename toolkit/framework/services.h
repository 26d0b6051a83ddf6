// The system services the program calls: client rectangles, colour
// packing, word extraction, pointer shapes, leave tracking, the beep and the
// colour dialog.  Numeric arguments are truncated toward zero.
#pragma once

#include <cstdint>
#include <array>
#include <initializer_list>

#include "toolkit/base/types.h"

namespace kit {

// {top, left, bottom, right}; top and left are 0; a null window gives zeros.
Rect GetClientRect(Handle hWnd);

// Each component masked to 8 bits: red + green * 256 + blue * 65536.
Colour nRGB(double red, double green, double blue);

// Bitwise or of any count of numbers; 0 when none.
std::int64_t nOr(std::initializer_list<std::int64_t> values = {});

// Bits 0-15 and bits 16-31, each read as a signed 16-bit value.
int nLoWord(std::int64_t value);
int nHiWord(std::int64_t value);

// Pointer shapes; each shows at once and stays until another is set.
enum : Handle { CURSOR_NONE = 0, CURSOR_ARROW = 1, CURSOR_HAND = 2 };
void CursorHand();
Handle CursorArrow();  // returns the previous cursor

// One WM_MOUSELEAVE when the pointer next leaves the window; posted at once
// when it is already outside.
bool TrackMouseEvent(Handle hWnd, double flags);

void MsgBeep();

// How the colour dialog ended.
enum class ColourDialogEnd {
    Chosen,
    Cancelled,
    // The window whose handler opened it, or an ancestor, was destroyed
    // while it ran: the dialog closed with it and its answer was dropped.
    // The handler returns at once, touching nothing of its window's
    // object, which may be gone too.
    WindowGone,
};

// The colour dialog, owned by the active window, opened on `colour`, all
// 32 bits of it.  OK stores the chosen colour there; a cancel leaves it as
// it was, so callers can tell a cancel from a choice of the same colour.
// One runs at a time: asked for while one runs, none opens (Cancelled).
// A dialog that cannot be shown throws a KitError that allows "&Default":
// the colour stays as it was.
ColourDialogEnd ChooseColor(Colour& colour);

// The greys the dialog's 16 custom colours start from at every call.
std::array<Colour, 16> ChooseColorCustomGreys();

}  // namespace kit
