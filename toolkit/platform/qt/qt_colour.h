// The kit's packed colours (red in the low byte) as Qt colours and back.
#pragma once

#include <QColor>

#include "toolkit/base/types.h"
#include "toolkit/platform/native/presented_pixels.h"

namespace kit {

// A native pixel is a QRgb.
inline QColor ToQColor(Colour c) { return QColor::fromRgb(ToNativePixel(c)); }

inline Colour FromQColor(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return static_cast<Colour>(rgb.red()) | (static_cast<Colour>(rgb.green()) << 8) |
           (static_cast<Colour>(rgb.blue()) << 16);
}

}  // namespace kit
