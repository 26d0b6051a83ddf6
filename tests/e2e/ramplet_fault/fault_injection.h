// A test build of the program (ramplet_fault) that can be made to fail:
// a middle press anywhere in its window raises a run-time error inside the
// message loop's dispatch, the way a fault of the program's own would
// arise.  And each time its window is shown again, it first presents a
// sentinel picture, so what the window shows afterwards is only what the
// kit paints anew, not the picture the backend kept.  The real program has
// none of this.
#pragma once

namespace kit {
class Platform;
}

// Called once the kit serves the platform's input: puts itself between the
// two, passing everything on unchanged.
void ArmFaultInjection(kit::Platform& platform);
