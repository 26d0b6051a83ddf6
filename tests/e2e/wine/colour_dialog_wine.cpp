// The Win32 colour dialog under Wine, "Color", fully open: its "&Red:",
// "&Green:" and "&Blue:" fields take the colour, Return is OK.
#include <filesystem>
#include <string>

#include "colour_dialog.h"
#include "screen.h"

namespace e2e {

::testing::AssertionResult ColourDialogOpens(RampletApp& app, XWindow& dialog, const std::string& label) {
    dialog = WaitForWindow(app.Process(), "Color", kChangeTimeout);
    if (!dialog)
        return ::testing::AssertionFailure() << label << ": no colour dialog; screenshot " << SaveScreenshot(label)
                                             << "\n" << app.Report();
    if (!WaitUntil([&] { return x::ActiveWindow() == dialog; }, kChangeTimeout))
        return ::testing::AssertionFailure() << label << ": the colour dialog has no focus; screenshot "
                                             << SaveScreenshot(label);
    return ::testing::AssertionSuccess();
}

// Moving into a field with its mnemonic selects what it holds, so typing
// replaces it.
void EnterColour(kit::Colour colour) {
    const struct {
        const char* mnemonic;
        int shift;
    } fields[] = {{"alt+r", 0}, {"alt+g", 8}, {"alt+b", 16}};
    for (const auto& field : fields) {
        x::Key(field.mnemonic);
        x::Type(std::to_string((colour >> field.shift) & 0xFF));
    }
    x::Key("Return");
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
