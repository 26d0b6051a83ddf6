// The editor as another program holds it, whatever its toolkit: a TRamplet
// filling a kit window that lives inside the program's native window.  The
// Qt widget and the Win32 control are each a thin adapter over this.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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
    // While the host disables the editor: its frame and markers' outlines in
    // the host's disabled colour, and no pointer input.  nullopt enables it.
    void SetDisabled(std::optional<kit::Colour> outline);

    // Keyboard focus, which the host's native control takes as its own
    // toolkit's controls do.  How it came decides where the editor starts:
    // Tab on its first marker, Shift+Tab on its last.
    enum class FocusCause { Forward, Backward, Pointer, Other };
    void FocusIn(FocusCause how);
    void FocusOut();
    // Keys as Win32's virtual-key codes.  WantsKey: whether the editor uses
    // the key now (Tab only while a marker is left that way, Escape only
    // during a drag); Key gives it to the editor and answers the same.
    bool WantsKey(int virtualKey, bool shift) const;
    bool Key(int virtualKey, bool shift);
    // Which way Page Up moves a boundary: the host toolkit's slider's way.
    void SetPageUpRight(bool right);

    // The markers, as an assistive technology reads them: 0 is the left
    // end, Markers() - 1 the right end.
    struct Marker {
        double percent;                   // where it stands on the bar, 0 to 100
        std::optional<kit::Colour> left;  // the colour on its left, none for the left end
        std::optional<kit::Colour> right;
        kit::PixelRect box;  // in the editor's client pixels
    };
    int Markers() const;
    Marker MarkerAt(int marker) const;
    int CurrentMarker() const;
    bool HasFocus() const;
    // Moves an inner marker as the keys do, as the user's change; false for
    // an end marker or one not there.
    bool SetMarkerPercent(int marker, double percent);

    // After every change the user makes, never for one made through SetStops.
    std::function<void()> onChanged{};
    // After focus or the current marker moved.
    std::function<void()> onCurrentChanged{};
    // Once a user gesture that changed the stops is over, after its last
    // onChanged: a hold's release, an insert, an accepted recolour, a removal.
    std::function<void()> onEditFinished{};
    // A run-time error in the editor: the event that failed was dropped.
    std::function<void(const std::string& text)> onError{};

private:
    HostedEditor() = default;
    void ReportError(const std::string& text);

    std::unique_ptr<kit::THostWindow> window_;
    std::unique_ptr<TRamplet> ramp_;
};

}  // namespace embed
