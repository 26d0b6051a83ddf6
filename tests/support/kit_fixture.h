// Gives each test a fresh window system on the test platform.
#pragma once

#include <gtest/gtest.h>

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

// Counts the live GDI objects of every kind, to prove nothing leaked.
struct GdiCounts {
    int pens, brushes, bitmaps, dcs;
    static GdiCounts Now();
    bool operator==(const GdiCounts&) const = default;
};
void PrintTo(const GdiCounts& c, std::ostream* os);
