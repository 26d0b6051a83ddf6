// THostWindow: a top-level window of the kit that lives inside another
// program's native window (a QWidget, an HWND), filling it.  The program's
// own event loop drives it; an error in one of its handlers is reported to
// the program and the message that failed is dropped.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "toolkit/framework/window.h"

namespace kit {

class THostWindow : public TWindow {
public:
    // Throws a KitError when the platform cannot make the native window.
    static std::unique_ptr<THostWindow> New(std::uintptr_t nativeHost, Colour background);

    // What the margins its controls leave show.
    void SetBackground(Colour colour);
    void SetErrorReport(std::function<void(const std::string& text)> report);
    // Called with the client size whenever the host resizes the window.
    std::function<void(int nWidth, int nHeight)> bClientResized{};

    Result HandleEvent(std::uint32_t nMsg, std::int64_t nWParam, std::int64_t nLParam) override;
    std::string ClassName() const override { return "THOSTWINDOW"; }
    static bool lRegistered;

protected:
    THostWindow() = default;
    bool& RegisteredFlag() override { return lRegistered; }
    // Nothing is drawn where its controls cover the whole update region.
    void Paint() override;
};

}  // namespace kit
