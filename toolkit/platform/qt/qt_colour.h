// The kit's packed colours (red in the low byte) as Qt colours and back.
#pragma once

#include <QColor>
#include <QRgb>

#include "toolkit/types.h"

namespace kit {

inline QRgb ToQRgb(Colour c) {
    return qRgb(static_cast<int>(c & 0xFFu), static_cast<int>((c >> 8) & 0xFFu),
                static_cast<int>((c >> 16) & 0xFFu));
}

inline QColor ToQColor(Colour c) { return QColor(ToQRgb(c)); }

inline Colour FromQColor(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return static_cast<Colour>(rgb.red()) | (static_cast<Colour>(rgb.green()) << 8) |
           (static_cast<Colour>(rgb.blue()) << 16);
}

}  // namespace kit
