#include "tests/e2e/ramplet_fault/fault_injection.h"

#include <vector>

#include "toolkit/base/winconst.h"
#include "toolkit/platform/platform.h"
#include "toolkit/raster/surface.h"
#include "toolkit/windowing/window_system.h"

namespace {

constexpr std::uint32_t kFaultMessage = 0x8000;  // WM_APP: no window of the program uses it
constexpr const char* kProbeClass = "TFAULTPROBE";
constexpr kit::Colour kSentinel = 0xFF00FF;  // magenta: nothing the program paints

// A hidden child window whose handler fails when the fault message reaches
// it: an index past the end of an empty list, as a slip in an event handler
// would make.
class FaultProbe : public kit::MessageHandler {
public:
    kit::Result HandleEvent(std::uint32_t nMsg, std::int64_t, std::int64_t) override {
        if (nMsg != kFaultMessage) return kit::NONE;
        const std::vector<int> stops;
        return stops.at(3);
    }
    std::string HandlerName() const override { return kProbeClass; }
};

class FaultingSink : public kit::PlatformSink {
public:
    FaultingSink(kit::Platform& platform, kit::PlatformSink& kit) : platform_(platform), kit_(kit) {}

    void OnPointer(kit::Handle topLevel, const kit::PointerEvent& event) override {
        kit_.OnPointer(topLevel, event);
        if (event.action == kit::PointerAction::Press && event.button == kit::PointerButton::Middle)
            PostFault(topLevel);
    }
    void OnPointerLeft(kit::Handle topLevel) override { kit_.OnPointerLeft(topLevel); }
    void OnClientResized(kit::Handle topLevel, int width, int height) override {
        kit_.OnClientResized(topLevel, width, height);
    }
    void OnExposed(kit::Handle topLevel) override {
        if (const kit::Surface* shown = kit::TheWindowSystem().GetSurface(topLevel)) {
            const kit::Surface sentinel(shown->Width(), shown->Height(), kSentinel);
            platform_.Present(topLevel, sentinel, sentinel.Bounds());
        }
        kit_.OnExposed(topLevel);
    }
    void OnCloseRequested(kit::Handle topLevel) override { kit_.OnCloseRequested(topLevel); }
    void PumpMessages() override { kit_.PumpMessages(); }

private:
    // Queued, so that the error comes out of the ordinary dispatch.
    void PostFault(kit::Handle topLevel) {
        if (!kit::TheWindowSystem().IsWindow(probeWindow_)) {
            kit::TheWindowSystem().RegisterClass({.name = kProbeClass});
            probeWindow_ =
                kit::TheWindowSystem().CreateWindow(kProbeClass, "", kit::WS_CHILD, 0, 0, 0, 0, topLevel, 0, &probe_);
        }
        kit::TheWindowSystem().PostMessage(probeWindow_, kFaultMessage, 0, 0);
    }

    kit::Platform& platform_;
    kit::PlatformSink& kit_;
    FaultProbe probe_;
    kit::Handle probeWindow_ = 0;
};

}  // namespace

void ArmFaultInjection(kit::Platform& platform) {
    // Never freed: the kit may still reach it while the process exits.
    platform.SetSink(new FaultingSink(platform, *platform.Sink()));
}
