// How this run lays out and frames the dialogs.  The dialog tests run once
// as the machine has it and again in each variant (CMakeLists.txt), told by
// the environment:
//   RAMPLET_E2E_FONT_DPI     the Qt program's fonts at this DPI (QT_FONT_DPI):
//                            larger text, so larger dialogs laid out anew;
//   RAMPLET_E2E_WINE_PREFIX  the Wine prefix to run in instead of the build's
//                            own (one set to 120 DPI through LogPixels);
//   RAMPLET_E2E_LATE_FRAME   "1": the window manager frames a new dialog only
//                            after the test has seen its window.
#pragma once

#include <string>

namespace e2e::variant {

std::string QtFontDpi();  // empty: Qt's own
std::string WinePrefix(const std::string& buildsOwn);
bool LateFrame();

}  // namespace e2e::variant
