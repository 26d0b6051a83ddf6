// The real colour dialog, answered as a person would: with the keyboard,
// its buttons or the window manager's close box.
#pragma once

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/e2e/harness/ramplet_app.h"

namespace e2e {

// Waits for the colour dialog to be up, framed and to have the keyboard.
::testing::AssertionResult ColourDialogOpens(RampletApp& app, XWindow& dialog, const std::string& label);

// A double click on the marker strip at `column`, then ColourDialogOpens.
// In the late-frame variant the window manager is held from the double
// click until the dialog's window exists, so that it is framed only after
// the program has placed it.
::testing::AssertionResult OpenColourDialog(RampletApp& app, int column, XWindow& dialog, const std::string& label);

// Waits for the dialog to be gone and the main window to have the focus
// back: a press sent in between can miss the window on a loaded machine,
// and a person waits for it too.
::testing::AssertionResult ColourDialogCloses(RampletApp& app, XWindow dialog);

// Types the colour ("#rrggbb") into the dialog, and accepts it or not.
void TypeColour(const std::string& html);
void EnterColour(const std::string& html);

// Accepts whatever the dialog shows: the colour it opened with.
void AcceptAsOpened();

// The ways out of the dialog that choose nothing.
enum class DialogCancel { Escape, CancelButton, CloseBox };
std::string Describe(DialogCancel way);
void Cancel(XWindow dialog, DialogCancel way);

// Each dialog's own facts, in colour_dialog_qt.cpp or wine/colour_dialog_wine.cpp.
extern const char* const kColourDialogTitle;
// The Cancel button's area on the screen as the dialog shows it now, or
// nothing while it cannot be told.
std::optional<ScreenRect> FindCancelButton(XWindow dialog);

}  // namespace e2e
