#include "toolkit/platform/win32/win32_colour_dialog.h"

#include <stdexcept>
#include <string>

namespace kit {

std::optional<Colour> RunColourDialog(HWND owner, Colour initial, const std::array<Colour, 16>& customColours) {
    COLORREF custom[16];
    for (std::size_t i = 0; i < customColours.size(); ++i) custom[i] = customColours[i] & 0xFFFFFFu;
    CHOOSECOLORW choose{};
    choose.lStructSize = sizeof choose;
    choose.hwndOwner = owner;
    choose.rgbResult = initial & 0xFFFFFFu;
    choose.lpCustColors = custom;
    choose.Flags = CC_RGBINIT | CC_FULLOPEN;
    if (ChooseColorW(&choose)) return static_cast<Colour>(choose.rgbResult & 0xFFFFFFu);
    // FALSE is a cancel, unless the dialog itself failed.
    const DWORD failure = CommDlgExtendedError();
    if (failure != 0)
        throw std::runtime_error("The colour dialog could not be shown (common dialog error " +
                                 std::to_string(failure) + ")");
    return std::nullopt;
}

}  // namespace kit
