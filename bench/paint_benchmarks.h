// The paint benchmarks: the editor widths they run at, the editor's fixed
// height, and the registration of each one, so the kit's paint, the
// QPainter reference and the memory floor read side by side.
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
// One fill and one copy of the editor's pixels: the least a paint can cost.
void RegisterMemoryFloor(int width);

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
