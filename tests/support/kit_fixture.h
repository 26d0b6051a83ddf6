// Gives each test a fresh window system on the test platform.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/gdi_counts.h"
#include "tests/support/test_platform.h"
#include "toolkit/gdi/api.h"
#include "toolkit/gdi/surface_dc.h"
#include "toolkit/windowing/window_system.h"

class KitFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Pumps every queued message and pending paint.
    void Pump() { kit::TheWindowSystem().PumpMessages(); }

    // Pixel of what the platform shows for a top-level window.
    kit::Colour Screen(kit::Handle topLevel, int x, int y) const;

    TestPlatform platform;
};
