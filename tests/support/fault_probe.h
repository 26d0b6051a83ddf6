// A fault planted in the kit's dispatch, the way a slip in an event handler
// would make one: a hidden child window whose handler reads past the end of
// an empty list when a message posted to it arrives.  The error then comes
// out of the kit's ordinary dispatch, in whichever loop pumps its queue.
#pragma once

#include <string>

#include "toolkit/base/types.h"
#include "toolkit/windowing/window_system.h"

class FaultProbe : public kit::MessageHandler {
public:
    FaultProbe() = default;
    // Its window goes with it.
    ~FaultProbe() override;
    FaultProbe(const FaultProbe&) = delete;
    FaultProbe& operator=(const FaultProbe&) = delete;

    // Queues the fault for a probe window inside `topLevel`, made there on
    // first use.
    void PostFault(kit::Handle topLevel);
    // The kit's text for the error the fault raises: what a host is told.
    static std::string ErrorText();

    kit::Result HandleEvent(std::uint32_t nMsg, std::int64_t nWParam, std::int64_t nLParam) override;
    std::string HandlerName() const override { return "TFAULTPROBE"; }

private:
    kit::Handle window_ = 0;
};
