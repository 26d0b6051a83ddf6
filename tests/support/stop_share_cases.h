// The shares that setting the stops accepts and refuses, one table for
// every way in: the editor's SetStops, the widget's setStops and the
// control's RPM_SETSTOPS.  The stops must be at least one, each share
// finite and at least 0, and the shares must add up to 1 within 1e-9.
#pragma once

#include <limits>
#include <vector>

namespace stop_cases {

struct ShareCase {
    const char* what;
    std::vector<double> shares;  // one stop per share
    bool accepted;
};

inline const std::vector<ShareCase>& ShareCases() {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    static const std::vector<ShareCase> cases{
        {"no stop", {}, false},
        {"a negative share", {1.5, -0.5}, false},
        {"a negative first share", {-0.5, 1.5}, false},
        {"a share not a number", {1, nan}, false},
        {"a lone share not a number", {nan}, false},
        {"an infinite share", {inf}, false},
        {"an infinite share less one", {inf, -inf}, false},
        {"shares too large to add up", {1e308, 1e308}, false},
        {"shares short of the bar", {0.5, 0.4}, false},
        {"2e-9 too much", {0.5, 0.5 + 2e-9}, false},
        {"2e-9 too little", {0.5, 0.5 - 2e-9}, false},
        {"0.9e-9 too much", {0.5, 0.5 + 0.9e-9}, true},
        {"0.9e-9 too little", {0.5, 0.5 - 0.9e-9}, true},
        {"a share of nothing", {0, 1}, true},
        {"one stop", {1}, true},
    };
    return cases;
}

}  // namespace stop_cases
