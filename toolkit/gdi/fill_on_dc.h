// A fill that does not join the held-back ones: the DC and the brush are
// looked up, and the box is filled at once or starts a new batch.
//
// It is compiled apart from FillRect and FillBox so that it is never inlined
// into them: their common case, a fill joining the batch, then stays free of
// this path's work (docs/performance.md).
#pragma once

#include <cstdint>

#include "toolkit/base/types.h"

namespace kit::gdi {

// Fills columns left..right-1 of rows top..bottom-1; left <= right and
// top <= bottom.
void FillOnDc(Handle hDC, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
              Handle brush);

}  // namespace kit::gdi
