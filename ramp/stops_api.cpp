// The stops as a program embedding the editor reads and replaces them.
#include <cmath>

#include "ramp/ramplet.h"

namespace {

// The stops cover the bar exactly once: no share negative, and together the
// whole bar up to the rounding of a sum.  No stop at all sums to 0, and a
// share that is infinite or not a number leaves no finite sum.
bool CoverTheBar(const std::vector<RampletStop>& stops) {
    double sum = 0;
    for (const RampletStop& stop : stops) {
        if (stop.share < 0) return false;
        sum += stop.share;
    }
    return std::abs(sum - 1) <= 1e-9;
}

}  // namespace

std::vector<RampletStop> TRamplet::GetStops() const {
    std::vector<RampletStop> stops;
    stops.reserve(aInks.size());
    for (const auto& ink : aInks) stops.push_back({ink->nPorcentClr, ink->nColorStart, ink->nColorEnd});
    return stops;
}

bool TRamplet::SetStops(const std::vector<RampletStop>& aStops) {
    if (!CoverTheBar(aStops)) return false;
    // The same stops again keep their objects, and with them a hover or a
    // hold in progress: a host that echoes every change back loses no drag.
    if (aStops != GetStops()) {
        std::vector<std::unique_ptr<Tink>> inks;
        inks.reserve(aStops.size());
        for (const RampletStop& stop : aStops) inks.push_back(std::make_unique<Tink>(stop.share, stop.start, stop.end));
        inks.swap(aInks);
        if (nHandling_ > 0)
            for (auto& ink : inks) aRetired_.push_back(std::move(ink));
        ++nReplacements_;
        // The marker under the pointer may be gone, or stand elsewhere.
        oInkOver = nullptr;
        lCaptured = false;
        nCurrent_ = CurrentMarker();
        aHoldStart_.reset();
    }
    Relayout();
    return true;
}
