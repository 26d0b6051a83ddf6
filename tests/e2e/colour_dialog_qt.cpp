// Qt's colour dialog, "Select Color": its "HTML:" field (Alt+H) takes the
// colour, Return is OK.
#include "colour_dialog.h"

namespace e2e {

const char* const kColourDialogTitle = "Select Color";

void EnterColour(const std::string& html) {
    x::Key("alt+h");
    x::Key("ctrl+a");
    x::Type(html);
    x::Key("Return");
}

// Cancel is last in the bottom row, right of OK: about 80 by 24 pixels, its
// right edge 11 pixels in from the dialog's and its bottom 12 up.
CancelButtonSpot CancelButtonIn(const ScreenRect& dialog) {
    return {dialog.x + dialog.width - 40, dialog.y + dialog.height - 24};
}

}  // namespace e2e
