// An editor may go at any moment, as a host lets any of its widgets go:
// every way it can go, at every moment it can go, touches nothing of it
// afterwards (the sanitizer and valgrind runs see to that), closes its colour
// dialog with it, reports nothing more, and leaves the other editor working.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ramp/ramplet.h"
#include "tests/support/kit_fixture.h"
#include "toolkit/base/winconst.h"
#include "toolkit/framework/host_window.h"

using namespace kit;

namespace {

constexpr Colour kBlack = 0x000000, kGrey = 0x808080, kWhite = 0xFFFFFF, kRed = 0x0000FF, kGreen = 0x00FF00;
constexpr int kRow = 55;      // in the marker strip of a 70-pixel editor
constexpr int kRightEnd = 388;
constexpr int kInner = 200;   // the boundary of two halves, on a 380-pixel bar from 10

enum class Way {
    Deleted,               // the editor, then its window: as a widget or a control is deleted
    WindowDeletedFirst,    // its window's object before the editor's
    OwnWindowDestroyed,    // its own window, the object kept, as a program's main window keeps its editor
    ItsWindowDestroyed,    // the window it lies in, both objects kept
    Quit,                  // the program quits: the loop is left, then everything goes
};

enum class Moment {
    DialogThenOK,
    DialogThenCancel,
    DialogUnanswered,
    KeyDialogThenOK,    // the dialog opened with the keyboard's Enter
    Dragging,           // the button still down on a marker
    InChangedHandler,   // the host's own handler of the change
    InErrorHandler,     // the host's own handler of an error
    BetweenDoubleClick, // between the two presses of a double click
};

const char* Name(Way way) {
    switch (way) {
        case Way::Deleted: return "deleted";
        case Way::WindowDeletedFirst: return "its window deleted first";
        case Way::OwnWindowDestroyed: return "its own window destroyed";
        case Way::ItsWindowDestroyed: return "the window it lies in destroyed";
        case Way::Quit: return "the program quits";
    }
    return "?";
}

const char* Name(Moment moment) {
    switch (moment) {
        case Moment::DialogThenOK: return "while its dialog is open, then OK";
        case Moment::DialogThenCancel: return "while its dialog is open, then Cancel";
        case Moment::DialogUnanswered: return "while its dialog is open, unanswered";
        case Moment::KeyDialogThenOK: return "while the dialog Enter opened is up, then OK";
        case Moment::Dragging: return "during a drag";
        case Moment::InChangedHandler: return "in the host's handler of a change";
        case Moment::InErrorHandler: return "in the host's handler of an error";
        case Moment::BetweenDoubleClick: return "between the presses of a double click";
    }
    return "?";
}

bool InDialog(Moment moment) {
    return moment == Moment::DialogThenOK || moment == Moment::DialogThenCancel || moment == Moment::DialogUnanswered ||
           moment == Moment::KeyDialogThenOK;
}

// An editor as a host holds one: a kit window of its own that the editor
// fills, told of every change and of every error.
struct Held {
    std::unique_ptr<THostWindow> window;
    std::unique_ptr<TRamplet> editor;
    kit::Handle editorWindow = 0;
    int changes = 0;
    int errors = 0;
};

class EditorLifetime : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        for (Held& h : held) {
            h.changes = h.errors = 0;
            h.window = THostWindow::New(0, 0x336699);
            TheWindowSystem().OnClientResized(h.window->hWnd, 400, 70);
            h.editor = TRamplet::New({.nTop = 0, .nLeft = 0, .nWidth = 400, .nHeight = 70, .oWnd = h.window.get(),
                                      .lPixel = true});
            h.editorWindow = h.editor->hWnd;
            h.editor->bChanged = [&h] { ++h.changes; };
            h.window->SetErrorReport([&h](const std::string&) { ++h.errors; });
            ASSERT_TRUE(h.editor->SetStops({{0.5, kBlack, kGrey}, {0.5, kGrey, kWhite}}));
            TheWindowSystem().ShowWindow(h.window->hWnd, SW_SHOWNORMAL);
        }
        Pump();
    }

    void TearDown() override {
        for (Held& h : held) {
            h.editor.reset();
            h.window.reset();
        }
        KitFixture::TearDown();
    }

    void Pointer(Held& h, PointerAction action, PointerButton button, int col, std::int64_t flags) {
        time += action == PointerAction::Press && button == PointerButton::Left && !secondPress ? 2000 : 20;
        secondPress = false;
        if (TheWindowSystem().IsWindow(h.window ? h.window->hWnd : 0))
            TheWindowSystem().OnPointer(h.window->hWnd, PointerEvent{action, button, col, kRow, flags, time});
        Pump();
    }
    void Move(Held& h, int col) { Pointer(h, PointerAction::Move, PointerButton::None, col, 0); }
    void Press(Held& h, int col) {
        Move(h, col);
        Pointer(h, PointerAction::Press, PointerButton::Left, col, MK_LBUTTON);
    }
    void Release(Held& h, int col) { Pointer(h, PointerAction::Release, PointerButton::Left, col, 0); }
    void SecondPress(Held& h, int col) {
        secondPress = true;
        Pointer(h, PointerAction::Press, PointerButton::Left, col, MK_LBUTTON);
    }
    void DoubleClick(Held& h, int col) {
        Press(h, col);
        Release(h, col);
        SecondPress(h, col);
        Release(h, col);
    }

    // The first editor goes, this way.
    void Go(Way way) {
        Held& h = held[0];
        changesWhenGone = h.changes;
        errorsWhenGone = h.errors;
        switch (way) {
            case Way::Deleted:
                h.editor.reset();
                h.window.reset();
                break;
            case Way::WindowDeletedFirst:
                h.window.reset();
                h.editor.reset();
                break;
            case Way::OwnWindowDestroyed:
                TheWindowSystem().DestroyWindow(h.editorWindow);
                break;
            case Way::ItsWindowDestroyed:
                TheWindowSystem().DestroyWindow(h.window->hWnd);
                break;
            case Way::Quit:
                TheWindowSystem().PostQuitMessage(0);
                break;
        }
    }

    // The loop of a program that quits is left; then its windows go.
    void LeaveTheLoop() {
        Msg msg;
        while (TheWindowSystem().GetMessage(msg)) TheWindowSystem().DispatchMessage(msg);
        for (Held& h : held) {
            h.editor.reset();
            h.window.reset();
        }
    }

    using Stops = std::vector<RampletStop>;
    static Stops StopsOf(const Held& h) { return h.editor->GetStops(); }

    Held held[2];
    std::uint64_t time = 100000;
    bool secondPress = false;
    int changesWhenGone = -1;
    int errorsWhenGone = -1;
};

TEST_F(EditorLifetime, AnEditorMayGoAnyWayAtAnyMomentAndTheOtherCarriesOn) {
    const Way ways[] = {Way::Deleted, Way::WindowDeletedFirst, Way::OwnWindowDestroyed, Way::ItsWindowDestroyed,
                        Way::Quit};
    const Moment moments[] = {Moment::DialogThenOK,     Moment::DialogThenCancel, Moment::DialogUnanswered,
                              Moment::KeyDialogThenOK,  Moment::Dragging,         Moment::InChangedHandler,
                              Moment::InErrorHandler,   Moment::BetweenDoubleClick};
    for (const Way way : ways) {
        for (const Moment moment : moments) {
            const std::string label = std::string(Name(way)) + ", " + Name(moment);
            SCOPED_TRACE(label);
            TearDown();
            SetUp();
            platform.colourRequests.clear();
            platform.dialogsClosed = 0;
            changesWhenGone = errorsWhenGone = -1;
            Held& going = held[0];
            const Stops before = StopsOf(going);
            switch (moment) {
                case Moment::DialogThenOK:
                case Moment::DialogThenCancel:
                case Moment::DialogUnanswered:
                    if (moment == Moment::DialogThenOK) platform.colourAnswers = {kRed};
                    if (moment == Moment::DialogThenCancel) platform.colourAnswers = {std::nullopt};
                    platform.duringColourDialog = [&] {
                        platform.duringColourDialog = nullptr;
                        Go(way);
                    };
                    DoubleClick(going, kRightEnd);
                    ASSERT_EQ(platform.colourRequests.size(), 1u);
                    break;
                case Moment::KeyDialogThenOK:
                    platform.colourAnswers = {kRed};
                    platform.duringColourDialog = [&] {
                        platform.duringColourDialog = nullptr;
                        Go(way);
                    };
                    TheWindowSystem().SendMessage(going.editorWindow, WM_SETFOCUS, 0, FOCUS_FORWARD);
                    TheWindowSystem().SendMessage(going.editorWindow, WM_KEYDOWN, VK_RETURN, 0);
                    Pump();
                    ASSERT_EQ(platform.colourRequests.size(), 1u);
                    break;
                case Moment::Dragging:
                    Press(going, kInner);
                    Move(going, 250);
                    ASSERT_EQ(going.changes, 1) << "the drag did not begin";
                    Go(way);
                    Move(going, 300);
                    Release(going, 300);
                    break;
                case Moment::InChangedHandler:
                    going.editor->bChanged = [&] {
                        ++going.changes;
                        Go(way);
                    };
                    Press(going, 124);
                    Release(going, 124);
                    ASSERT_NE(changesWhenGone, -1) << "no change was told";
                    break;
                case Moment::InErrorHandler:
                    going.editor->bChanged = [] { throw std::runtime_error("the host's handler failed"); };
                    going.window->SetErrorReport([&](const std::string&) {
                        ++going.errors;
                        Go(way);
                    });
                    Press(going, 124);
                    Release(going, 124);
                    ASSERT_NE(errorsWhenGone, -1) << "no error was told";
                    break;
                case Moment::BetweenDoubleClick:
                    Press(going, kRightEnd);
                    Release(going, kRightEnd);
                    Go(way);
                    SecondPress(going, kRightEnd);
                    Release(going, kRightEnd);
                    if (way != Way::Quit) {
                        EXPECT_TRUE(platform.colourRequests.empty()) << "a dialog opened for an editor that went";
                    }
                    break;
            }
            if (way == Way::Quit) {
                // Nothing went until the loop is left: the dialog, if any,
                // ran its course.
                EXPECT_EQ(platform.dialogsClosed, 0);
                LeaveTheLoop();
                continue;
            }
            // Its dialog closed with it and its answer was dropped; nothing
            // more was told.
            EXPECT_EQ(platform.dialogsClosed, InDialog(moment) ? 1 : 0);
            EXPECT_EQ(going.changes, changesWhenGone);
            EXPECT_EQ(going.errors, errorsWhenGone);
            if (going.editor && InDialog(moment)) {
                EXPECT_TRUE(StopsOf(going) == before) << "the answer of a dialog that closed was applied";
            }
            EXPECT_FALSE(TheWindowSystem().InModalDialog());

            // The other editor kept its stops, and takes a gesture and a
            // dialog of its own as before.
            Held& other = held[1];
            EXPECT_TRUE(StopsOf(other) == before);
            EXPECT_EQ(other.changes, 0);
            platform.colourRequests.clear();
            platform.colourAnswers = {kGreen};
            DoubleClick(other, kRightEnd);
            EXPECT_EQ(platform.colourRequests.size(), 1u);
            EXPECT_TRUE(StopsOf(other) == (Stops{{0.5, kBlack, kGrey}, {0.5, kGrey, kGreen}}));
            EXPECT_EQ(other.changes, 1);
        }
    }
}

// While an editor's dialog is up the editor takes no input, and what was
// queued before it opened is dropped: four quick clicks open one dialog.
TEST_F(EditorLifetime, OneDialogAtATimeAndNoInputWhileItIsUp) {
    Held& h = held[0];
    int dialogsOpenAtOnce = 0;
    int open = 0;
    platform.colourAnswers = {kRed, kGreen};
    platform.duringColourDialog = [&] {
        ++open;
        dialogsOpenAtOnce = std::max(dialogsOpenAtOnce, open);
        // Input that comes while the dialog is up: a press on the inner
        // marker and a second double click.
        TheWindowSystem().OnPointer(h.window->hWnd, PointerEvent{PointerAction::Press, PointerButton::Right, kInner,
                                                                 kRow, MK_RBUTTON, time += 20});
        Pump();
        --open;
    };
    // Two double clicks queued before the first is dispatched.
    Move(h, kRightEnd);
    const auto queue = [&](PointerAction action, bool second) {
        time += second ? 20 : 2000;
        TheWindowSystem().OnPointer(h.window->hWnd, PointerEvent{action, PointerButton::Left, kRightEnd, kRow,
                                                                 action == PointerAction::Press ? MK_LBUTTON : 0, time});
    };
    for (int round = 0; round < 2; ++round) {
        queue(PointerAction::Press, false);
        queue(PointerAction::Release, true);
        queue(PointerAction::Press, true);
        queue(PointerAction::Release, true);
    }
    Pump();
    EXPECT_EQ(platform.colourRequests.size(), 1u);
    EXPECT_EQ(dialogsOpenAtOnce, 1);
    EXPECT_TRUE(StopsOf(h) == (Stops{{0.5, kBlack, kGrey}, {0.5, kGrey, kRed}}))
        << "the press during the dialog removed a marker";

    // Once it has gone, the editor takes input again.
    platform.duringColourDialog = nullptr;
    DoubleClick(h, kRightEnd);
    EXPECT_EQ(platform.colourRequests.size(), 2u);
    EXPECT_TRUE(StopsOf(h) == (Stops{{0.5, kBlack, kGrey}, {0.5, kGrey, kGreen}}));
}

}  // namespace
