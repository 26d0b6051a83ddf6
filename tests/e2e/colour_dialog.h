// The real colour dialog, answered as a person would: with the keyboard,
// its buttons or the window manager's close box.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "ramplet_app.h"

namespace e2e {

// Waits for the colour dialog to be up and to have the keyboard.
::testing::AssertionResult ColourDialogOpens(RampletApp& app, XWindow& dialog, const std::string& label);

// Waits for the dialog to be gone and the main window to have the focus
// back: a press sent in between can miss the window on a loaded machine,
// and a person waits for it too.
::testing::AssertionResult ColourDialogCloses(RampletApp& app, XWindow dialog);

// Types the colour ("#rrggbb") into the dialog and accepts.
void EnterColour(const std::string& html);

// Accepts whatever the dialog shows: the colour it opened with.
void AcceptAsOpened();

// The ways out of the dialog that choose nothing.
enum class DialogCancel { Escape, CancelButton, CloseBox };
std::string Describe(DialogCancel way);
void Cancel(XWindow dialog, DialogCancel way);

// Each dialog's own facts, in colour_dialog_qt.cpp or wine/colour_dialog_wine.cpp.
extern const char* const kColourDialogTitle;
struct CancelButtonSpot {
    int x = 0;
    int y = 0;
};
// The centre of the Cancel button, in screen pixels, from the dialog's area.
CancelButtonSpot CancelButtonIn(const ScreenRect& dialog);

}  // namespace e2e
