/*
 * Starts the host, waits until exactly two editors are found in its client area, and keeps their
 * places and background for later comparisons.
 */
#include "tests/e2e/harness/two_editor_host.h"

#include <stdexcept>

#include "tests/e2e/harness/editors_on_screen.h"
#include "tests/e2e/harness/polling.h"

namespace e2e {

TwoEditorHost::TwoEditorHost(const Launch& launch) : app_(launch) {
    WaitUntil([&] { return FindEditors(app_.Client()).size() == 2; }, kStartTimeout);
    editors_ = FindEditors(app_.Client());
    // A timeout of the wait above shows here as a wrong count.
    if (editors_.size() != 2) throw std::runtime_error("the two editors did not show\n" + app_.Report());
    // The first editor's top left pixel stands for the background of both.
    background_ = Capture(editors_[0]).At(0, 0);
}

ExpectedEditor TwoEditorHost::Showing(const Stops& stops) const {
    ExpectedEditor e = EditorShowing(stops);
    e.background = background_;
    return e;
}

}  // namespace e2e
