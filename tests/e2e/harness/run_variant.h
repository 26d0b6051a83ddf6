// How this run lays out and frames the dialogs, and at what scale the
// program shows.  The dialog tests run once as the machine has it and again
// in each variant (CMakeLists.txt), told by the environment:
//   RAMPLET_E2E_FONT_DPI     the Qt program's fonts at this DPI (QT_FONT_DPI):
//                            larger text, so larger dialogs laid out anew;
//   RAMPLET_E2E_DPI          under Wine, the prefix to run in: the build's own
//                            with "-<dpi>dpi" added, set to that DPI through
//                            LogPixels, where the program (DPI-aware) shows
//                            at that scale and Wine lays the dialogs out
//                            larger; 96 when unset, the build's own prefix;
//   RAMPLET_E2E_LATE_FRAME   "1": the window manager frames a new dialog only
//                            after the test has seen its window.
#pragma once

#include <string>

namespace e2e::variant {

std::string QtFontDpi();  // empty: Qt's own
std::string WinePrefix(const std::string& buildsOwn);
bool LateFrame();
// The scale the program shows at, in dots per inch: 96 is 1x.
int ProgramDpi();

}  // namespace e2e::variant
