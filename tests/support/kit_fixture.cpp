/*
 * Isolates tests that share the kit's global state by resetting it and putting the fixture's own
 * platform in place around each one.
 */
#include "tests/support/kit_fixture.h"


#include "toolkit/framework/window.h"
#include "toolkit/runtime/error_handler.h"

void KitFixture::SetUp() {
    kit::TheWindowSystem().Reset();
    kit::TheWindowSystem().SetPlatform(&platform);
    kit::TWindow::SetWndDefault(nullptr);
    kit::TWindow::ForgetRegistrations();
    kit::ErrorHandler::SetPlatform(&platform);
}

void KitFixture::TearDown() {
    kit::TheWindowSystem().Reset();
    // The platform is a member and dies with the fixture, so both globals must let go of it here.
    kit::TheWindowSystem().SetPlatform(nullptr);
    kit::ErrorHandler::SetPlatform(nullptr);
}

kit::Colour KitFixture::Screen(kit::Handle topLevel, int x, int y) const {
    const auto& surface = platform.windows.at(topLevel).presented;
    if (x < 0 || y < 0 || x >= surface.Width() || y >= surface.Height()) return kit::CLR_INVALID;
    return surface.At(x, y);
}

