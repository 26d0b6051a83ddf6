/*
 * Finds editors in a screenshot by the one feature that stands out, the long black top line of the
 * bar's frame. The same search runs over the expected picture of a default editor, which tells how
 * far that line lies from the editor's own corner. Subtracting that offset turns each find into an
 * editor's rectangle in screen coordinates.
 */
#include "tests/e2e/harness/editors_on_screen.h"

#include <optional>

#include "tests/e2e/harness/expected_editor.h"
#include "tests/e2e/harness/screen.h"

namespace e2e {
namespace {

// The top-left pixel of the bar's frame, the first of a long black run, in
// the editor's own picture.
struct FrameCorner {
    int x = 0;
    int y = 0;
};

std::optional<FrameCorner> FirstLongBlackRun(const kit::Surface& picture, int fromRow) {
    constexpr int kLongRun = 300;
    for (int y = fromRow; y < picture.Height(); ++y) {
        int run = 0;
        for (int x = 0; x < picture.Width(); ++x) {
            run = picture.At(x, y) == kBlack ? run + 1 : 0;
            // The run is counted at its last pixel, so its start lies 299 columns back: a run from
            // column 10 reaches 300 at x = 309, which gives 10.
            if (run == kLongRun) return FrameCorner{x - kLongRun + 1, y};
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<ScreenRect> FindEditors(const ScreenRect& client) {
    const kit::Surface screen = Capture(client);
    const FrameCorner inEditor = *FirstLongBlackRun(PictureOf(kDefaultStops), 0);
    std::vector<ScreenRect> editors;
    for (int row = 0;;) {
        const std::optional<FrameCorner> corner = FirstLongBlackRun(screen, row);
        if (!corner) break;
        editors.push_back({client.x + corner->x - inEditor.x, client.y + corner->y - inEditor.y, kEditorWidth,
                           kEditorHeight});
        // Goes on below this bar, or its own frame would be found again.
        row = corner->y + kEditorHeight;
    }
    return editors;
}

}  // namespace e2e
