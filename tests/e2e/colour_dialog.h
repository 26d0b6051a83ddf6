// The colour dialog of the platform the program runs on, as a person uses
// it: wait for it, type a colour, accept (Return) or cancel (Escape).
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "ramplet_app.h"
#include "toolkit/types.h"

namespace e2e {

// Waits for the colour dialog to be up and to have the keyboard.
::testing::AssertionResult ColourDialogOpens(RampletApp& app, XWindow& dialog, const std::string& label);

// Types the colour into the dialog and accepts it.
void EnterColour(kit::Colour colour);

}  // namespace e2e
