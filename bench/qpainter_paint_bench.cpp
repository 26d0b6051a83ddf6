// The reference the kit's paint is measured against: the editor's default
// picture drawn by QPainter into a QImage of the editor's size.  Same rows
// and columns as the kit draws them: background, the two end markers (roof
// lines, black box, fill, grey inner box), the black-to-white bar and its
// rounded frame.  Painting is not antialiased, like the kit's.
//
// The image is made once; each iteration is one QPainter begin..end on it.
// It draws into the image only: no second buffer and no copy to a screen,
// both of which the kit's paint does include.
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/paint_benchmarks.h"

namespace bench {
namespace {

const QColor kBackground(0xC0, 0xC0, 0xC0);
constexpr int kMargin = 10;
constexpr int kAux = 4;

// A marker centred on column x: the roof's two slopes ending just above the
// box's top corners, the black box over columns x - 4 .. x + 4, its fill and
// the light grey inner box over columns x - 3 .. x + 3.  A one-pixel
// QPainter line and rectangle outline include their end points, hence the
// sizes one less than the covered extents.
void DrawMarker(QPainter& p, int x, int stripTop, const QColor& fill) {
    p.setPen(Qt::black);
    p.drawLine(x, stripTop + 1, x - (kAux - 1), stripTop + 4);
    p.drawLine(x, stripTop + 1, x + (kAux - 1), stripTop + 4);
    p.drawRect(x - kAux, stripTop + 5, 2 * kAux, 9);
    p.fillRect(QRect(x - (kAux - 1), stripTop + 6, 2 * kAux - 1, 8), fill);
    p.setPen(QColor(200, 200, 200));
    p.drawRect(x - (kAux - 1), stripTop + 6, 2 * (kAux - 1), 7);
}

void PaintEditor(QImage& image) {
    const int width = image.width();
    const int height = image.height();
    const int stripTop = height - height / 3;

    QPainter p(&image);
    p.fillRect(image.rect(), kBackground);
    p.setBrush(Qt::NoBrush);
    DrawMarker(p, kMargin, stripTop, Qt::black);
    DrawMarker(p, width - kMargin - 2, stripTop, Qt::white);

    // Bar: columns 11 .. width - 12, rows 2 .. stripTop - 2.
    const QRect bar(kMargin + 1, 2, width - 2 * kMargin - 2, stripTop - 3);
    QLinearGradient ramp(bar.left(), 0, bar.right(), 0);
    ramp.setColorAt(0, Qt::black);
    ramp.setColorAt(1, Qt::white);
    p.fillRect(bar, ramp);

    // Frame: columns 10 .. width - 11, rows 1 .. stripTop - 1, corners of a
    // 3 by 3 ellipse.
    p.setPen(QPen(Qt::black, 1));
    p.drawRoundedRect(QRect(kMargin, 1, width - 2 * kMargin - 1, stripTop - 2), 1.5, 1.5);
}

// Empty when the image shows the editor's picture; else what is wrong.
std::string CheckPicture(const QImage& image) {
    const int width = image.width();
    const auto at = [&](int x, int y) { return image.pixel(x, y) & 0xFFFFFF; };
    if (at(0, 0) != (kBackground.rgb() & 0xFFFFFF)) return "no background at (0, 0)";
    if (at(10, 20) != 0) return "no frame on column 10";
    if (at(11, 20) != 0) return "the gradient does not start black";
    // As loose as the kit's check, whose fixed-point ramp stops short of white.
    if ((at(width - 12, 20) & 0xFF) < 240) return "the gradient does not end close to white";
    if (at(10, 55) != 0 || at(width - 12, 55) != 0xFFFFFF) return "the end markers are not filled";
    if (at(width - 12, 62) != (kBackground.rgb() & 0xFFFFFF)) return "no background under the markers";
    return {};
}

void BM_QPainterPaint(benchmark::State& state) {
    QImage image(static_cast<int>(state.range(0)), kEditorHeight, QImage::Format_RGB32);
    PaintEditor(image);
    if (const std::string fault = CheckPicture(image); !fault.empty()) {
        state.SkipWithError(fault.c_str());
        return;
    }
    for (auto _ : state) {
        PaintEditor(image);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

}  // namespace

struct GuiSession::Application {
    Application(int& argc, char** argv) : app(argc, argv) {}
    QGuiApplication app;  // holds on to main's argc, which outlives it
};

GuiSession::GuiSession(int& argc, char** argv) {
    // The offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<Application>(argc, argv);
}

GuiSession::~GuiSession() = default;

void RegisterQPainterPaint(int width) {
    benchmark::RegisterBenchmark("BM_QPainterPaint", BM_QPainterPaint)->Arg(width)->Unit(benchmark::kMicrosecond);
}

}  // namespace bench
