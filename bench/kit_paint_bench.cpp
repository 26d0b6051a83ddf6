// One full paint of the editor through the kit: Refresh invalidates it, and
// pumping the kit's messages runs WM_PAINT -> Display -> BeginPaint -> Paint
// (off-screen buffer, background, markers, gradient, rounded frame, copy to
// the window) -> EndPaint, which hands the changed pixels to the platform.
//
// The platform is the kit's null platform.  BM_KitPaint keeps its Present,
// which does nothing: the paint ends with the picture on the kit's window
// surface, as the QPainter reference ends with it in its image.
// BM_KitPaintTestPresent presents as the tests' stand-in platform does,
// copying the pixels once more, pixel by pixel, to a "screen"; that copy is
// the stand-in's cost, not the kit's.  BM_KitPaint2x is BM_KitPaint on a
// window at 192 dpi: four times the device pixels.
#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <memory>
#include <string>

#include "bench/paint_benchmarks.h"
#include "ramp/ramplet.h"
#include "toolkit/base/dpi.h"
#include "toolkit/base/winconst.h"
#include "toolkit/framework/window.h"
#include "toolkit/platform/null_platform.h"
#include "toolkit/windowing/window_system.h"

namespace bench {
namespace {

constexpr kit::Colour kBackground = 0xC0C0C0;
constexpr int kEditorLeft = 10;  // the editor's default place in the main window
constexpr int kEditorTop = 10;

// The null platform with the editor's background colour, presenting or not
// to a screen of its own.
class BenchPlatform : public kit::NullPlatform {
public:
    BenchPlatform(bool presents, int dpi) : presents_(presents), dpi_(dpi) {}

    int WindowDpi(kit::Handle) override { return dpi_; }
    std::optional<kit::PixelRect> CreateTopLevel(kit::Handle hWnd, const kit::TopLevelRequest& request) override {
        const std::optional<kit::PixelRect> client = NullPlatform::CreateTopLevel(hWnd, request);
        if (client)
            screens_[hWnd] = kit::Surface(kit::ToDevice(client->Width(), dpi_), kit::ToDevice(client->Height(), dpi_),
                                          0xABCDEF);
        return client;
    }
    kit::Colour GetSystemColour(kit::SystemColour which) override {
        return which == kit::SystemColour::Window ? kBackground : NullPlatform::GetSystemColour(which);
    }
    void Present(kit::Handle hWnd, const kit::Surface& pixels, const kit::PixelRect& changed) override {
        if (!presents_) return;
        auto it = screens_.find(hWnd);
        if (it == screens_.end()) return;
        kit::Surface& screen = it->second;
        if (screen.Width() != pixels.Width() || screen.Height() != pixels.Height())
            screen.Resize(pixels.Width(), pixels.Height(), 0xABCDEF);
        const kit::PixelRect area = changed.Intersect(pixels.Bounds());
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) screen.At(x, y) = pixels.At(x, y);
    }

    bool Presents() const { return presents_; }
    const kit::Surface& Screen(kit::Handle hWnd) const { return screens_.at(hWnd); }

private:
    bool presents_;
    int dpi_;
    std::map<kit::Handle, kit::Surface> screens_;
};

// A main window wide enough for the widest editor, holding one editor of the
// given width with its default single black-to-white stop, painted once.
class EditorUnderTest {
public:
    EditorUnderTest(int width, bool present, int dpi) : platform_(present, dpi), dpi_(dpi) {
        kit::TheWindowSystem().Reset();
        kit::TheWindowSystem().SetPlatform(&platform_);
        kit::TWindow::SetWndDefault(nullptr);
        kit::TWindow::ForgetRegistrations();
        main_ = kit::TWindow::New({.nTop = 0, .nLeft = 0, .nBottom = 199, .nRight = kPaintWidths.back() + 99,
                                   .lPixel = true});
        kit::TheWindowSystem().ShowWindow(main_->hWnd, kit::SW_SHOWNORMAL);
        editor_ = TRamplet::New({.nWidth = width});
        kit::TheWindowSystem().PumpMessages();
    }
    ~EditorUnderTest() {
        editor_.reset();
        main_.reset();
        kit::TheWindowSystem().Reset();
        kit::TheWindowSystem().SetPlatform(nullptr);
    }

    void PaintOnce() {
        editor_->Refresh();
        kit::TheWindowSystem().PumpMessages();
    }

    bool PaintPending() const { return !kit::TheWindowSystem().GetUpdateRegion(editor_->hWnd).Empty(); }

    // Empty when the screen shows the editor's picture; else what is wrong.
    std::string CheckPicture(int width) const {
        const kit::Surface& screen =
            platform_.Presents() ? platform_.Screen(main_->hWnd) : *kit::TheWindowSystem().GetSurface(main_->hWnd);
        const auto at = [&](int x, int y) {
            return screen.At(kit::ToDevice(kEditorLeft, dpi_) + kit::ToDevice(x, dpi_),
                             kit::ToDevice(kEditorTop, dpi_) + kit::ToDevice(y, dpi_));
        };
        if (at(0, 0) != kBackground) return "no background at (0, 0)";
        if (at(10, 20) != 0) return "no frame on column 10";
        if (at(11, 20) != 0) return "the gradient does not start black";
        // The kit's 8-bit fixed-point ramp stops short of white, the more so
        // the wider the bar (249 at 16,000 pixels).
        if ((at(width - 12, 20) & 0xFF) < 240) return "the gradient does not end close to white";
        if (at(10, 55) != 0 || at(width - 12, 55) != 0xFFFFFF) return "the end markers are not filled";
        if (at(width - 12, 62) != kBackground) return "no background under the markers";
        return {};
    }

private:
    BenchPlatform platform_;
    int dpi_;
    std::unique_ptr<kit::TWindow> main_;
    std::unique_ptr<TRamplet> editor_;
};

void KitPaint(benchmark::State& state, bool present, int dpi) {
    const int width = static_cast<int>(state.range(0));
    EditorUnderTest editor(width, present, dpi);
    editor.PaintOnce();
    if (const std::string fault = editor.CheckPicture(width); !fault.empty()) {
        state.SkipWithError(fault.c_str());
        return;
    }
    for (auto _ : state) {
        editor.PaintOnce();
        benchmark::ClobberMemory();
    }
    if (editor.PaintPending()) state.SkipWithError("the editor was left unpainted");
}

void BM_KitPaint(benchmark::State& state) { KitPaint(state, false, kit::kDefaultDpi); }
void BM_KitPaint2x(benchmark::State& state) { KitPaint(state, false, 2 * kit::kDefaultDpi); }
void BM_KitPaintTestPresent(benchmark::State& state) { KitPaint(state, true, kit::kDefaultDpi); }

}  // namespace

void RegisterKitPaint(int width) {
    benchmark::RegisterBenchmark("BM_KitPaint", BM_KitPaint)->Arg(width)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_KitPaint2x", BM_KitPaint2x)->Arg(width)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_KitPaintTestPresent", BM_KitPaintTestPresent)
        ->Arg(width)
        ->Unit(benchmark::kMicrosecond);
}

}  // namespace bench
