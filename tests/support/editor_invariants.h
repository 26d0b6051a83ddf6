// What the editor promises after any message, whatever came before: the
// editor's tests, the fuzzer and the reliability tests check it after what
// they send.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "ramp/ramplet.h"
#include "toolkit/framework/services.h"

// The first promise about its stops that the editor breaks, or nothing:
// these hold after any message, whatever happened to its window before.
inline std::string BrokenStopInvariant(const TRamplet& r) {
    const auto& inks = r.aInks;
    if (inks.empty()) return "no stop left";
    const auto stop = [](std::size_t k) { return "stop " + std::to_string(k + 1); };

    double sum = 0;
    for (std::size_t k = 0; k < inks.size(); ++k) {
        const Tink& ink = *inks[k];
        sum += ink.nPorcentClr;
        if (!(ink.nPorcentClr >= 0)) return stop(k) + " has the fraction " + std::to_string(ink.nPorcentClr);
        if (k + 1 < inks.size() && ink.nColorEnd != inks[k + 1]->nColorStart)
            return "the boundary after " + stop(k) + " has two colours";
    }
    if (!(std::abs(sum - 1) <= 1e-9)) return "the fractions add up to " + std::to_string(sum);

    if (r.aGradOut.size() != inks.size()) return "the segment array has a stale length";
    for (std::size_t k = 0; k < inks.size(); ++k) {
        const Tink& ink = *inks[k];
        if (!(r.aGradOut[k] == draw::Segment{ink.nPorcentClr, ink.nColorStart, ink.nColorEnd}))
            return "the segment of " + stop(k) + " is stale";
    }

    if (r.oInkOver && std::none_of(inks.begin(), inks.end(), [&](const auto& ink) { return ink.get() == r.oInkOver; }))
        return "the hovered stop is not one of the stops";
    if (r.lCaptured && !r.oInkOver) return "a hold without a held stop";
    return {};
}

// The first promise the editor breaks, or nothing: those about its stops,
// and that its stops stand where the layout of their fractions over the
// present width puts them.  Nothing may resize the editor between its last
// edit and this check.
inline std::string BrokenInvariant(const TRamplet& r) {
    if (std::string broken = BrokenStopInvariant(r); !broken.empty()) return broken;
    const auto& inks = r.aInks;
    const auto stop = [](std::size_t k) { return "stop " + std::to_string(k + 1); };

    // The same arithmetic as the layout, so the columns compare exactly.
    const kit::Rect client = kit::GetClientRect(r.hWnd);
    const double barLeft = client.left + r.nMargin;
    const double barRight = client.right - r.nMargin;
    const double usable = (barRight - barLeft) - 2;
    double column = barLeft;
    for (std::size_t k = 0; k < inks.size(); ++k) {
        const Tink& ink = *inks[k];
        if (ink.nColStart != column) return stop(k) + " starts off its layout";
        column += usable * ink.nPorcentClr;
        if (ink.nColEnd != (k + 1 == inks.size() ? barRight - 2 : column)) return stop(k) + " ends off its layout";
    }
    return {};
}
