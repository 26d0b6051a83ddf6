// The process's heap, as counted by heap_meter.cpp: bytes in use now, and
// the most in use since the last ResetPeak.
#pragma once

namespace heap {

long long InUse();
long long Peak();
void ResetPeak();

}  // namespace heap
