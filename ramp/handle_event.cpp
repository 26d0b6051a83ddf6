// Every message to the editor comes in here.  The leave notification goes
// to MouseLeave, as the kit's dispatch does not route it; and when the
// user's gesture has changed the stops, bChanged is called once the handler
// is done with them, as bCurrentChanged is when focus or the current marker
// moved.
#include <optional>

#include "ramp/ramplet.h"
#include "toolkit/base/winconst.h"
#include "toolkit/framework/services.h"

namespace {

// Painting and hovering change no stop; every other message might.
bool MayChangeStops(std::uint32_t nMsg, bool holding) {
    if (nMsg == kit::WM_PAINT || nMsg == kit::WM_ERASEBKGND) return false;
    return nMsg != kit::WM_MOUSEMOVE || holding;
}

}  // namespace

kit::Result TRamplet::HandleEvent(std::uint32_t nMsg, std::int64_t nWParam, std::int64_t nLParam) {
    std::optional<std::vector<RampletStop>> before;
    if (MayChangeStops(nMsg, lCaptured)) before = GetStops();
    const std::uint64_t replacements = nReplacements_;
    const int current = CurrentMarker();
    const bool focused = lFocused_;
    // A handler that runs a message loop of its own (the colour dialog's)
    // may see its window destroyed meanwhile, and the editor deleted with
    // it: once the window is gone, nothing of the editor is touched.
    const kit::Handle self = hWnd;
    const auto gone = [self] { return !kit::TheWindowSystem().IsWindow(self); };

    class Handling {
    public:
        Handling(TRamplet& ramp, kit::Handle self) : ramp_(ramp), self_(self) { ++ramp_.nHandling_; }
        ~Handling() {
            if (!kit::TheWindowSystem().IsWindow(self_)) return;
            if (--ramp_.nHandling_ == 0) ramp_.aRetired_.clear();
        }
        Handling(const Handling&) = delete;
        Handling& operator=(const Handling&) = delete;

    private:
        TRamplet& ramp_;
        const kit::Handle self_;
    };
    kit::Result result;
    {
        const Handling handling(*this, self);
        result = nMsg == kit::WM_MOUSELEAVE ? MouseLeave(kit::nHiWord(nLParam), kit::nLoWord(nLParam), nWParam)
                                            : kit::TControl::HandleEvent(nMsg, nWParam, nLParam);
    }
    if (gone()) return result;

    // Copies: a callback may replace itself, or delete the editor.
    const std::function<void()> currentChanged = bCurrentChanged;
    const std::function<void()> changed = bChanged;
    // Stops replaced through SetStops meanwhile are the host's, not the user's.
    const bool edited = before && nReplacements_ == replacements && GetStops() != *before;
    const std::weak_ptr<void> alive = lifetime_;
    if ((CurrentMarker() != current || lFocused_ != focused) && currentChanged) currentChanged();
    if (edited && changed && !alive.expired()) changed();
    return result;
}
