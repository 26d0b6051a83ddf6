/*
 * Reads the variant from the environment at each call. An unset variable counts as an empty one,
 * and LateFrame holds for exactly "1", not for other values.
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
    const std::string told = Read("RAMPLET_E2E_WINE_PREFIX");
    return told.empty() ? buildsOwn : told;
}

bool LateFrame() { return Read("RAMPLET_E2E_LATE_FRAME") == "1"; }

}  // namespace e2e::variant
