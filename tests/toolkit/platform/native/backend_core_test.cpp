// The backend core that every native backend is built on: its window table,
// what it does while native callbacks and modal dialogs run, and how it
// tells the kit where the pointer is once a dialog has gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "tests/support/recording_sink.h"
#include "tests/toolkit/platform/native/fake_backend.h"
#include "toolkit/base/winconst.h"

namespace {

// Drives the backend core through a scripted fake backend and a recording sink, with no real
// window system. A test makes windows, calls the core, and reads the outcome from the sink (what
// the kit was told), the fake's own records, and a log of windows destroyed and deleted. That log
// lives outside the windows, since their objects may be gone when a test looks. Destroying and
// deleting are separate steps: a destroyed window leaves the table at once, but its object stays
// while a callback or dialog may still use it.
class BackendCoreTest : public ::testing::Test {
protected:
    void SetUp() override { backend.SetSink(&sink); }

    // A window shown at `place` on the screen (empty: nowhere).
    FakeWindow& Create(kit::Handle hWnd, kit::PixelRect place = {}) {
        // hWnd must be nonzero and not yet listed, because the next line dereferences what
        // WindowFor finds.
        EXPECT_TRUE(backend.CreateTopLevel(hWnd, {}).has_value());
        FakeWindow& window = *backend.WindowFor(hWnd);
        window.place = place;
        return window;
    }

    // Members are destroyed in reverse order, so the backend goes first, while the log its windows
    // write to and the sink it was given still exist.
    WindowLog log;
    RecordingSink sink;
    FakeBackend backend{log};
};

TEST_F(BackendCoreTest, ANewWindowIsListedAndReachesTheKitOnlyOnceListed) {
    const auto client = backend.CreateTopLevel(7, {});
    ASSERT_TRUE(client.has_value());
    EXPECT_EQ(*client, (kit::PixelRect{0, 0, 100, 50}));
    ASSERT_NE(backend.WindowFor(7), nullptr);
    // Sampled inside MakeTopLevel, before the core has the window back to list it. Once
    // CreateTopLevel has returned, Live() is true.
    EXPECT_FALSE(backend.liveWhileMade) << "the kit heard from a window it had not been given";
    EXPECT_TRUE(backend.WindowFor(7)->Live());
}

TEST_F(BackendCoreTest, RefusesNoHandleATakenOneAndWhatTheSystemRefuses) {
    Create(7);
    for (const kit::Handle taken : {kit::Handle{0}, kit::Handle{7}}) {
        EXPECT_FALSE(backend.CreateTopLevel(taken, {}).has_value());
        EXPECT_EQ(backend.LastErrorText(),
                  "The window handle " + std::to_string(taken) + " cannot take a new native window.");
    }
    // The one window is Create(7): both handles were refused before MakeTopLevel was called.
    EXPECT_EQ(backend.windowsMade, 1) << "asked the system for a window it could not list";

    backend.refusal = "Not enough memory resources are available to process this command.";
    EXPECT_FALSE(backend.CreateTopLevel(8, {}).has_value());
    // The text the fake puts in MakeTopLevel's error argument comes back unchanged.
    EXPECT_EQ(backend.LastErrorText(), backend.refusal);
    EXPECT_EQ(backend.WindowFor(8), nullptr);
}

TEST_F(BackendCoreTest, ShowPresentAndCursorReachTheirWindowsAndNoOther) {
    FakeWindow& first = Create(1);
    FakeWindow& second = Create(2);
    backend.ShowTopLevel(2, kit::SW_SHOWMAXIMIZED);
    backend.ShowTopLevel(9, kit::SW_SHOWNORMAL);  // no such window
    EXPECT_TRUE(first.shows.empty());
    EXPECT_EQ(second.shows, std::vector<int>{kit::SW_SHOWMAXIMIZED});

    const kit::Surface pixels(4, 3, 0x00336699);
    backend.Present(1, pixels, {1, 1, 2, 2});
    backend.Present(9, pixels, pixels.Bounds());
    ASSERT_EQ(first.presented.size(), 1u);
    EXPECT_TRUE(first.presented[0].resized);
    // The first present takes the whole surface, so the pixel at x 3, y 2 is converted although it
    // lies outside {1, 1, 2, 2}. 0x00336699 holds red 0x99 in its lowest byte and becomes opaque
    // 0xFF996633.
    EXPECT_EQ(first.Presented().Row(2)[3], 0xFF996633u);
    EXPECT_TRUE(second.presented.empty());

    backend.SetCursor(kit::CursorShape::Hand);
    EXPECT_EQ(backend.Cursor(), kit::CursorShape::Hand);
    EXPECT_EQ(first.cursor, kit::CursorShape::Hand);
    EXPECT_EQ(second.cursor, kit::CursorShape::Hand);
}

TEST_F(BackendCoreTest, ADestroyedWindowEndsAtOnceAndIsDeletedOnceNoCallbackRuns) {
    Create(1);
    backend.DestroyTopLevel(1);
    EXPECT_TRUE(log.Destroyed(1));
    EXPECT_TRUE(log.Deleted(1)) << "no callback runs: nothing needs it";
    EXPECT_EQ(backend.WindowFor(1), nullptr);

    FakeWindow& inside = Create(2);
    {
        // Stands for a native callback on the stack. Scopes nest: when the inner one ends, the
        // outer still counts, so window 2 must be kept.
        kit::BackendCore::BusyScope callback(backend);
        {
            kit::BackendCore::BusyScope nested(backend);
            backend.DestroyTopLevel(2);
        }
        EXPECT_TRUE(log.Destroyed(2));
        EXPECT_FALSE(inside.Live()) << "a destroyed window still reaches the kit";
        EXPECT_EQ(backend.WindowFor(2), nullptr);
        backend.ProcessEvents(false);  // a loop run from inside the callback
        EXPECT_FALSE(log.Deleted(2)) << "deleted under the callback that destroyed it";
    }
    // Leaving the last scope deletes nothing by itself; the next ProcessEvents outside any scope
    // does.
    EXPECT_FALSE(log.Deleted(2));
    backend.ProcessEvents(false);
    EXPECT_TRUE(log.Deleted(2));
    // The round run inside the callback still processed native events; it only held back the
    // deletion.
    EXPECT_EQ(backend.nativeRounds, 2);

    backend.DestroyTopLevel(2);  // again: nothing more happens
    EXPECT_EQ(log.destroyed.size(), 2u);
}

TEST_F(BackendCoreTest, ClosingTheBackendEndsEveryWindowItStillHas) {
    WindowLog closed;
    {
        // The log is declared outside this block so that it can be read after the backend's
        // destructor has run DestroyAllWindows.
        FakeBackend closing(closed);
        ASSERT_TRUE(closing.CreateTopLevel(3, {}).has_value());
        ASSERT_TRUE(closing.CreateTopLevel(4, {}).has_value());
    }
    // Sorted because the order in which the windows end is not part of what is checked.
    std::sort(closed.destroyed.begin(), closed.destroyed.end());
    std::sort(closed.deleted.begin(), closed.deleted.end());
    EXPECT_EQ(closed.destroyed, (std::vector<kit::Handle>{3, 4}));
    EXPECT_EQ(closed.deleted, (std::vector<kit::Handle>{3, 4}));
}

TEST_F(BackendCoreTest, TheColourDialogGetsItsOwnersWindowAndItsAnswerComesBack) {
    FakeWindow& owner = Create(5);
    backend.colourAnswer = 0x00123456;
    EXPECT_EQ(backend.ChooseColour(5, 0, {}), 0x00123456u);
    backend.colourAnswer.reset();
    EXPECT_EQ(backend.ChooseColour(77, 0, {}), std::nullopt);
    // Handle 77 names no window, so that dialog still opened, but with a null owner.
    EXPECT_EQ(backend.colourOwners, (std::vector<kit::NativeWindow*>{&owner, nullptr}));
}

TEST_F(BackendCoreTest, AWindowDestroyedWhileADialogRunsOutlivesTheDialog) {
    Create(5);
    Create(6);
    // Runs inside OpenColourDialog, so both windows are destroyed while the core is still within
    // ChooseColour and the owner pointer it passed is in use.
    backend.duringDialog = [&] {
        backend.DestroyTopLevel(5);  // the dialog's own owner
        backend.DestroyTopLevel(6);
    };
    backend.ChooseColour(5, 0, {});
    EXPECT_TRUE(log.Destroyed(5));
    EXPECT_FALSE(log.Deleted(5)) << "the dialog's owner was deleted under it";
    EXPECT_FALSE(log.Deleted(6));
    backend.ProcessEvents(false);
    EXPECT_TRUE(log.Deleted(5));
    EXPECT_TRUE(log.Deleted(6));
}

TEST_F(BackendCoreTest, ADialogThatFailsLeavesNoCallbackMarkedAsRunning) {
    Create(5);
    backend.duringDialog = [] { throw std::runtime_error("The colour dialog could not be shown"); };
    // The exception passes through the core, which must drop its busy mark on the way out. The
    // destroy below deletes at once only if it did.
    EXPECT_THROW(backend.ChooseColour(5, 0, {}), std::runtime_error);
    EXPECT_TRUE(sink.pointers.empty() && sink.leaves.empty()) << "reported the pointer after a dialog that never ran";
    backend.DestroyTopLevel(5);
    EXPECT_TRUE(log.Deleted(5)) << "still kept as if the dialog ran";
}

TEST_F(BackendCoreTest, AfterADialogTheWindowUnderThePointerIsToldWhereItIs) {
    const std::int64_t flags = kit::MK_LBUTTON | kit::MK_SHIFT;
    backend.pointer = FakeBackend::PointerState{{130, 245}, flags, 987};
    FakeWindow& below = Create(1, {100, 200, 300, 300});
    FakeWindow& above = Create(2, {120, 240, 200, 280});  // overlaps; listed last
    FakeWindow& elsewhere = Create(3, {0, 0, 50, 50});

    for (const bool colour : {true, false}) {
        SCOPED_TRACE(colour ? "colour dialog" : "error dialog");
        sink.pointers.clear();
        if (colour) {
            backend.ChooseColour(1, 0, {});
        } else {
            EXPECT_EQ(backend.ShowErrorDialog({}), kit::ErrorChoice::Retry);
        }
        ASSERT_EQ(sink.pointers.size(), 1u);
        // Windows 1 and 2 both contain (130, 245), and the one listed last gets the move. Its
        // corner is (120, 240), hence the client position (10, 5); in window 1 it would have been
        // (30, 45).
        EXPECT_EQ(sink.pointers[0].window, 2u);
        const kit::PointerEvent& move = sink.pointers[0].event;
        EXPECT_EQ(move.action, kit::PointerAction::Move);
        EXPECT_EQ(move.x, 10);
        EXPECT_EQ(move.y, 5);
        EXPECT_EQ(move.keyFlags, flags);
        EXPECT_EQ(move.timeMs, 987u);
        EXPECT_TRUE(sink.leaves.empty());
    }
    // A press the dialog swallowed the end of is forgotten by every window.
    EXPECT_EQ(below.modalDialogsClosed, 2);
    EXPECT_EQ(above.modalDialogsClosed, 2);
    EXPECT_EQ(elsewhere.modalDialogsClosed, 2);
}

TEST_F(BackendCoreTest, AfterADialogWithNoWindowUnderThePointerEveryWindowIsLeft) {
    // Window 1 ends at 50, and windows 2 and 3 have an empty place, so no window contains this
    // point.
    backend.pointer = FakeBackend::PointerState{{500, 500}, 0, 0};
    Create(1, {0, 0, 50, 50});
    Create(2);
    Create(3);
    // The kit may destroy windows as it hears of the leaves, the one it is
    // told of as well as others.
    sink.onPointerLeft = [&](kit::Handle hWnd) {
        // Window 2 was still listed when the leaves began, so the core has to look again before
        // telling each window. Here 1 is told, 2 is skipped as destroyed, and 3 is still told.
        if (hWnd == 1) {
            backend.DestroyTopLevel(1);
            backend.DestroyTopLevel(2);
        }
    };
    backend.ChooseColour(1, 0, {});
    EXPECT_TRUE(sink.pointers.empty());
    EXPECT_EQ(sink.leaves, (std::vector<kit::Handle>{1, 3})) << "a destroyed window was told, or a live one not";
    EXPECT_FALSE(log.Deleted(1)) << "deleted while the core still went through the windows";
}

TEST_F(BackendCoreTest, NothingIsReportedWhereTheSystemCannotSayWhereThePointerIs) {
    Create(1, {0, 0, 50, 50});
    // An unknown position differs from one outside every window: it brings neither a move nor
    // leaves. The windows still hear that the dialog closed.
    backend.pointer.reset();
    backend.ChooseColour(1, 0, {});
    EXPECT_TRUE(sink.pointers.empty());
    EXPECT_TRUE(sink.leaves.empty());
    EXPECT_EQ(backend.WindowFor(1)->modalDialogsClosed, 1);
}

TEST_F(BackendCoreTest, NoErrorDialogWhereNoneCanBeShown) {
    backend.dialogsAvailable = false;
    // The core gives this answer itself: the fake's own would be Retry, and its dialog is never
    // opened.
    EXPECT_EQ(backend.ShowErrorDialog({}), kit::ErrorChoice::Quit);
    EXPECT_EQ(backend.errorDialogs, 0);
}

}  // namespace
