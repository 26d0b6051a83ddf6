// The paint benchmarks: the editor widths they run at, the editor's fixed
// height, and the registration of each side, so the kit's paint and the
// QPainter reference read side by side.
#pragma once

#include <array>
#include <memory>

namespace bench {

inline constexpr std::array<int, 4> kPaintWidths{400, 1000, 4000, 16000};
inline constexpr int kEditorHeight = 70;

// One full paint of the editor at `width` pixels through the kit.
void RegisterKitPaint(int width);
// The same picture drawn by QPainter into a QImage.
void RegisterQPainterPaint(int width);

// The Qt GUI application QPainter needs, on Qt's offscreen platform, alive
// as long as the returned object.  Keeps Qt's headers in one file.
class GuiSession {
public:
    GuiSession(int& argc, char** argv);
    ~GuiSession();

private:
    struct Application;
    std::unique_ptr<Application> app_;
};

}  // namespace bench
