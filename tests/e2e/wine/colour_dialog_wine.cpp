// The Win32 colour dialog under Wine, "Color", fully open: its "&Red:",
// "&Green:" and "&Blue:" fields take the colour, Return is OK.
#include <filesystem>
#include <stdexcept>
#include <string>

#include "colour_dialog.h"

namespace e2e {

const char* const kColourDialogTitle = "Color";

// "#rrggbb", one field at a time: moving into a field with its mnemonic
// selects what it holds, so typing replaces it.
void EnterColour(const std::string& html) {
    if (html.size() != 7 || html[0] != '#') throw std::invalid_argument("not #rrggbb: " + html);
    const char* mnemonics[] = {"alt+r", "alt+g", "alt+b"};
    for (int channel = 0; channel < 3; ++channel) {
        x::Key(mnemonics[channel]);
        x::Type(std::to_string(std::stoi(html.substr(1 + 2 * channel, 2), nullptr, 16)));
    }
    x::Key("Return");
}

// OK and Cancel are under the custom colours, on the left: Cancel's centre
// 146 pixels in and 282 down.
CancelButtonSpot CancelButtonIn(const ScreenRect& dialog) { return {dialog.x + 146, dialog.y + 282}; }

// Without the Win32 build's program there is nothing to drive.
class Win32ProgramBuilt : public ::testing::Environment {
public:
    void SetUp() override {
        if (!std::filesystem::exists(RAMPLET_BINARY))
            GTEST_SKIP() << "no " << RAMPLET_BINARY << " (make win32 builds it)";
    }
};
const ::testing::Environment* const kWin32ProgramBuilt = ::testing::AddGlobalTestEnvironment(new Win32ProgramBuilt);

}  // namespace e2e
