// Every message to the editor comes in here.  The leave notification goes
// to MouseLeave, as the kit's dispatch does not route it; pointer input is
// dropped while the host disables the editor; and when the user's gesture
// has changed the stops, bChanged is called once the handler is done with
// them, then bFinished once the gesture is over, as bCurrentChanged is
// called when focus or the current marker moved.
#include <memory>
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

bool IsPointerInput(std::uint32_t nMsg) {
    return (kit::WM_MOUSEMOVE <= nMsg && nMsg <= kit::WM_MBUTTONDBLCLK) || nMsg == kit::WM_MOUSELEAVE;
}

}  // namespace

kit::Result TRamplet::HandleEvent(std::uint32_t nMsg, std::int64_t nWParam, std::int64_t nLParam) {
    if (nDisabled_ && IsPointerInput(nMsg)) return kit::NONE;
    std::optional<std::vector<RampletStop>> before;
    if (MayChangeStops(nMsg, lCaptured)) before = GetStops();
    const std::uint64_t replacements = nReplacements_;
    const int current = CurrentMarker();
    const bool focused = lFocused_;
    const bool cueShown = ShowsFocusCue();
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
    // A handler may hide the focus cue, or move it, with no edit that
    // repaints (a press on a marker): the picture follows it all the same.
    if (ShowsFocusCue() != cueShown || (cueShown && CurrentMarker() != current)) Refresh();

    // What the user's message did to the stops.  Stops replaced through
    // SetStops meanwhile are the host's, and SetStops ended any hold.
    bool edited = false;
    bool finished = false;
    if (before && nReplacements_ == replacements) {
        edited = GetStops() != *before;
        finished = edited;
        if (lCaptured) {
            // A hold goes on: its gesture ends with it.
            if (!aHoldStart_) aHoldStart_ = *before;
            finished = false;
        } else if (aHoldStart_) {
            // The hold is over: a drag back to where it began changed nothing.
            finished = GetStops() != *aHoldStart_;
            aHoldStart_.reset();
        }
    }
    // Copies: a callback may replace itself, or delete the editor.
    const std::function<void()> currentChanged = bCurrentChanged;
    const std::weak_ptr<void> alive = lifetime_;
    if ((CurrentMarker() != current || lFocused_ != focused) && currentChanged) currentChanged();
    if (!alive.expired()) TellUser(edited, finished);
    return result;
}

void TRamplet::TellUser(bool lChanged, bool lFinished) {
    // Copies: a callback may replace itself, or delete the editor.
    const std::weak_ptr<void> alive = lifetime_;
    const std::function<void()> changed = lChanged ? bChanged : nullptr;
    const std::function<void()> finished = lFinished ? bFinished : nullptr;
    if (changed) changed();
    if (finished && !alive.expired()) finished();
}

void TRamplet::SetDisabled(std::optional<kit::Colour> colour) {
    if (colour == nDisabled_) return;
    nDisabled_ = colour;
    if (colour) {
        const bool held = lCaptured;
        if (oInkOver) kit::CursorArrow();
        oInkOver = nullptr;
        lCaptured = false;
        const bool finished = held && aHoldStart_ && GetStops() != *aHoldStart_;
        aHoldStart_.reset();
        Refresh();
        if (finished) TellUser(false, true);
        return;
    }
    Refresh();
}
