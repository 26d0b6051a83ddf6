// The program under test, started from its binary on the tests' display,
// in a folder of its own (where it would write Error.log), with its
// standard output and error kept for the checks.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/harness/polling.h"
#include "tests/e2e/harness/run_variant.h"
#include "tests/e2e/harness/x_tools.h"
#include "tests/support/child_process.h"
#include "toolkit/raster/surface.h"

namespace e2e {

// How to start it, beyond the display the session gives.
struct Launch {
    std::string binary = RAMPLET_BINARY;
    std::vector<std::string> arguments{};    // after the binary's name
    std::vector<std::string> environment{};  // "NAME=value", over the session's
    std::string workDir{};                   // empty: the run's own folder
    std::string windowName = "Ramplet test";  // of the main window it waits for
    bool programsEditor = true;  // waits for the editor at the program's place; a host program's are its own
    int dpi = variant::ProgramDpi();  // the scale the program shows at (QT_SCALE_FACTOR, Wine's LogPixels)
};

class RampletApp {
public:
    // Starts the binary (the program itself by default) and waits until
    // its main window is mapped, framed by the window manager and shows
    // the default editor.
    explicit RampletApp(const std::string& binary = RAMPLET_BINARY) : RampletApp(Launch{.binary = binary}) {}
    explicit RampletApp(const Launch& launch);
    ~RampletApp();  // ends the process group by its id if it still runs
    RampletApp(const RampletApp&) = delete;
    RampletApp& operator=(const RampletApp&) = delete;

    ChildProcess& Process() { return process_; }
    XWindow Window() const { return window_; }
    const std::string& Folder() const { return folder_; }
    std::string Stdout() const;
    std::string Stderr() const;

    // The main window's client area as the X server has it now.
    ScreenRect Client() const;
    // The editor's 400 x 70 client pixels on the screen: the device pixels
    // they scale to at the program's dpi.
    ScreenRect Editor() const;
    int Dpi() const { return dpi_; }
    // The first device pixel of a client pixel: the one the program reads
    // back as that client pixel.
    int Device(int client) const;

    // Pointer input at a client pixel of the editor.
    void MoveTo(int col, int row) const;
    // Moves there through a neighbouring pixel, so that the program sees a
    // move onto the pixel even when the pointer already was on it.
    void HoverAt(int col, int row) const;
    // A press and release there, after such a move; 1 left, 3 right.
    void ClickAt(int col, int row, int button = 1) const;
    void DoubleClickAt(int col, int row) const;

    // Waits until the area shows `expected`; on a timeout saves the
    // screenshot and the differing pixels and fails naming them.
    ::testing::AssertionResult Shows(const ScreenRect& area, const kit::Surface& expected, const std::string& label,
                                     std::chrono::milliseconds timeout = kChangeTimeout) const;
    ::testing::AssertionResult EditorShows(const kit::Surface& expected, const std::string& label,
                                           std::chrono::milliseconds timeout = kChangeTimeout) const;

    // What went wrong, for a failure message: the status and the output.
    std::string Report();

private:
    std::string ReadFile(const std::string& name) const;

    std::string folder_;
    ChildProcess process_;
    XWindow window_ = 0;
    int dpi_ = 96;
};

// How a binary is started: directly, or, for a Windows program, under Wine
// in the Win32 build's prefix (or the variant's).
std::vector<std::string> CommandFor(const std::string& binary);

// Waits for a window of the process with exactly this name to be viewable.
XWindow WaitForWindow(ChildProcess& process, const std::string& name,
                      std::chrono::milliseconds timeout = kStartTimeout);
// Waits until the window is no longer viewable.
bool WaitUntilGone(XWindow window, std::chrono::milliseconds timeout = kChangeTimeout);

}  // namespace e2e
