/*
 * Makes a real exception arise inside the kit's message dispatch: PostFault queues a message, and
 * HandleEvent throws when the kit delivers it. ErrorText raises the same exception locally and
 * returns the kit's text for it.
 */
#include "tests/support/fault_probe.h"

#include <exception>
#include <vector>

#include "toolkit/base/winconst.h"
#include "toolkit/runtime/error_handler.h"

namespace {

constexpr std::uint32_t kFaultMessage = 0x8000;  // WM_APP: no window of the kit's uses it

kit::Result Fail() {
    // The list is empty, so at() throws std::out_of_range and nothing is returned.
    const std::vector<int> stops;
    return stops.at(3);
}

}  // namespace

FaultProbe::~FaultProbe() {
    if (kit::TheWindowSystem().IsWindow(window_)) kit::TheWindowSystem().DestroyWindow(window_);
}

void FaultProbe::PostFault(kit::Handle topLevel) {
    kit::WindowSystem& system = kit::TheWindowSystem();
    // A probe window that died, or that sits in another top-level window, is replaced.
    if (!system.IsWindow(window_) || system.GetParent(window_) != topLevel) {
        if (system.IsWindow(window_)) system.DestroyWindow(window_);
        system.RegisterClass({.name = HandlerName()});
        window_ = system.CreateWindow(HandlerName(), "", kit::WS_CHILD, 0, 0, 0, 0, topLevel, 0, this);
    }
    system.PostMessage(window_, kFaultMessage, 0, 0);
}

std::string FaultProbe::ErrorText() {
    try {
        Fail();
    } catch (...) {
        return kit::ErrorHandler::ErrorText(std::current_exception());
    }
    return {};
}

kit::Result FaultProbe::HandleEvent(std::uint32_t nMsg, std::int64_t, std::int64_t) {
    if (nMsg != kFaultMessage) return kit::NONE;
    return Fail();
}
