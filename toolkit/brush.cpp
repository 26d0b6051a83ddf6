/*
 * Ties a GDI solid brush's lifetime to its TBrush object.
 */
#include "toolkit/brush.h"

#include "toolkit/gdi.h"

namespace kit {

TBrush::TBrush(Colour colour) : nColour(colour), hBrush(CreateSolidBrush(colour)) {}
TBrush::~TBrush() { DeleteObject(hBrush); }

}  // namespace kit
