// Run with comdlg32 disabled (WINEDLLOVERRIDES=comdlg32=d): the colour
// dialog, which loads it on first use, reports why it cannot open instead
// of crashing, and tries again at the next request.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "toolkit/platform/win32/win32_colour_dialog.h"

namespace {

TEST(Win32ColourDialogWithoutComdlg32, SaysWhyItCannotOpenEveryTime) {
    std::array<kit::Colour, 16> custom{};
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            kit::RunColourDialog(nullptr, 0x123456, custom);
            FAIL() << "the dialog opened without comdlg32";
        } catch (const std::runtime_error& error) {
            const std::string text = error.what();
            EXPECT_EQ(text.rfind("The colour dialog could not be shown: comdlg32.dll could not be loaded (", 0), 0u)
                << text;
            EXPECT_EQ(text.back(), ')') << text;
        }
    }
}

}  // namespace
