// Reading the screen back, and keeping what a person needs to see when a
// picture is not what the rules say.
#pragma once

#include <string>

#include "tests/e2e/harness/x_tools.h"
#include "toolkit/raster/surface.h"

namespace e2e {

// The pixels of part of the screen, read with ImageMagick's `import`, in
// the kit's packed colour (red in the low byte).
kit::Surface Capture(const ScreenRect& area);
kit::Surface CaptureWholeScreen();

// Saves the whole screen as it is now, the expected and the actual picture,
// and a picture of the differing pixels, under the build's artifacts folder;
// returns a line naming the files.  `label` tells the moment apart within
// the running test.
std::string SaveMismatch(const std::string& label, const kit::Surface& expected, const kit::Surface& actual);

// Removes what an earlier run of the running test left among the artifacts,
// so that only pictures of this run's failures are found there.
void ClearArtifactsOfThisTest();

// Saves the whole screen as it is now; returns a line naming the file.
std::string SaveScreenshot(const std::string& label);

// Saves one picture among the artifacts and returns its path.
std::string SaveArtifact(const std::string& label, const kit::Surface& picture);

}  // namespace e2e
