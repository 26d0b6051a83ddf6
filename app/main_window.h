// The program's entry: the main window "Ramplet test" holding one editor.
#pragma once

// Builds the main window and the editor, runs the message loop until the
// window is closed, and returns.
void MAIN();
