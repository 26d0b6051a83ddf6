/*
 * Drives one editor inside a large main window and reads back its stops, hover, pixels and repaint
 * requests. Gestures go through Native, which turns editor pixels into a pointer event for the
 * main window, stamped with a shared clock that only moves forward, and then pumps unless autoPump
 * is off. MakeEditor has to run before any gesture or check, because it creates the editor and
 * records the drawing-object counts that Invariants compares against.
 */
#include "tests/ramp/ramp_fixture.h"

#include <cmath>
#include <sstream>
#include <string>

#include "tests/support/editor_invariants.h"
#include "toolkit/base/winconst.h"

using namespace kit;

void RampFixture::SetUp() {
    KitFixture::SetUp();
    main = TWindow::New({.nTop = 0, .nLeft = 0, .nBottom = 1999, .nRight = 1999, .lPixel = true});
    TheWindowSystem().ShowWindow(main->hWnd, SW_SHOWNORMAL);
    MakeEditor(400, 70);
}

void RampFixture::MakeEditor(double width, double height) {
    // The old editor goes first; assigning directly would create the new one while the old one
    // still existed.
    ramp.reset();
    ramp = TRamplet::New({.nWidth = width, .nHeight = height});
    Pump();
    // Taken after the pump, so the baseline is that of an editor that has settled and painted.
    idleGdi = GdiCounts::Now();
}

void RampFixture::SetStops(const std::vector<Stop>& stops) {
    ramp->aInks.clear();
    for (const auto& [fraction, start, end] : stops) ramp->AddInk(fraction, start, end);
    // The hovered stop may be one that was just cleared, and the pointer must not outlive it.
    ramp->oInkOver = nullptr;
    // Painting alone changes neither the segments nor the marker columns, so new stops need this
    // layout before the refresh.
    ramp->aGradOut = ramp->BuildGradientArray();
    ramp->Refresh();
    Pump();
}

std::vector<double> RampFixture::Fractions() const {
    std::vector<double> f;
    for (const auto& ink : ramp->aInks) f.push_back(ink->nPorcentClr);
    return f;
}

std::vector<RampFixture::Stop> RampFixture::Stops() const {
    std::vector<Stop> s;
    for (const auto& ink : ramp->aInks) s.emplace_back(ink->nPorcentClr, ink->nColorStart, ink->nColorEnd);
    return s;
}

int RampFixture::Hovered() const {
    // Compares objects, not positions, so of two stops closing at the same column it finds the one
    // really held. The result counts from 1.
    for (std::size_t k = 0; k < ramp->aInks.size(); ++k)
        if (ramp->aInks[k].get() == ramp->oInkOver) return int(k + 1);
    return 0;
}

void RampFixture::Native(PointerAction action, PointerButton button, int col, int row, std::int64_t flags) {
    // Read for each event, so the pixels stay right after a test moves or resizes the editor.
    const PixelRect r = TheWindowSystem().GetWindowRect(ramp->hWnd);
    TheWindowSystem().OnPointer(main->hWnd, PointerEvent{action, button, r.left + col, r.top + row, flags, time});
    if (autoPump) Pump();
}

void RampFixture::Move(int col, int row) {
    time += 20;
    Native(PointerAction::Move, PointerButton::None, col, row, 0);
}

void RampFixture::Press(int col, int row) {
    time += 2000;  // never the second click of a double click
    Native(PointerAction::Press, PointerButton::Left, col, row, MK_LBUTTON);
}

void RampFixture::Release(int col, int row) {
    time += 20;
    Native(PointerAction::Release, PointerButton::Left, col, row, 0);
}

void RampFixture::RightPress(int col, int row) {
    time += 2000;
    Native(PointerAction::Press, PointerButton::Right, col, row, MK_RBUTTON);
    time += 20;
    Native(PointerAction::Release, PointerButton::Right, col, row, 0);
}

void RampFixture::DoubleClick(int col, int row) {
    Press(col, row);
    Release(col, row);
    // Comes 40 after the first press, where Press would add 2000 and start a new click.
    SecondPress(col, row);
    Release(col, row);
}

void RampFixture::SecondPress(int col, int row) {
    time += 20;
    Native(PointerAction::Press, PointerButton::Left, col, row, MK_LBUTTON);
}

void RampFixture::Leave() {
    const PixelRect r = TheWindowSystem().GetWindowRect(ramp->hWnd);
    time += 20;
    TheWindowSystem().OnPointer(main->hWnd,
                                PointerEvent{PointerAction::Move, PointerButton::None, r.left - 5, r.top - 5, 0, time});
    if (autoPump) Pump();
}

void RampFixture::DeliverInputOnly() {
    Msg msg;
    // Looks without removing first, so a WM_PAINT stays queued and the loop ends there;
    // dispatching it would wipe out the request that RepaintRequested looks for.
    while (TheWindowSystem().PeekMessage(msg, false) && msg.message != WM_PAINT) {
        TheWindowSystem().PeekMessage(msg, true);
        TheWindowSystem().DispatchMessage(msg);
    }
}

bool RampFixture::RepaintRequested() const { return !TheWindowSystem().GetUpdateRegion(ramp->hWnd).Empty(); }

Colour RampFixture::Shown(int col, int row) const {
    const PixelRect r = TheWindowSystem().GetWindowRect(ramp->hWnd);
    return Screen(main->hWnd, r.left + col, r.top + row);
}

::testing::AssertionResult RampFixture::StopsAre(const std::vector<Stop>& expected) const {
    const std::vector<Stop> actual = Stops();
    bool same = actual.size() == expected.size();
    // Testing same first keeps the loop from indexing past a shorter expected list, and ends it at
    // the first difference.
    for (std::size_t k = 0; same && k < actual.size(); ++k) {
        // Fractions that come from sums and differences carry rounding errors, so they get a
        // tolerance; colours must match exactly.
        same = std::abs(std::get<0>(actual[k]) - std::get<0>(expected[k])) <= 1e-12 &&
               std::get<1>(actual[k]) == std::get<1>(expected[k]) && std::get<2>(actual[k]) == std::get<2>(expected[k]);
    }
    if (same) return ::testing::AssertionSuccess();
    std::ostringstream os;
    os << "stops are";
    for (const auto& [f, start, end] : actual) os << " {" << f << ", " << std::hex << start << ", " << end << std::dec << "}";
    return ::testing::AssertionFailure() << os.str();
}

::testing::AssertionResult RampFixture::Invariants() const {
    // An empty string means the stops are in order; only then are the drawing objects counted.
    if (const std::string broken = BrokenStopInvariant(*ramp); !broken.empty()) return ::testing::AssertionFailure() << broken;
    if (!(GdiCounts::Now() == idleGdi)) {
        std::ostringstream os;
        PrintTo(GdiCounts::Now(), &os);
        return ::testing::AssertionFailure() << "drawing objects left alive: " << os.str();
    }
    return ::testing::AssertionSuccess();
}
