// Start: the editor's first picture, on the window's background.
#include <gtest/gtest.h>

#include "tests/e2e/harness/expected_editor.h"
#include "tests/e2e/harness/ramplet_app.h"

namespace e2e {
namespace {

TEST(Start, ClientShowsTheDefaultEditorOnTheBackground) {
    RampletApp app;
    const ScreenRect client = app.Client();
    EXPECT_TRUE(app.Shows(client, ClientShowing(client.width, client.height, PictureOf(kDefaultStops)), "start"));
    EXPECT_EQ(app.Stdout(), "");
}

}  // namespace
}  // namespace e2e
