// The keyboard: focus on one marker at a time, the current one, and the
// edits of the pointer's gestures made on it by keys.  The keys move a
// boundary as a drag does, split a stop as a press does, recolour and
// remove as a double click and a right press do.
#include <algorithm>
#include <cmath>

#include "ramp/ramplet.h"
#include "toolkit/base/winconst.h"
#include "toolkit/framework/services.h"

namespace {
// A boundary set by a program may lie off the hundredths a drag keeps to;
// a step goes to the next hundredth that way, up to a rounding of the sum.
constexpr double kOnGrid = 1e-9;
}  // namespace

int TRamplet::CurrentMarker() const { return std::clamp(nCurrent_, 0, MarkerCount() - 1); }

int TRamplet::MarkerOf(const Tink* ink, bool leftEnd) const {
    const int k = PosOf(ink);
    return leftEnd && k == 1 ? 0 : k;
}

bool TRamplet::WantsKey(int nKey, std::int64_t nKeyFlags) const {
    switch (nKey) {
        case kit::VK_TAB: {
            // Past the last marker, or before the first, focus goes on.
            const bool backward = (nKeyFlags & kit::MK_SHIFT) != 0;
            return backward ? CurrentMarker() > 0 : CurrentMarker() < MarkerCount() - 1;
        }
        // Outside a drag Escape is not the editor's: a dialog may cancel with it.
        case kit::VK_ESCAPE: return lCaptured;
        case kit::VK_LEFT:
        case kit::VK_RIGHT:
        case kit::VK_PRIOR:
        case kit::VK_NEXT:
        case kit::VK_HOME:
        case kit::VK_END:
        case kit::VK_INSERT:
        case kit::VK_DELETE:
        case kit::VK_RETURN:
        case kit::VK_SPACE: return !lCaptured;
        default: return false;
    }
}

kit::Result TRamplet::GotFocus(std::int64_t nHow) {
    lFocused_ = true;
    if (nHow == kit::FOCUS_FORWARD) nCurrent_ = 0;
    if (nHow == kit::FOCUS_BACKWARD) nCurrent_ = MarkerCount() - 1;
    // The cue shows for focus that came by the keyboard, and a press hides
    // it; focus that came back otherwise finds it as it was.
    if (nHow == kit::FOCUS_FORWARD || nHow == kit::FOCUS_BACKWARD) lShowFocus_ = true;
    if (nHow == kit::FOCUS_POINTER) lShowFocus_ = false;
    Refresh();
    return 0;
}

kit::Result TRamplet::LostFocus() {
    lFocused_ = false;
    Refresh();
    return 0;
}

bool TRamplet::MoveMarkerTo(int nMarker, double fraction) {
    if (nMarker <= 0 || nMarker >= MarkerCount() - 1 || !std::isfinite(fraction)) return false;
    const std::vector<RampletStop> before = GetStops();
    MoveBoundary(nMarker, fraction);
    // One whole gesture of the user's, as a key's edit is; telling may
    // delete the editor, so nothing of it is touched after.
    const bool edited = GetStops() != before;
    TellUser(edited, edited);
    return true;
}

void TRamplet::MoveCurrentBy(int nHundredths) {
    const int m = CurrentMarker();
    if (m == 0 || m == MarkerCount() - 1) return;  // the ends are fixed
    double at = 0;  // where the boundary stands
    for (int i = 0; i < m; ++i) at += aInks[std::size_t(i)]->nPorcentClr;
    const double from = nHundredths > 0 ? std::floor(at * 100 + kOnGrid) : std::ceil(at * 100 - kOnGrid);
    MoveBoundary(m, (from + nHundredths) / 100);
}

kit::Result TRamplet::KeyDown(int nKey, std::int64_t nKeyFlags) {
    if (!WantsKey(nKey, nKeyFlags)) return kit::NONE;
    const int m = CurrentMarker();
    const int last = MarkerCount() - 1;
    const bool inner = 0 < m && m < last;
    switch (nKey) {
        case kit::VK_ESCAPE: {
            // A drag in progress: the boundary goes back, the drag ends.
            const int k = PosOf(oInkOver);
            if (k > 0 && k < int(aInks.size())) {
                aInks[std::size_t(k - 1)]->nPorcentClr = aHeldShares_[0];
                aInks[std::size_t(k)]->nPorcentClr = aHeldShares_[1];
            }
            lCaptured = false;
            Relayout();
            break;
        }
        case kit::VK_TAB: nCurrent_ = m + ((nKeyFlags & kit::MK_SHIFT) != 0 ? -1 : 1); break;
        case kit::VK_LEFT: MoveCurrentBy(-1); break;
        case kit::VK_RIGHT: MoveCurrentBy(1); break;
        case kit::VK_PRIOR: MoveCurrentBy(lPageUpRight ? 10 : -10); break;
        case kit::VK_NEXT: MoveCurrentBy(lPageUpRight ? -10 : 10); break;
        case kit::VK_HOME:
            if (inner) MoveBoundary(m, 0);
            break;
        case kit::VK_END:
            if (inner) MoveBoundary(m, 1);
            break;
        case kit::VK_INSERT: {
            // The stop on the marker's right, on the right end the last one,
            // split at its middle with the colour the bar shows there.
            const std::size_t i = std::size_t(std::min(m, last - 1));
            const Tink& ink = *aInks[i];
            double from = 0;
            for (std::size_t j = 0; j < i; ++j) from += aInks[j]->nPorcentClr;
            SplitStop(i, from + ink.nPorcentClr / 2, BarColourAt(std::trunc((ink.nColStart + ink.nColEnd) / 2)));
            break;
        }
        case kit::VK_DELETE:
            if (inner) {
                RemoveBoundary(m);
            } else {
                kit::MsgBeep();  // the ends are fixed
            }
            break;
        default:  // Enter, Space
            if (!Recolour(m == 0 ? aInks[0].get() : aInks[std::size_t(m - 1)].get(), m == 0)) return 0;
            break;
    }
    // The cue shows from the first key on, on the marker now current.
    lShowFocus_ = true;
    Refresh();
    return 0;
}
