// The scale a DC draws at, for a picture laid out in client pixels.  At 96
// dpi every length and position is the client one, fraction and all, for
// the drawing operation to truncate; at any other scale it is scaled and
// rounded to a whole device pixel as a DPI-aware Win32 program rounds
// (MulDiv(length, dpi, 96): to the nearest, halves away from zero).
#pragma once

#include <algorithm>
#include <cmath>

#include "toolkit/base/dpi.h"
#include "toolkit/base/types.h"

namespace draw {

class DeviceScale {
public:
    // The scale of `hDC`; 96 dpi for anything that is no DC.
    explicit DeviceScale(kit::Handle hDC);
    explicit DeviceScale(int dpi) : dpi_(dpi > 0 ? dpi : kit::kDefaultDpi) {}

    int Dpi() const { return dpi_; }

    // A length or position of the 1x picture, in device pixels.
    double operator()(double v) const {
        if (dpi_ == kit::kDefaultDpi) return v;
        return std::round(v * dpi_ / kit::kDefaultDpi);
    }
    // A stop's column, which the 1x picture draws at the column truncated:
    // that column's device column (at 96, the column itself, for the
    // drawing operation to truncate).
    double Column(double x) const { return dpi_ == kit::kDefaultDpi ? x : (*this)(std::trunc(x)); }
    // How many device pixels across a one-pixel line of the 1x picture is.
    double Line() const { return std::max(1.0, (*this)(1)); }

private:
    int dpi_;
};

}  // namespace draw
