/*
 * Makes the window, then the editor, and passes the window's own handlers back to it through
 * Activate.
 */
#include "app/main_window.h"

#include "ramp/ramplet.h"
#include "toolkit/framework/window.h"

void MAIN() {
    // Positions 1 to 4 are left to their defaults, counted in text cells.
    auto oWnd = kit::TWindow::New({
        .cCaption = "Ramplet test",
        .lSysMenu = true,
        .lCaption = true,
        .lMin = true,
        .lMax = true,
        .lPixel = false,
    });
    // Declared after the window, so the editor is destroyed before it.
    auto oRamp = TRamplet::New();

    const kit::WindowCallbacks& own = oWnd->callbacks;
    // Callbacks not copied below keep their default values.
    kit::WindowCallbacks given;
    given.bLClicked = own.bLClicked;
    given.bRClicked = own.bRClicked;
    given.bMoved = own.bMoved;
    given.bResized = own.bResized;
    given.bPainted = own.bPainted;
    given.bKeyDown = own.bKeyDown;
    given.bInit = own.bInit;
    given.bLButtonUp = own.bLButtonUp;
    oWnd->Activate({.callbacks = given});
}
