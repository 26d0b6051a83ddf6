// The start that several tests share: a press at 124, then one at 300 in
// the marker strip, each waited for on the screen, give two inner markers,
// on 123 and on 298, and the stops SplitAt124And300().
#pragma once

#include <gtest/gtest.h>

#include "tests/e2e/harness/ramplet_app.h"

namespace e2e {

::testing::AssertionResult MakeTwoInnerMarkers(const RampletApp& app);

}  // namespace e2e
