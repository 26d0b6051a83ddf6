/*
 * Reads the run's settings from the environment anew at each call; an unset variable and an empty
 * one count the same.
 */
#include "tests/e2e/harness/run_variant.h"

#include <cstdlib>

namespace e2e::variant {
namespace {

std::string Read(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::string QtFontDpi() { return Read("RAMPLET_E2E_FONT_DPI"); }

std::string WinePrefix(const std::string& buildsOwn) {
    const int dpi = ProgramDpi();
    // At 144 dpi, a build's prefix "wine" becomes "wine-144dpi".
    return dpi == 96 ? buildsOwn : buildsOwn + "-" + std::to_string(dpi) + "dpi";
}

bool LateFrame() { return Read("RAMPLET_E2E_LATE_FRAME") == "1"; }

int ProgramDpi() {
    const std::string told = Read("RAMPLET_E2E_DPI");
    const int dpi = told.empty() ? 96 : std::atoi(told.c_str());
    // atoi gives 0 for text that is no number, so that falls back to 96 too, as does a negative
    // value.
    return dpi > 0 ? dpi : 96;
}

}  // namespace e2e::variant
