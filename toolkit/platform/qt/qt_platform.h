// The Qt 6 Widgets backend of the kit's platform boundary.  This header names
// no Qt type, so the program's entry can start the backend without Qt's
// headers.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/platform/platform.h"

class QApplication;

namespace kit {

class QtTopLevelWindow;

class QtPlatform : public Platform {
public:
    // `ownedApp` is the QApplication this backend started, or null when the
    // process already had one.
    explicit QtPlatform(std::unique_ptr<QApplication> ownedApp);
    ~QtPlatform() override;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    std::optional<PixelRect> CreateTopLevel(Handle hWnd, const TopLevelRequest& request) override;
    void DestroyTopLevel(Handle hWnd) override;
    void ShowTopLevel(Handle hWnd, int showCommand) override;
    std::string LastErrorText() override;

    void Present(Handle hWnd, const Surface& pixels, const PixelRect& changed) override;
    void ProcessEvents(bool wait) override;

    void SetCursor(CursorShape shape) override;
    void Beep() override;
    std::uint32_t DoubleClickTimeMs() override;
    Colour GetSystemColour(SystemColour which) override;

    std::optional<Colour> ChooseColour(Handle owner, Colour initial,
                                       const std::array<Colour, 16>& customColours) override;

    bool CanShowDialogs() override;
    ErrorChoice ShowErrorDialog(const ErrorDialogRequest& request) override;
    void OpenTextFile(const std::string& path) override;

    // The native window of a top-level, or null.
    QtTopLevelWindow* WindowFor(Handle hWnd) const;
    CursorShape Cursor() const { return cursor_; }

    // Marks a native event handler or a modal dialog as running: a window
    // destroyed meanwhile is only hidden, and deleted once none runs.
    class BusyScope {
    public:
        explicit BusyScope(QtPlatform& platform) : platform_(platform) { ++platform_.busyDepth_; }
        ~BusyScope() { --platform_.busyDepth_; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        QtPlatform& platform_;
    };

private:
    void DeleteRetiredWindows();

    std::unique_ptr<QApplication> ownedApp_;
    std::map<Handle, std::unique_ptr<QtTopLevelWindow>> windows_;
    std::vector<std::unique_ptr<QtTopLevelWindow>> retired_;
    CursorShape cursor_ = CursorShape::Arrow;
    std::string lastError_;
    int busyDepth_ = 0;
};

}  // namespace kit

// Starts Qt and returns its backend; returns null and one line in `error`
// when no display can be reached (Qt itself would end the process then).
std::unique_ptr<kit::Platform> CreateQtPlatform(int& argc, char** argv, std::string& error);
