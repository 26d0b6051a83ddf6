// An editor under a large, shown main window, driven by native pointer
// events the way a user drives it: every gesture goes through the kit's
// input routing and message dispatch.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "ramp/ramplet.h"
#include "tests/support/kit_fixture.h"
#include "toolkit/framework/window.h"

class RampFixture : public KitFixture {
protected:
    using Stop = std::tuple<double, kit::Colour, kit::Colour>;  // fraction, start, end

    void SetUp() override;
    // Replaces the editor by one of the given size, at (10, 10) of the main window.
    void MakeEditor(double width, double height);

    // Puts stops in place, lays them out and lets the editor paint them.
    void SetStops(const std::vector<Stop>& stops);
    std::vector<double> Fractions() const;
    std::vector<Stop> Stops() const;
    // Position of the hovered stop object in aInks, 0 when none.
    int Hovered() const;

    // Native pointer input at the editor's client pixels; each pumps unless
    // autoPump is off.
    void Move(int col, int row);
    void Press(int col, int row);    // left button down, a fresh click
    void Release(int col, int row);  // left button up
    void RightPress(int col, int row);
    void DoubleClick(int col, int row);  // down, up, down, up within the double-click time
    void SecondPress(int col, int row);  // left down soon after a click there: the double click
    void Leave();                        // the pointer goes to the main window

    // Delivers what is queued but serves no paint, so a test can see
    // whether the editor asked for one.
    void DeliverInputOnly();
    bool RepaintRequested() const;

    // What the screen shows at the editor's client pixel.
    kit::Colour Shown(int col, int row) const;

    // Stops equal to `expected`, fractions within 1e-12.
    ::testing::AssertionResult StopsAre(const std::vector<Stop>& expected) const;

    // The stops' invariants (BrokenStopInvariant) and the release of every
    // drawing object.
    ::testing::AssertionResult Invariants() const;

    std::unique_ptr<kit::TWindow> main;
    std::unique_ptr<TRamplet> ramp;
    GdiCounts idleGdi{};
    bool autoPump = true;
    std::uint64_t time = 100000;

private:
    void Native(kit::PointerAction action, kit::PointerButton button, int col, int row, std::int64_t flags);
};
