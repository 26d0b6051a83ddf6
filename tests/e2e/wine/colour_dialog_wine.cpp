// The Win32 colour dialog under Wine, "Color", fully open: its "&Red:",
// "&Green:" and "&Blue:" fields take the colour, Return is OK.
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tests/e2e/harness/colour_dialog.h"
#include "tests/e2e/harness/x_session.h"

namespace e2e {

const char* const kColourDialogTitle = "Color";
// The dialog's Cancel button, as every Win32 dialog numbers it.
constexpr int kCancelId = 2;

// "#rrggbb", one field at a time: moving into a field with its mnemonic
// selects what it holds, so typing replaces it.
void TypeColour(const std::string& html) {
    if (html.size() != 7 || html[0] != '#') throw std::invalid_argument("not #rrggbb: " + html);
    const char* mnemonics[] = {"alt+r", "alt+g", "alt+b"};
    for (int channel = 0; channel < 3; ++channel) {
        x::Key(mnemonics[channel]);
        x::Type(std::to_string(std::stoi(html.substr(1 + 2 * channel, 2), nullptr, 16)));
    }
}

// USER says where the button is in the dialog (the Win32 build's
// dialog_control, in the program's prefix) and where the dialog's client
// area is; the X server says where that area is on the screen.  Only when
// the two agree has Wine heard of every move the window manager made.
std::optional<ScreenRect> FindCancelButton(XWindow dialog) {
    std::vector<std::string> argv = CommandFor(RAMPLET_DIALOG_CONTROL);
    argv.insert(argv.end(), {kColourDialogTitle, std::to_string(kCancelId)});
    const CommandResult r = RunCommand(argv, Session().Environment());
    std::istringstream in(r.out);
    ScreenRect button;
    ScreenRect client;
    if (!r.Ok() || !(in >> button.x >> button.y >> button.width >> button.height >> client.x >> client.y >>
                     client.width >> client.height))
        return std::nullopt;
    if (x::Client(dialog) != client) return std::nullopt;
    return ScreenRect{client.x + button.x, client.y + button.y, button.width, button.height};
}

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
