/*
 * Creates a GDI solid brush with its TBrush and deletes it afterwards.
 */
#include "toolkit/framework/brush.h"

#include "toolkit/gdi/api.h"

namespace kit {

TBrush::TBrush(Colour colour) : nColour(colour), hBrush(CreateSolidBrush(colour)) {}
TBrush::~TBrush() { DeleteObject(hBrush); }

}  // namespace kit
