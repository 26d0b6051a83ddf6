// The editor as another program holds it, whatever its toolkit: a TRamplet
// filling a kit window that lives inside the program's native window.  The
// Qt widget and the Win32 control are each a thin adapter over this.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ramp/ramplet_stop.h"
#include "toolkit/base/types.h"

class TRamplet;
namespace kit {
class THostWindow;
}

namespace embed {

class HostedEditor {
public:
    // Null, and why in `error`, when the editor cannot be made there.
    static std::unique_ptr<HostedEditor> Create(std::uintptr_t nativeHost, kit::Colour background,
                                                std::string& error);
    ~HostedEditor();
    HostedEditor(const HostedEditor&) = delete;
    HostedEditor& operator=(const HostedEditor&) = delete;

    std::vector<RampletStop> Stops() const;
    // The editor's own rule decides; false too when an error stopped it
    // (the host is told through `onError`).
    bool SetStops(const std::vector<RampletStop>& stops);
    // What the editor's margins show: the host's background.
    void SetBackground(kit::Colour colour);

    // After every change the user makes, never for one made through SetStops.
    std::function<void()> onChanged{};
    // A run-time error in the editor: the event that failed was dropped.
    std::function<void(const std::string& text)> onError{};

private:
    HostedEditor() = default;
    void ReportError(const std::string& text);

    std::unique_ptr<kit::THostWindow> window_;
    std::unique_ptr<TRamplet> ramp_;
};

}  // namespace embed
