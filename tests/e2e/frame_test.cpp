// Start: the window as the window manager frames it.
#include <gtest/gtest.h>

#include "tests/e2e/harness/expected_editor.h"
#include "tests/e2e/harness/ramplet_app.h"

namespace e2e {
namespace {

// The outer rectangle, frame and caption bar included, from the client area
// and the frame extents that the window manager sets.
std::optional<ScreenRect> OuterFrame(const RampletApp& app) {
    const auto extents = x::Extents(app.Window());
    if (!extents) return std::nullopt;
    const ScreenRect client = app.Client();
    return ScreenRect{client.x - extents->left, client.y - extents->top,
                      client.width + extents->left + extents->right, client.height + extents->top + extents->bottom};
}

TEST(Start, WindowIsCaptionedAndFramedWhereTheProgramAsks) {
    RampletApp app;
    EXPECT_EQ(x::Name(app.Window()), "Ramplet test");

    const ScreenRect wanted{16, 32, 545, 289};
    std::optional<ScreenRect> outer;
    // The program may settle its frame once the window manager has said how
    // large the frame is.
    WaitUntil([&] { return (outer = OuterFrame(app)) == wanted; }, kChangeTimeout);
    ASSERT_TRUE(outer.has_value());
    EXPECT_EQ(*outer, wanted) << "outer frame " << outer->Describe();
    // The window manager's own frame window says the same.
    EXPECT_EQ(x::FrameWindow(app.Window()), wanted);
}

}  // namespace
}  // namespace e2e
