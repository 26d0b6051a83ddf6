// A stand-in for the native platform: the null platform that also records
// what the kit asks of it and answers dialogs from a script, so the kit can
// be tested without a display.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/platform/null_platform.h"

class TestPlatform : public kit::NullPlatform {
public:
    // Native state the kit created.
    struct NativeWindow {
        kit::TopLevelRequest request;
        bool shown = false;
        int showCommand = -1;
        kit::Surface presented;  // what the screen shows
    };

    std::optional<kit::PixelRect> CreateTopLevel(kit::Handle hWnd, const kit::TopLevelRequest& request) override;
    void DestroyTopLevel(kit::Handle hWnd) override;
    int WindowDpi(kit::Handle) override { return dpi; }
    void ShowTopLevel(kit::Handle hWnd, int showCommand) override;
    std::string LastErrorText() override { return refusal; }
    void Present(kit::Handle hWnd, const kit::Surface& pixels, const kit::PixelRect& changed) override;
    void ProcessEvents(bool wait) override;
    void SetCursor(kit::CursorShape shape) override;
    void Beep() override { ++beeps; }
    kit::Colour GetSystemColour(kit::SystemColour which) override;
    std::optional<kit::Colour> ChooseColour(kit::Handle owner, kit::Colour initial,
                                            const std::array<kit::Colour, 16>& customColours) override;
    // The dialog "closes": its answer is dropped, as a cancel.
    void CloseModalDialog() override { ++dialogsClosed; }
    bool CanShowDialogs() override { return dialogsAvailable; }
    kit::ErrorChoice ShowErrorDialog(const kit::ErrorDialogRequest& request) override;
    void OpenTextFile(const std::string& path) override { openedFiles.push_back(path); }

    // Script and records.
    std::map<kit::Handle, NativeWindow> windows;
    std::vector<kit::Handle> destroyed;
    std::vector<std::pair<kit::Handle, int>> shows;  // every ShowTopLevel call
    int presents = 0;  // Present calls; the last one's changed area:
    kit::PixelRect lastPresented;
    std::string refusal;                // non-empty: the next CreateTopLevel fails with it
    kit::FrameMargins frame = kit::kDefaultFrame;
    int dpi = 96;  // the scale windows are made at
    std::deque<std::function<void()>> events;  // run one per ProcessEvents
    int waitsWithoutEvents = 0;
    std::vector<kit::CursorShape> cursors;
    int beeps = 0;
    struct ColourRequest {
        kit::Handle owner;
        kit::Colour initial;
        std::array<kit::Colour, 16> custom;
    };
    std::vector<ColourRequest> colourRequests;
    std::deque<std::optional<kit::Colour>> colourAnswers;  // nothing: cancel
    std::function<void()> duringColourDialog;             // runs while the dialog is "open"
    int dialogsClosed = 0;  // by the kit, while open
    bool dialogsAvailable = true;
    std::vector<kit::ErrorDialogRequest> errorDialogs;
    kit::ErrorChoice errorChoice = kit::ErrorChoice::Quit;
    std::vector<std::string> openedFiles;
    kit::Colour windowText = 0x000000;
    kit::Colour windowColour = 0xFFFFFF;
};
