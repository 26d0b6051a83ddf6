// The default editor under a large, shown main window, and what the screen
// shows of it, for the tests that compare its picture with the rules.
#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "ramp/ramplet.h"
#include "tests/support/kit_fixture.h"
#include "toolkit/framework/window.h"
#include "toolkit/raster/surface.h"

class PaintedEditor : public KitFixture {
protected:
    using Stop = std::tuple<double, kit::Colour, kit::Colour>;  // fraction, start, end

    // The main window, made at `dpi` on a `background` pane, and the editor in it.
    void Open(kit::Colour background, int dpi);

    // What the screen shows of the editor, in device pixels.
    kit::Surface Shown() const;

    // Puts stops in place, lays them out and lets the editor paint them.
    void SetStops(const std::vector<Stop>& stops);

    std::unique_ptr<kit::TWindow> main;
    std::unique_ptr<TRamplet> ramp;
};
