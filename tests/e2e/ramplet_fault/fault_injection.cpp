/*
 * Wraps the sink the platform already has in one that forwards every call to it and adds two
 * effects: a fault posted after a middle press, and a magenta picture presented before an exposure
 * is passed on. Arming reads the current sink, so one must be set by then.
 */
#include "tests/e2e/ramplet_fault/fault_injection.h"

#include "tests/support/fault_probe.h"
#include "toolkit/platform/platform.h"
#include "toolkit/raster/surface.h"
#include "toolkit/windowing/window_system.h"

namespace {

constexpr kit::Colour kSentinel = 0xFF00FF;  // magenta: nothing the program paints

class FaultingSink : public kit::PlatformSink {
public:
    FaultingSink(kit::Platform& platform, kit::PlatformSink& kit) : platform_(platform), kit_(kit) {}

    void OnPointer(kit::Handle topLevel, const kit::PointerEvent& event) override {
        kit_.OnPointer(topLevel, event);
        // Tests for the press alone, so the release of the same click posts no second fault.
        if (event.action == kit::PointerAction::Press && event.button == kit::PointerButton::Middle)
            probe_.PostFault(topLevel);  // queued: the error comes out of the ordinary dispatch
    }
    void OnPointerLeft(kit::Handle topLevel) override { kit_.OnPointerLeft(topLevel); }
    void OnClientResized(kit::Handle topLevel, int width, int height) override {
        kit_.OnClientResized(topLevel, width, height);
    }
    void OnScaleChanged(kit::Handle topLevel, int dpi) override { kit_.OnScaleChanged(topLevel, dpi); }
    void OnExposed(kit::Handle topLevel) override {
        // With no surface for the window there is no size to fill: the sentinel is skipped, the
        // exposure still forwarded.
        if (const kit::Surface* shown = kit::TheWindowSystem().GetSurface(topLevel)) {
            const kit::Surface sentinel(shown->Width(), shown->Height(), kSentinel);
            platform_.Present(topLevel, sentinel, sentinel.Bounds());
        }
        // Must follow the sentinel, which would otherwise cover whatever the kit presents during
        // this call.
        kit_.OnExposed(topLevel);
    }
    void OnCloseRequested(kit::Handle topLevel) override { kit_.OnCloseRequested(topLevel); }
    void OnDestroyed(kit::Handle topLevel) override { kit_.OnDestroyed(topLevel); }
    void PumpMessages() override { kit_.PumpMessages(); }

private:
    kit::Platform& platform_;
    // The sink in place before arming; it has to outlive this object.
    kit::PlatformSink& kit_;
    FaultProbe probe_;
};

}  // namespace

void ArmFaultInjection(kit::Platform& platform) {
    // Never freed: the kit may still reach it while the process exits.
    platform.SetSink(new FaultingSink(platform, *platform.Sink()));
}
