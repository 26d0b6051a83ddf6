// Fuzzes the editor through the kit's real dispatch.  The input decodes to
// the editor's client size (from nothing to a few thousand pixels each way,
// so also bars of zero or negative width), then to a stream of messages:
// pointer moves anywhere, presses and releases of both buttons, double
// clicks and leave notifications, posted straight to the editor or routed
// from native input; paint, erase and refresh requests; resizes of the main
// window; and scripted answers of the colour dialog, during which the
// dialog's own loop may deliver paints and leaves.
//
// After every message the editor's promises are checked (editor_invariants.h),
// and those of Dispatch below.  The address and undefined-behaviour sanitizers watch
// every pixel write and every computation meanwhile.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ramp/ramplet.h"
#include "tests/fuzz/fuzz_bytes.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/editor_invariants.h"
#include "tests/support/expected_picture.h"
#include "tests/support/test_platform.h"
#include "toolkit/base/arith.h"
#include "toolkit/base/winconst.h"
#include "toolkit/framework/services.h"
#include "toolkit/framework/window.h"
#include "toolkit/runtime/error_handler.h"

namespace {

using fuzz::Bytes;
using fuzz::Check;
using fuzz::Fail;
using kit::Handle;

// What the model holds; painting and hovering must leave parts of it alone.
struct Model {
    std::vector<double> fractions, columns;
    std::vector<kit::Colour> colours;
    const Tink* hovered = nullptr;
    bool captured = false;

    static Model Of(const TRamplet& r) {
        Model m;
        for (const auto& ink : r.aInks) {
            m.fractions.push_back(ink->nPorcentClr);
            m.columns.push_back(ink->nColStart);
            m.columns.push_back(ink->nColEnd);
            m.colours.push_back(ink->nColorStart);
            m.colours.push_back(ink->nColorEnd);
        }
        m.hovered = r.oInkOver;
        m.captured = r.lCaptured;
        return m;
    }
    bool SameStops(const Model& o) const {
        // Bitwise, so that a NaN compares equal to itself.
        return fractions.size() == o.fractions.size() &&
               std::equal(fractions.begin(), fractions.end(), o.fractions.begin(),
                          [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }) &&
               std::equal(columns.begin(), columns.end(), o.columns.begin(), o.columns.end(),
                          [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }) &&
               colours == o.colours;
    }
};

const char* Name(std::uint32_t message) {
    switch (message) {
        case kit::WM_PAINT: return "WM_PAINT";
        case kit::WM_ERASEBKGND: return "WM_ERASEBKGND";
        case kit::WM_MOUSEMOVE: return "WM_MOUSEMOVE";
        case kit::WM_LBUTTONDOWN: return "WM_LBUTTONDOWN";
        case kit::WM_LBUTTONUP: return "WM_LBUTTONUP";
        case kit::WM_LBUTTONDBLCLK: return "WM_LBUTTONDBLCLK";
        case kit::WM_RBUTTONDOWN: return "WM_RBUTTONDOWN";
        case kit::WM_RBUTTONUP: return "WM_RBUTTONUP";
        case kit::WM_MOUSELEAVE: return "WM_MOUSELEAVE";
        case kit::WM_KEYDOWN: return "WM_KEYDOWN";
        case kit::WM_SETFOCUS: return "WM_SETFOCUS";
        case kit::WM_KILLFOCUS: return "WM_KILLFOCUS";
        default: return "a message";
    }
}

// The message whose handling a check follows; named only when one fails.
struct After {
    std::uint32_t message;
    bool toEditor;
    std::string Text() const {
        if (message == 0) return "construction";
        return std::string(Name(message)) + (toEditor ? " to the editor" : " to the main window");
    }
};

void CheckEditor(const TRamplet& r, const After& after) {
    const std::string broken = BrokenInvariant(r);
    if (!broken.empty()) Fail(broken + " after " + after.Text());
}

struct Session {
    TestPlatform platform;
    std::unique_ptr<kit::TWindow> main;
    std::unique_ptr<TRamplet> ramp;
    GdiCounts idle;
    int width = 0, height = 0;   // the editor's client size
    kit::Point last;             // the last pointer position, editor client pixels
    std::uint64_t timeMs = 100000;
    int dialogMode = 0;          // what the colour dialog's loop delivers
    int depth = 0;               // nested message loops running
    std::vector<kit::Colour> before;  // the main window's pixels before a message
    Model pictured;                   // the model when the picture was last checked
};

Session* gSession = nullptr;

// The main window's largest client area: a larger editor is clipped.
constexpr int kMainWidth = 480, kMainHeight = 360;

void Dispatch(Session& s, const kit::Msg& msg);

void Pump(Session& s) {
    kit::Msg msg;
    for (int n = 0; kit::TheWindowSystem().PeekMessage(msg, true); ++n) {
        Check(n < 5000, "the message queue never empties");
        Check(msg.message != kit::WM_QUIT, "the program quit");
        Dispatch(s, msg);
    }
}

// Pixels of the main window outside the editor must not change while the
// editor handles a message: its drawing stays inside its own window.
void SnapshotMain(Session& s) {
    const kit::Surface* surface = kit::TheWindowSystem().GetSurface(s.main->hWnd);
    s.before.assign(surface->Data(), surface->Data() + std::size_t(surface->Width()) * surface->Height());
}

void CheckMainUntouched(const Session& s, const After& after) {
    const kit::Surface* surface = kit::TheWindowSystem().GetSurface(s.main->hWnd);
    const int width = surface->Width();
    if (s.before.size() != std::size_t(width) * surface->Height())
        Fail("the main window changed size during " + after.Text());
    const kit::PixelRect editor = kit::TheWindowSystem().GetWindowRect(s.ramp->hWnd).Intersect(surface->Bounds());
    for (int y = 0; y < surface->Height(); ++y) {
        const kit::Colour* now = surface->Data() + std::size_t(y) * width;
        const kit::Colour* was = s.before.data() + std::size_t(y) * width;
        const bool crossesEditor = y >= editor.top && y < editor.bottom;
        // Outside the editor: the whole row, or the parts left and right of it.
        const bool same = crossesEditor ? std::equal(now, now + editor.left, was) &&
                                              std::equal(now + editor.right, now + width, was + editor.right)
                                        : std::equal(now, now + width, was);
        if (!same) Fail("the editor drew on row " + std::to_string(y) + " of the main window, outside itself, during " + after.Text());
    }
}

// Whenever no repaint of the editor is pending, the screen shows the model:
// the frame and a marker on every boundary in its colour, on the columns of
// the layout (the bar's inside is taken as painted).  Checked where the
// drawing rules give each marker its plain shape: markers fully inside the
// strip, the bar at least a few pixels wide.
void CheckPicture(const Session& s, const After& after) {
    const TRamplet& r = *s.ramp;
    if (s.width < 30 || s.height < 45 || !kit::TheWindowSystem().GetUpdateRegion(r.hWnd).Empty()) return;
    const kit::Surface& screen = *kit::TheWindowSystem().GetSurface(s.main->hWnd);
    const kit::PixelRect place = kit::TheWindowSystem().GetWindowRect(r.hWnd);
    const kit::PixelRect shown = place.Intersect(screen.Bounds());
    if (shown.Empty()) return;
    kit::Surface actual(s.width, s.height, 0);
    for (int y = shown.top; y < shown.bottom; ++y)
        for (int x = shown.left; x < shown.right; ++x) actual.At(x - place.left, y - place.top) = screen.At(x, y);

    ExpectedEditor e{.width = s.width, .height = s.height, .background = s.platform.windowColour, .gradient = {},
                     .markers = {}};
    for (std::size_t k = 0; k < r.aInks.size(); ++k) {
        if (k == 0) e.markers.push_back({r.aInks[0]->nColStart, r.aInks[0]->nColorStart & 0xFFFFFF});
        e.markers.push_back({r.aInks[k]->nColEnd, r.aInks[k]->nColorEnd & 0xFFFFFF});
    }
    if (r.ShowsFocusCue()) {
        const int m = r.CurrentMarker();
        e.focusCue = m == 0 ? r.aInks[0]->nColStart : r.aInks[std::size_t(m - 1)]->nColEnd;
    }
    kit::Surface expected = BuildExpected(e, &actual);
    // Only what the screen shows of the editor counts.
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            if (!shown.Contains(x + place.left, y + place.top)) expected.At(x, y) = actual.At(x, y);
    const std::string differs = ComparePictures(expected, actual);
    if (!differs.empty()) Fail("the screen does not show the model after " + after.Text() + ": " + differs);
}

// The bar covered by the first `count` fractions, added in list order.
double Covered(const std::vector<double>& fractions, std::size_t count) {
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i) sum += fractions[i];
    return sum;
}

// A drag step that moved the held boundary kept it between its former
// neighbours, and ceil(100 / layout columns) hundredths from either end,
// on a hundredth unless a neighbour held it; nothing else moved.
void CheckDragStep(const TRamplet& r, const Model& before, const Model& after, const After& what) {
    if (after.fractions == before.fractions) return;
    std::size_t k = 0;  // 1-based position of the held stop
    while (k < r.aInks.size() && r.aInks[k].get() != before.hovered) ++k;
    ++k;
    Check(before.hovered && k < after.fractions.size() && after.fractions.size() == before.fractions.size(),
          "a drag step changed the fractions without a movable held stop, " + what.Text());
    for (std::size_t i = 0; i < after.fractions.size(); ++i)
        if (i + 1 != k && i != k) Check(after.fractions[i] == before.fractions[i], "a drag step moved another boundary");
    const kit::Rect client = kit::GetClientRect(r.hWnd);
    const double barWidth = (client.right - r.nMargin) - (client.left + r.nMargin);
    const double e = std::ceil(kit::nDiv(100, barWidth - 2)) / 100;
    const double at = Covered(after.fractions, k);
    const double previous = Covered(before.fractions, k - 1), next = Covered(before.fractions, k + 1);
    constexpr double tolerance = 1e-9;
    Check(at >= previous - tolerance && at <= next + tolerance, "a dragged boundary passed a neighbour");
    Check(at >= e - tolerance && at <= 1 - e + tolerance,
          "a dragged boundary came within " + std::to_string(e) + " of an end: " + std::to_string(at));
    const bool onGrid = std::abs(at * 100 - std::round(at * 100)) <= 1e-7;
    Check(onGrid || std::abs(at - previous) <= tolerance || std::abs(at - next) <= tolerance,
          "a dragged boundary left the hundredths: " + std::to_string(at));
}

void Dispatch(Session& s, const kit::Msg& msg) {
    TRamplet& r = *s.ramp;
    const bool toEditor = msg.hWnd == r.hWnd;
    const After what{msg.message, toEditor};
    const Model before = Model::Of(r);
    const bool outermost = s.depth == 0;
    if (toEditor && outermost) SnapshotMain(s);
    // A dialog that will be cancelled, with no loop of its own delivering
    // other input meanwhile.
    const std::size_t dialogsBefore = s.platform.colourRequests.size();
    const bool cancelComing =
        s.dialogMode == 0 && (s.platform.colourAnswers.empty() || !s.platform.colourAnswers.front());

    kit::TheWindowSystem().DispatchMessage(msg);

    CheckEditor(r, what);
    // The picture changes only with a paint or with the model.
    const Model after = Model::Of(r);
    if (msg.message == kit::WM_PAINT || !after.SameStops(s.pictured)) {
        CheckPicture(s, what);
        s.pictured = after;
    }
    // Inside the colour dialog's loop the outer handler still holds what
    // it created; its own check comes when it returns.
    if (outermost && !(GdiCounts::Now() == s.idle)) fuzz::CheckNoGdiLeft(s.idle, what.Text().c_str());
    if (!toEditor) return;
    if (outermost) CheckMainUntouched(s, what);
    if (msg.message == kit::WM_PAINT || msg.message == kit::WM_ERASEBKGND) {
        Check(after.SameStops(before) && after.hovered == before.hovered && after.captured == before.captured,
              "painting changed the model");
    }
    if (msg.message == kit::WM_MOUSEMOVE && !before.captured)
        Check(after.SameStops(before), "hovering changed a stop");
    if (msg.message == kit::WM_MOUSEMOVE && before.captured) CheckDragStep(r, before, after, what);
    if (cancelComing && s.platform.colourRequests.size() == dialogsBefore + 1)
        Check(after.SameStops(before), "a cancelled colour dialog changed the stops");
}

[[noreturn]] void ErrorReached(int) {
    std::string what = "the error handler was reached";
    if (gSession && !gSession->platform.errorDialogs.empty())
        what += ": " + gSession->platform.errorDialogs.back().description;
    Fail(what);
}

int EditorWidth(Bytes& in) {
    switch (in.Byte() % 4) {
        case 0: return static_cast<int>(in.Range(0, 30));  // around twice the margin
        case 1: return static_cast<int>(in.Range(0, 700));
        case 2: return static_cast<int>(in.Range(0, 3000));
        default: return 400;
    }
}

int EditorHeight(Bytes& in) {
    switch (in.Byte() % 4) {
        case 0: return static_cast<int>(in.Range(0, 50));  // strips too low for the markers
        case 1: return static_cast<int>(in.Range(0, 300));
        case 2: return static_cast<int>(in.Range(0, 2000));
        default: return 70;
    }
}

void Start(Session& s, Bytes& in) {
    kit::TheWindowSystem().Reset();
    kit::TheWindowSystem().SetPlatform(&s.platform);
    kit::TWindow::SetWndDefault(nullptr);
    kit::TWindow::ForgetRegistrations();
    kit::ErrorHandler::SetPlatform(&s.platform);
    kit::ErrorHandler::SetReportPath("/dev/null");
    kit::ErrorHandler::SetExitFunction(ErrorReached);

    s.width = EditorWidth(in);
    s.height = EditorHeight(in);
    // Paint cost grows with the area; keep each run quick.
    while (std::int64_t{s.width} * s.height > 120000) s.height /= 2;
    const int left = in.Flag() ? static_cast<int>(in.Range(-20, 40)) : 10;
    const int top = in.Flag() ? static_cast<int>(in.Range(-20, 40)) : 10;
    // The main window holds the editor, or clips it when it is large.
    const int mainWidth = std::clamp(left + s.width + static_cast<int>(in.Range(0, 40)), 1, kMainWidth);
    const int mainHeight = std::clamp(top + s.height + static_cast<int>(in.Range(0, 40)), 1, kMainHeight);
    const kit::FrameMargins& f = s.platform.frame;
    s.main = kit::TWindow::New({.nTop = 0,
                                .nLeft = 0,
                                .nBottom = double(mainHeight + f.top + f.bottom - 1),
                                .nRight = double(mainWidth + f.left + f.right - 1),
                                .lPixel = true});
    s.ramp = TRamplet::New({.nTop = double(top), .nLeft = double(left), .nWidth = double(s.width),
                            .nHeight = double(s.height)});
    kit::TheWindowSystem().ShowWindow(s.main->hWnd, kit::SW_SHOWNORMAL);
    s.platform.duringColourDialog = [&s] {
        if (s.depth >= 3) return;
        ++s.depth;
        if (s.dialogMode & 1) kit::TheWindowSystem().PostMessage(s.ramp->hWnd, kit::WM_MOUSELEAVE, 0, 0);
        if (s.dialogMode & 2) kit::TheWindowSystem().OnExposed(s.main->hWnd);
        if (s.dialogMode & 4) kit::TheWindowSystem().OnPointerLeft(s.main->hWnd);
        if (s.dialogMode) Pump(s);
        --s.depth;
    };
    s.idle = GdiCounts::Now();  // the main window's brush
    Pump(s);
    CheckEditor(*s.ramp, After{0, true});
}

// Where a pointer event lands, in the editor's client pixels: mostly on or
// near the markers and the strip, sometimes anywhere, far out or negative.
kit::Point Where(Session& s, Bytes& in) {
    const TRamplet& r = *s.ramp;
    kit::Point p;
    switch (in.Byte() % 8) {
        case 0: {
            const std::size_t k = static_cast<std::size_t>(in.Range(0, static_cast<std::int64_t>(r.aInks.size())));
            const double column = k == 0 ? r.aInks[0]->nColStart : r.aInks[k - 1]->nColEnd;
            p.x = kit::nInt(column) + static_cast<int>(in.Range(-6, 6));
            p.y = s.height - s.height / 3 + static_cast<int>(in.Range(-2, 16));
            break;
        }
        case 1:
            p.x = static_cast<int>(in.Range(-10, s.width + 10));
            p.y = s.height - s.height / 3 + static_cast<int>(in.Range(0, 20));
            break;
        case 2:
            p.x = static_cast<int>(in.Range(0, s.width));
            p.y = static_cast<int>(in.Range(0, s.height));
            break;
        case 3:
            p.x = static_cast<std::int16_t>(in.U16());
            p.y = static_cast<std::int16_t>(in.U16());
            break;
        default:
            p.x = s.last.x + static_cast<int>(in.Range(-8, 8));
            p.y = s.last.y + static_cast<int>(in.Range(-3, 3));
            break;
    }
    s.last = p;
    return p;
}

void Post(Session& s, std::uint32_t message, kit::Point p, std::int64_t keyFlags) {
    kit::TheWindowSystem().PostMessage(s.ramp->hWnd, message, keyFlags, kit::MakeLParam(p.x, p.y));
}

void Native(Session& s, Bytes& in, kit::PointerAction action, kit::PointerButton button) {
    const kit::Point p = Where(s, in);
    const kit::PixelRect r = kit::TheWindowSystem().GetWindowRect(s.ramp->hWnd);
    s.timeMs += static_cast<std::uint64_t>(in.Range(0, 700));  // double clicks within 500 ms
    const std::int64_t flags = action == kit::PointerAction::Press
                                   ? (button == kit::PointerButton::Left ? kit::MK_LBUTTON : kit::MK_RBUTTON)
                                   : 0;
    kit::TheWindowSystem().OnPointer(s.main->hWnd,
                                     kit::PointerEvent{action, button, r.left + p.x, r.top + p.y, flags, s.timeMs});
}

// The marker a gesture aims at, as a point in the strip.
kit::Point Marker(Session& s, Bytes& in) {
    const TRamplet& r = *s.ramp;
    const std::size_t k = static_cast<std::size_t>(in.Range(0, static_cast<std::int64_t>(r.aInks.size())));
    const double column = k == 0 ? r.aInks[0]->nColStart : r.aInks[k - 1]->nColEnd;
    s.last = {kit::nInt(column) + static_cast<int>(in.Range(-4, 4)), s.height - s.height / 3 + 8};
    return s.last;
}

// Whole gestures, so that deep states (many stops, drags, recolours) come
// within reach of short inputs.  Each message is delivered, and checked,
// before the next is posted, or all are queued first.
void Gesture(Session& s, Bytes& in) {
    const bool pumpEach = in.Flag();
    const auto send = [&](std::uint32_t message, kit::Point p, std::int64_t keyFlags) {
        Post(s, message, p, keyFlags);
        if (pumpEach) Pump(s);
    };
    switch (in.Byte() % 4) {
        case 0: {  // insert: a press in the strip away from the markers
            const kit::Point p{static_cast<int>(in.Range(-10, s.width + 10)), s.height - s.height / 3 + 8};
            send(kit::WM_MOUSEMOVE, p, 0);
            send(kit::WM_LBUTTONDOWN, p, kit::MK_LBUTTON);
            send(kit::WM_LBUTTONUP, p, 0);
            break;
        }
        case 1: {  // drag a marker through a few points
            const kit::Point from = Marker(s, in);
            send(kit::WM_MOUSEMOVE, from, 0);
            send(kit::WM_LBUTTONDOWN, from, kit::MK_LBUTTON);
            for (int n = static_cast<int>(in.Range(1, 4)); n > 0; --n)
                send(kit::WM_MOUSEMOVE, Where(s, in), kit::MK_LBUTTON);
            if (in.Flag()) send(kit::WM_LBUTTONUP, s.last, 0);
            else kit::TheWindowSystem().PostMessage(s.ramp->hWnd, kit::WM_MOUSELEAVE, 0, 0);
            break;
        }
        case 2: {  // recolour: down, up, double click, up
            const kit::Point p = Marker(s, in);
            if (in.Flag() && s.platform.colourAnswers.size() < 8) s.platform.colourAnswers.push_back(in.U32());
            send(kit::WM_MOUSEMOVE, p, 0);
            send(kit::WM_LBUTTONDOWN, p, kit::MK_LBUTTON);
            send(kit::WM_LBUTTONUP, p, 0);
            send(kit::WM_LBUTTONDBLCLK, p, kit::MK_LBUTTON);
            send(kit::WM_LBUTTONUP, p, 0);
            break;
        }
        default: {  // remove
            const kit::Point p = Marker(s, in);
            send(kit::WM_MOUSEMOVE, p, 0);
            send(kit::WM_RBUTTONDOWN, p, kit::MK_RBUTTON);
            send(kit::WM_RBUTTONUP, p, 0);
            break;
        }
    }
}

void Step(Session& s, Bytes& in) {
    using kit::PointerAction;
    using kit::PointerButton;
    switch (in.Byte() % 26) {
        case 20: case 21: case 22: case 23: Gesture(s, in); break;
        case 24: {
            // The editor's keys, now and then another, with Shift or without.
            constexpr int kKeys[] = {kit::VK_TAB,  kit::VK_LEFT,   kit::VK_RIGHT,  kit::VK_PRIOR, kit::VK_NEXT,
                                     kit::VK_HOME, kit::VK_END,    kit::VK_INSERT, kit::VK_DELETE, kit::VK_RETURN,
                                     kit::VK_SPACE, kit::VK_ESCAPE};
            const std::uint8_t pick = in.Byte();
            const int key = pick < 240 ? kKeys[pick % std::size(kKeys)] : in.Byte();
            kit::TheWindowSystem().PostMessage(s.ramp->hWnd, kit::WM_KEYDOWN, key, in.Flag() ? kit::MK_SHIFT : 0);
            break;
        }
        case 25:
            if (in.Flag()) {
                kit::TheWindowSystem().PostMessage(s.ramp->hWnd, kit::WM_SETFOCUS, 0, in.Range(0, 4));
            } else {
                kit::TheWindowSystem().PostMessage(s.ramp->hWnd, kit::WM_KILLFOCUS, 0, 0);
            }
            break;
        case 0: case 1: case 2: case 3: Post(s, kit::WM_MOUSEMOVE, Where(s, in), in.Byte()); break;
        case 4: Post(s, kit::WM_LBUTTONDOWN, Where(s, in), kit::MK_LBUTTON); break;
        case 5: Post(s, kit::WM_LBUTTONUP, Where(s, in), 0); break;
        case 6: Post(s, kit::WM_LBUTTONDBLCLK, Where(s, in), kit::MK_LBUTTON); break;
        case 7: Post(s, kit::WM_RBUTTONDOWN, Where(s, in), kit::MK_RBUTTON); break;
        case 8: Post(s, kit::WM_RBUTTONUP, Where(s, in), 0); break;
        case 9: kit::TheWindowSystem().PostMessage(s.ramp->hWnd, kit::WM_MOUSELEAVE, 0, in.U32()); break;
        case 10: Native(s, in, PointerAction::Move, PointerButton::None); break;
        case 11: {
            const PointerAction action = in.Flag() ? PointerAction::Press : PointerAction::Release;
            Native(s, in, action, in.Flag() ? PointerButton::Left : PointerButton::Right);
            break;
        }
        case 12: kit::TheWindowSystem().OnPointerLeft(s.main->hWnd); break;
        case 13: kit::TheWindowSystem().OnExposed(s.main->hWnd); break;
        case 14: {
            // An erase request names a DC; the editor must draw with none.
            const Handle dc = in.Flag() ? in.U32() : 0;
            kit::TheWindowSystem().PostMessage(s.ramp->hWnd, kit::WM_ERASEBKGND, dc, 0);
            break;
        }
        case 15: s.ramp->Refresh(); break;
        case 16: {
            if (s.platform.colourAnswers.size() < 8) {
                if (in.Flag()) s.platform.colourAnswers.push_back(in.U32());
                else s.platform.colourAnswers.push_back(std::nullopt);  // cancel
            }
            break;
        }
        case 17: s.dialogMode = in.Byte() % 8; break;
        case 18: {
            const kit::Surface* surface = kit::TheWindowSystem().GetSurface(s.main->hWnd);
            const int w = std::clamp(surface->Width() + static_cast<int>(in.Range(-64, 64)), 0, kMainWidth);
            const int h = std::clamp(surface->Height() + static_cast<int>(in.Range(-64, 64)), 0, kMainHeight);
            kit::TheWindowSystem().OnClientResized(s.main->hWnd, w, h);
            break;
        }
        default: kit::TheWindowSystem().PostMessage(s.ramp->hWnd, kit::WM_PAINT, 0, 0); break;
    }
    Pump(s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    const GdiCounts before = GdiCounts::Now();
    {
        Session s;
        gSession = &s;
        Start(s, in);
        for (int steps = 0; steps < 256 && !in.Empty(); ++steps) Step(s, in);
        s.ramp.reset();
        s.main.reset();
        kit::TheWindowSystem().Reset();
        kit::TheWindowSystem().SetPlatform(nullptr);
        kit::ErrorHandler::SetPlatform(nullptr);
        gSession = nullptr;
    }
    fuzz::CheckNoGdiLeft(before, "the run");
    return 0;
}
