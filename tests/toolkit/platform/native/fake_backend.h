// A backend with no system behind it, built on the backend core: its windows
// sit at screen places the test gives them, its dialogs answer from a
// script, and it records what the core asks of them.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/platform/native/backend_core.h"

// What became of the windows, kept where a test can read it after they,
// or the backend, have gone.
struct WindowLog {
    std::vector<kit::Handle> destroyed;  // their native side ended
    std::vector<kit::Handle> deleted;    // the objects gone
    bool Destroyed(kit::Handle hWnd) const { return std::count(destroyed.begin(), destroyed.end(), hWnd) != 0; }
    bool Deleted(kit::Handle hWnd) const { return std::count(deleted.begin(), deleted.end(), hWnd) != 0; }
};

class FakeWindow : public kit::NativeWindow {
public:
    FakeWindow(kit::Platform& platform, kit::Handle hWnd, WindowLog& log) : NativeWindow(platform, hWnd), log_(log) {}
    ~FakeWindow() override { log_.deleted.push_back(KitHandle()); }

    kit::PixelRect ClientRect() const override { return client; }
    void Show(int showCommand) override { shows.push_back(showCommand); }
    void ShowCursorShape(kit::CursorShape shape) override { cursor = shape; }
    std::optional<kit::Point> ClientPointAt(kit::Point screen) const override {
        if (!place.Contains(screen.x, screen.y)) return std::nullopt;
        return kit::Point{screen.x - place.left, screen.y - place.top};
    }
    void ModalDialogClosed() override { ++modalDialogsClosed; }
    void Destroy() override { log_.destroyed.push_back(KitHandle()); }

    bool Live() const { return LiveSink() != nullptr; }
    using NativeWindow::Presented;

    kit::PixelRect client{0, 0, 100, 50};
    kit::PixelRect place;  // on the screen; empty: not shown
    std::vector<int> shows;
    std::optional<kit::CursorShape> cursor;
    int modalDialogsClosed = 0;
    std::vector<kit::PresentedPixels::Update> presented;

protected:
    void ShowPresented(const kit::PresentedPixels::Update& taken) override { presented.push_back(taken); }

private:
    WindowLog& log_;
};

class FakeBackend : public kit::BackendCore {
public:
    explicit FakeBackend(WindowLog& log) : log(log) {}
    ~FakeBackend() override { DestroyAllWindows(); }

    FakeWindow* WindowFor(kit::Handle hWnd) const { return static_cast<FakeWindow*>(NativeWindowFor(hWnd)); }
    using BackendCore::PointerState;
    using BackendCore::RunModal;

    void Beep() override {}
    std::uint32_t DoubleClickTimeMs() override { return 500; }
    kit::Colour GetSystemColour(kit::SystemColour) override { return 0; }
    bool CanShowDialogs() override { return dialogsAvailable; }
    void OpenTextFile(const std::string&) override {}
    void CloseModalDialog() override {}

    // Script and records.
    std::string refusal;  // non-empty: the system refuses the next window with it
    int windowsMade = 0;
    bool liveWhileMade = false;
    WindowLog& log;
    int nativeRounds = 0;
    bool dialogsAvailable = true;
    std::optional<PointerState> pointer;  // nothing: the system cannot say
    std::function<void()> duringDialog;   // runs while a dialog is open
    std::optional<kit::Colour> colourAnswer;
    kit::ErrorChoice errorAnswer = kit::ErrorChoice::Retry;
    std::vector<kit::NativeWindow*> colourOwners;
    int errorDialogs = 0;

private:
    std::unique_ptr<kit::NativeWindow> MakeTopLevel(kit::Handle hWnd, const kit::TopLevelRequest&,
                                                    std::string& error) override {
        ++windowsMade;
        if (!refusal.empty()) {
            error = refusal;
            return nullptr;
        }
        auto window = std::make_unique<FakeWindow>(*this, hWnd, log);
        liveWhileMade = window->Live();
        return window;
    }
    void ProcessNativeEvents(bool) override { ++nativeRounds; }
    void PostToHostLoop(std::function<void()>) override {}
    std::optional<kit::Colour> OpenColourDialog(kit::NativeWindow* owner, kit::Colour,
                                                const std::array<kit::Colour, 16>&) override {
        colourOwners.push_back(owner);
        if (duringDialog) duringDialog();
        return colourAnswer;
    }
    kit::ErrorChoice OpenErrorDialog(const kit::ErrorDialogRequest&) override {
        ++errorDialogs;
        if (duringDialog) duringDialog();
        return errorAnswer;
    }
    std::optional<PointerState> PointerNow() override { return pointer; }
};
