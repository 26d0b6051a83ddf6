// A sink that records what a backend tells the kit, and can act on it the
// way the kit does (destroy a window while it hears of it, answer a pump).
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "toolkit/platform/platform.h"

struct RecordingSink : kit::PlatformSink {
    struct Pointer {
        kit::Handle window;
        kit::PointerEvent event;
    };
    std::vector<Pointer> pointers;
    std::vector<kit::Handle> leaves;
    std::vector<std::pair<int, int>> resizes;
    std::vector<int> scales;  // dpi
    std::vector<kit::Handle> exposures;
    std::vector<kit::Handle> closeRequests;
    std::vector<kit::Handle> destructions;
    int pumps = 0;
    std::function<void(kit::Handle)> onPointerLeft;
    std::function<void(kit::Handle)> onCloseRequested;
    std::function<void()> onPump;

    void OnPointer(kit::Handle topLevel, const kit::PointerEvent& event) override {
        pointers.push_back({topLevel, event});
    }
    void OnPointerLeft(kit::Handle topLevel) override {
        leaves.push_back(topLevel);
        if (onPointerLeft) onPointerLeft(topLevel);
    }
    void OnClientResized(kit::Handle, int width, int height) override { resizes.emplace_back(width, height); }
    void OnScaleChanged(kit::Handle, int dpi) override { scales.push_back(dpi); }
    void OnExposed(kit::Handle topLevel) override { exposures.push_back(topLevel); }
    void OnCloseRequested(kit::Handle topLevel) override {
        closeRequests.push_back(topLevel);
        if (onCloseRequested) onCloseRequested(topLevel);
    }
    void OnDestroyed(kit::Handle topLevel) override { destructions.push_back(topLevel); }
    void PumpMessages() override {
        ++pumps;
        if (onPump) onPump();
    }
};
