// The system colour dialog, ChooseColor, as the kit opens it.
#pragma once

#include <array>
#include <optional>

#include "toolkit/base/types.h"
#include "toolkit/platform/win32/win32_api.h"

namespace kit {

// Modal, owned by `owner` (may be null), fully open with `initial` as its
// colour and these custom colours, which are not kept; nothing on cancel.
// Throws std::runtime_error when the dialog cannot be shown at all.
std::optional<Colour> RunColourDialog(HWND owner, Colour initial, const std::array<Colour, 16>& customColours);

// Takes down the dialog RunColourDialog runs, as a cancel: it returns once
// its loop comes round.  Nothing when none runs.
void CloseColourDialog();

}  // namespace kit
