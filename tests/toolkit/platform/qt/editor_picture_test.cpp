// Leaves the painted default editor as a PNG among the test run's
// artifacts, so that a person can look at it.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "ramp/ramplet.h"
#include "tests/support/kit_fixture.h"
#include "toolkit/base/winconst.h"
#include "toolkit/platform/native/presented_pixels.h"

namespace {

using EditorPicture = KitFixture;

// Builds a main window and the editor, lets the kit process what is pending, then copies the
// editor's screen area pixel by pixel into an image and saves it. The file is read back at the
// end, so the check covers the saved picture rather than the one in memory.
TEST_F(EditorPicture, DefaultEditorIsSavedAsPng) {
    auto main = kit::TWindow::New({.cCaption = "Ramplet test"});
    kit::TheWindowSystem().ShowWindow(main->hWnd, kit::SW_SHOWNORMAL);
    auto ramp = TRamplet::New();
    Pump();

    const kit::PixelRect r = kit::TheWindowSystem().GetWindowRect(ramp->hWnd);
    QImage image(r.Width(), r.Height(), QImage::Format_RGB32);
    for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x) {
            // The window rectangle is in screen coordinates, so x and y, which count from the
            // image's corner, are shifted by its left and top.
            image.setPixel(x, y, kit::ToNativePixel(Screen(main->hWnd, r.left + x, r.top + y)));
        }
    const std::filesystem::path path = std::filesystem::path(RAMPLET_ARTIFACT_DIR) / "default-editor.png";
    ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "PNG")) << path;
    std::cout << "default editor picture: " << path.string() << "\n";
    EXPECT_EQ(QImage(QString::fromStdString(path.string())).pixel(124, 20), qRgb(76, 76, 76));
}

}  // namespace
