// The system colour dialog, run modally for the kit.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "toolkit/base/types.h"

class QWidget;

namespace kit {

inline constexpr const char* kColourDialogName = "kitColourDialog";

// Opens on `initial` with the 16 custom colours given; returns the chosen
// colour, or nothing when cancelled.  `pump` runs whenever the dialog's loop
// is about to wait, so that the kit keeps dispatching its own messages.
std::optional<Colour> RunColourDialog(QWidget* parent, Colour initial,
                                      const std::array<Colour, 16>& customColours,
                                      const std::function<void()>& pump);

// Takes down the dialog RunColourDialog runs, as a cancel: it returns once
// its loop comes round.  Nothing when none runs.
void CloseColourDialog();

}  // namespace kit
