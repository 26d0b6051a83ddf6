/*
 * Takes a DC's horizontal dpi as the scale for both axes.
 */
#include "draw/device_scale.h"

#include "toolkit/base/winconst.h"
#include "toolkit/gdi/api.h"

namespace draw {

DeviceScale::DeviceScale(kit::Handle hDC) : DeviceScale(kit::GetDeviceCaps(hDC, kit::LOGPIXELSX)) {}

}  // namespace draw
