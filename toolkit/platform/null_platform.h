// The platform with no native side: windows exist only as the kit's own
// pixels, input never comes, no dialog can be shown.  It is the boundary's
// own, so the layers above run on it until a backend is set without
// knowing any backend, and a stand-in platform can start from it.
#pragma once

#include "toolkit/platform/platform.h"

namespace kit {

class NullPlatform : public Platform {
public:
    // The client area a sizable captioned Win32 window would have.
    std::optional<PixelRect> CreateTopLevel(Handle hWnd, const TopLevelRequest& request) override;
    void DestroyTopLevel(Handle) override {}
    void ShowTopLevel(Handle, int) override {}
    std::string LastErrorText() override { return {}; }

    void Present(Handle, const Surface&, const PixelRect&) override {}
    // Nothing ever arrives, so waiting would never end: that is an error.
    void ProcessEvents(bool wait) override;

    void SetCursor(CursorShape) override {}
    void Beep() override {}
    std::uint32_t DoubleClickTimeMs() override { return 500; }  // Win32's default
    Colour GetSystemColour(SystemColour which) override;

    // As if the user cancelled.
    std::optional<Colour> ChooseColour(Handle, Colour, const std::array<Colour, 16>&) override { return {}; }
    void CloseModalDialog() override {}

    bool CanShowDialogs() override { return false; }
    ErrorChoice ShowErrorDialog(const ErrorDialogRequest&) override { return ErrorChoice::Quit; }
    void OpenTextFile(const std::string&) override {}
};

}  // namespace kit
