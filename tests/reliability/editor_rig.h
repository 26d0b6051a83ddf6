// An editor under a shown main window on the stand-in platform, driven by
// messages posted to it and delivered one at a time, with the editor's
// promises checked after each.  The platform can be told to fail in one of
// its services, so that an error arises inside a handler of the editor.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ramp/ramplet.h"
#include "tests/support/kit_fixture.h"
#include "tests/support/test_platform.h"
#include "toolkit/framework/window.h"

// The stand-in platform, with one service that throws once when armed.
class FaultyPlatform : public TestPlatform {
public:
    enum class Fault { None, Present, Cursor, Beep, ColourDialog, ErrorDialog };
    Fault armed = Fault::None;
    // Runs while the error dialog is "open", before it answers.
    std::function<void()> duringErrorDialog;

    void Present(kit::Handle hWnd, const kit::Surface& pixels, const kit::PixelRect& changed) override;
    void SetCursor(kit::CursorShape shape) override;
    void Beep() override;
    std::optional<kit::Colour> ChooseColour(kit::Handle owner, kit::Colour initial,
                                            const std::array<kit::Colour, 16>& customColours) override;
    kit::ErrorChoice ShowErrorDialog(const kit::ErrorDialogRequest& request) override;

    // What an armed fault throws.
    static std::string FaultText(Fault fault);

private:
    void FailIf(Fault fault);
};

// Its members are public so that tables of cases can drive it.
class EditorRig : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // Replaces the editor by one of this client size at (10, 10) of a main
    // window with this client size, and lets both paint.
    void MakeEditor(int width, int height, int mainWidth = 600, int mainHeight = 200);

    // Posts a message to the editor at a client pixel and delivers it.
    void Send(std::uint32_t message, int col, int row, std::int64_t keyFlags = 0);
    void Move(int col, int row);
    void Click(int col, int row);        // move there, left press and release
    void DoubleClick(int col, int row);  // move there, down, up, double click, up
    void RightClick(int col, int row);
    // Delivers everything queued and every pending paint, checking the
    // editor after each message.
    void Pump();

    int StripRow() const;                 // a row through the markers' boxes
    int MarkerColumn(std::size_t k) const;  // marker k, 0 being the left end

    // The first promise broken since the editor was made, with the message
    // after which it broke; empty while all hold.
    std::string broken;

    FaultyPlatform platform;
    std::unique_ptr<kit::TWindow> main;
    std::unique_ptr<TRamplet> ramp;
    GdiCounts idle{};
    int width = 0, height = 0;
};
