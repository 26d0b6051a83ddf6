// A host program of the examples' kind, started and waited for until its
// two editors show: where they are on the screen, and the pictures they
// are expected to show on the host's own background.
#pragma once

#include <vector>

#include "tests/e2e/harness/expected_editor.h"
#include "tests/e2e/harness/ramplet_app.h"
#include "tests/e2e/harness/screen.h"

namespace e2e {

class TwoEditorHost {
public:
    // Throws, with what the host printed, when the two editors never show.
    explicit TwoEditorHost(const Launch& launch);

    RampletApp& App() { return app_; }
    const ScreenRect& Editor(int k) const { return editors_[k]; }

    // An editor showing `stops`, on the background the host gives it.
    ExpectedEditor Showing(const Stops& stops) const;

private:
    RampletApp app_;
    std::vector<ScreenRect> editors_;
    kit::Colour background_ = 0;
};

}  // namespace e2e
