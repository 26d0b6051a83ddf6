// A solid brush object owning its GDI brush.
#pragma once

#include "toolkit/base/types.h"

namespace kit {

class TBrush {
public:
    explicit TBrush(Colour colour);
    ~TBrush();
    TBrush(const TBrush&) = delete;
    TBrush& operator=(const TBrush&) = delete;

    Colour nColour;
    Handle hBrush;
};

}  // namespace kit
