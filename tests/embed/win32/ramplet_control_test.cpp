// The editor as a Win32 control, as a program uses it: registered, made
// with CreateWindowExW twice in a window of the test's own, driven through
// its messages and through input as Windows delivers it, its notifications
// counted by the parent.
// The kit's headers before windows.h: it defines macros of the kit's names.
#include "tests/support/expected_picture.h"
#include "tests/support/fault_probe.h"
#include "tests/support/stop_share_cases.h"
#include "toolkit/windowing/window_system.h"

#include <gtest/gtest.h>

#include <ramplet/ramplet_control.h>

#include "tests/embed/win32/host_loop.h"

#include <oleacc.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

constexpr int kUpperId = 7;
constexpr int kLowerId = 8;

struct Notification {
    HWND from;
    UINT_PTR id;
    UINT code;
    std::wstring message;  // RPN_ERROR's
};
std::vector<Notification> gNotifications;

LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        Notification told{header->hwndFrom, header->idFrom, header->code, {}};
        // The text is the control's only while it tells.
        if (header->code == RPN_ERROR) {
            const wchar_t* text = reinterpret_cast<const NMRAMPLETERROR*>(lParam)->message;
            told.message = text ? text : L"(null)";
        }
        gNotifications.push_back(std::move(told));
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

using test::Click;
using test::PumpPending;
using test::PumpUntil;

std::vector<RAMPLETSTOP> StopsOf(HWND control) {
    std::vector<RAMPLETSTOP> stops(static_cast<std::size_t>(SendMessageW(control, RPM_GETSTOPCOUNT, 0, 0)));
    const LRESULT written =
        SendMessageW(control, RPM_GETSTOPS, stops.size(), reinterpret_cast<LPARAM>(stops.data()));
    stops.resize(static_cast<std::size_t>(written));
    return stops;
}

bool Same(const std::vector<RAMPLETSTOP>& a, const std::vector<RAMPLETSTOP>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (a[k].share != b[k].share || a[k].start != b[k].start || a[k].end != b[k].end) return false;
    return true;
}

const RAMPLETSTOP kDefault{1.0, RGB(0, 0, 0), RGB(255, 255, 255)};

// The kit's top-level window inside a control, as the kit sees it: the
// window a pointer move over the control reaches, up to its root.
kit::Handle KitTopLevelOf(HWND control) {
    POINT at{200, 35};
    HWND under = ChildWindowFromPoint(control, at);
    MapWindowPoints(control, under, &at, 1);
    // Sent, not posted: the kit has routed it when SendMessageW returns.
    SendMessageW(under, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    const kit::WindowSystem& system = kit::TheWindowSystem();
    kit::Handle window = system.WindowUnderPointer();
    while (window != 0 && system.GetParent(window) != 0) window = system.GetParent(window);
    return window;
}

// What a file is: its time and size, or nothing when there is none.
std::optional<std::pair<std::filesystem::file_time_type, std::uintmax_t>> FileState(
    const std::filesystem::path& path) {
    std::error_code error;
    const auto time = std::filesystem::last_write_time(path, error);
    if (error) return std::nullopt;
    return std::pair{time, std::filesystem::file_size(path, error)};
}

// Fails the test for each top-level window this thread makes while it
// lives, and refuses it: a modal dialog would hold the test in its loop.
class NoTopLevelMade {
public:
    NoTopLevelMade() : hook_(SetWindowsHookExW(WH_CBT, Hook, nullptr, GetCurrentThreadId())) {}
    ~NoTopLevelMade() {
        if (hook_) UnhookWindowsHookEx(hook_);
    }
    NoTopLevelMade(const NoTopLevelMade&) = delete;
    NoTopLevelMade& operator=(const NoTopLevelMade&) = delete;

    bool Watching() const { return hook_ != nullptr; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_CREATEWND) {
            const CREATESTRUCTW* made = reinterpret_cast<const CBT_CREATEWNDW*>(lParam)->lpcs;
            if (!(made->style & WS_CHILD) && made->hwndParent != HWND_MESSAGE) {
                ADD_FAILURE() << "a window was made: class " << Name(made->lpszClass) << ", title "
                              << Name(made->lpszName);
                return 1;
            }
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    // A class may be an atom, a title a resource number.
    static std::wstring Name(LPCWSTR text) {
        if (!text) return L"(none)";
        if (IS_INTRESOURCE(text)) return L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(text));
        return L"\"" + std::wstring(text) + L"\"";
    }

    HHOOK hook_;
};

class TwoControls : public ::testing::Test {
protected:
    void SetUp() override {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        ASSERT_TRUE(Ramplet_Register(instance));
        ASSERT_TRUE(Ramplet_Register(instance)) << "a second registration is no failure";
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = HostProc;
        wc.hInstance = instance;
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = L"RampletTestHost";
        RegisterClassExW(&wc);
        host = CreateWindowExW(0, L"RampletTestHost", L"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 500, 300,
                               nullptr, nullptr, instance, nullptr);
        ASSERT_NE(host, nullptr);
        upper = Make(kUpperId, 10);
        lower = Make(kLowerId, 100);
        ASSERT_NE(upper, nullptr);
        ASSERT_NE(lower, nullptr);
        PumpPending();
        gNotifications.clear();
    }
    void TearDown() override {
        if (host) DestroyWindow(host);
        PumpPending();
    }

    HWND Make(int id, int top) const {
        return CreateWindowExW(0, RAMPLET_CLASS, L"", WS_CHILD | WS_VISIBLE, 10, top, 400, 70, host,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    }

    HWND host = nullptr;
    HWND upper = nullptr;
    HWND lower = nullptr;
};

TEST_F(TwoControls, StartWithTheProgramsOneStopAndGiveItOnlyToRoomEnough) {
    EXPECT_EQ(SendMessageW(upper, RPM_GETSTOPCOUNT, 0, 0), 1);
    RAMPLETSTOP out[2] = {{-1, 1, 1}, {-1, 1, 1}};
    EXPECT_EQ(SendMessageW(upper, RPM_GETSTOPS, 0, reinterpret_cast<LPARAM>(out)), 0);
    EXPECT_EQ(out[0].share, -1) << "nothing written when the capacity is too small";
    EXPECT_EQ(SendMessageW(upper, RPM_GETSTOPS, 2, reinterpret_cast<LPARAM>(out)), 1);
    EXPECT_TRUE(Same({out[0]}, {kDefault}));
    EXPECT_EQ(out[1].share, -1);
}

TEST_F(TwoControls, SetStopsRefusesWhatCannotCoverTheBarAndTellsNoOne) {
    const std::vector<RAMPLETSTOP> two{{0.25, RGB(1, 2, 3), RGB(4, 5, 6)}, {0.75, RGB(4, 5, 6), RGB(7, 8, 9)}};
    for (const stop_cases::ShareCase& c : stop_cases::ShareCases()) {
        ASSERT_EQ(SendMessageW(upper, RPM_SETSTOPS, 1, reinterpret_cast<LPARAM>(&kDefault)), TRUE);
        std::vector<RAMPLETSTOP> stops;
        for (double share : c.shares) stops.push_back({share, RGB(1, 2, 3), RGB(4, 5, 6)});
        EXPECT_EQ(SendMessageW(upper, RPM_SETSTOPS, stops.size(), reinterpret_cast<LPARAM>(stops.data())),
                  c.accepted ? TRUE : FALSE)
            << c.what;
        EXPECT_TRUE(Same(StopsOf(upper), c.accepted ? stops : std::vector<RAMPLETSTOP>{kDefault})) << c.what;
    }
    EXPECT_EQ(SendMessageW(upper, RPM_SETSTOPS, 1, 0), FALSE) << "stops at a null address";
    EXPECT_EQ(SendMessageW(upper, RPM_SETSTOPS, two.size(), reinterpret_cast<LPARAM>(two.data())), TRUE);
    EXPECT_TRUE(Same(StopsOf(upper), two));
    PumpPending();
    EXPECT_TRUE(gNotifications.empty()) << "a change through the messages is not the user's";
    EXPECT_TRUE(Same(StopsOf(lower), {kDefault}));
}

TEST_F(TwoControls, EachGestureIsToldOnceByItsControlAndLeavesTheOtherAlone) {
    Click(upper, 124, 55, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON);  // inserts a stop
    ASSERT_TRUE(PumpUntil([&] { return StopsOf(upper).size() == 2; }));
    Click(upper, 123, 55, WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON);  // removes it
    ASSERT_TRUE(PumpUntil([&] { return StopsOf(upper).size() == 1; }));
    PumpPending();
    // Each a one-message gesture: the change, then its end.
    const UINT told[] = {RPN_CHANGED, RPN_EDITFINISHED, RPN_CHANGED, RPN_EDITFINISHED};
    ASSERT_EQ(gNotifications.size(), std::size(told));
    for (std::size_t k = 0; k < std::size(told); ++k) {
        EXPECT_EQ(gNotifications[k].from, upper);
        EXPECT_EQ(gNotifications[k].id, static_cast<UINT_PTR>(kUpperId));
        EXPECT_EQ(gNotifications[k].code, told[k]) << k;
    }
    EXPECT_TRUE(Same(StopsOf(lower), {kDefault}));
}

// The editor's window inside the control follows the control's size.
TEST_F(TwoControls, FillTheSizeTheirParentGivesThem) {
    MoveWindow(upper, 10, 10, 600, 90, TRUE);
    PumpPending();
    HWND inside = GetWindow(upper, GW_CHILD);
    ASSERT_NE(inside, nullptr);
    RECT area{};
    GetClientRect(inside, &area);
    EXPECT_EQ(area.right, 600);
    EXPECT_EQ(area.bottom, 90);
    EXPECT_TRUE(Same(StopsOf(upper), {kDefault}));
}

TEST_F(TwoControls, GoWithTheirParent) {
    DestroyWindow(host);
    host = nullptr;
    EXPECT_FALSE(IsWindow(upper));
    EXPECT_FALSE(IsWindow(lower));
    PumpPending();
    // And the class serves a new window afterwards.
    SetUp();
    EXPECT_TRUE(Same(StopsOf(upper), {kDefault}));
}

// A run-time error out of the editor's dispatch, driven by the host's own
// loop as a slip in a handler would raise it: told once, by that control;
// nothing written, no window shown; the control goes on as before.
TEST_F(TwoControls, AnErrorInTheEditorIsToldToTheParentAndTheControlCarriesOn) {
    const kit::Handle inUpper = KitTopLevelOf(upper);
    ASSERT_NE(inUpper, 0u);
    ASSERT_NE(inUpper, KitTopLevelOf(lower)) << "each control has a kit window of its own";
    PumpPending();
    gNotifications.clear();
    const std::filesystem::path log = std::filesystem::current_path() / "Error.log";
    const auto logBefore = FileState(log);
    FaultProbe probe;
    {
        const NoTopLevelMade noDialog;
        ASSERT_TRUE(noDialog.Watching());
        probe.PostFault(inUpper);
        ASSERT_TRUE(PumpUntil([] { return !gNotifications.empty(); })) << "the parent was not told";
        PumpPending();
    }
    ASSERT_EQ(gNotifications.size(), 1u);
    const Notification& told = gNotifications[0];
    EXPECT_EQ(told.from, upper);
    EXPECT_EQ(told.id, static_cast<UINT_PTR>(kUpperId));
    EXPECT_EQ(told.code, RPN_ERROR);
    const std::string text = FaultProbe::ErrorText();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(told.message, std::wstring(text.begin(), text.end()));  // the text is ASCII
    EXPECT_TRUE(FileState(log) == logBefore) << "Error.log was written";

    gNotifications.clear();
    Click(upper, 124, 55, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON);  // inserts a stop
    ASSERT_TRUE(PumpUntil([&] { return StopsOf(upper).size() == 2; }));
    PumpPending();
    ASSERT_EQ(gNotifications.size(), 2u);
    EXPECT_EQ(gNotifications[0].from, upper);
    EXPECT_EQ(gNotifications[0].code, RPN_CHANGED);
    EXPECT_EQ(gNotifications[1].code, RPN_EDITFINISHED);
    const std::vector<RAMPLETSTOP> two{{0.5, RGB(1, 2, 3), RGB(4, 5, 6)}, {0.5, RGB(4, 5, 6), RGB(7, 8, 9)}};
    EXPECT_EQ(SendMessageW(upper, RPM_SETSTOPS, two.size(), reinterpret_cast<LPARAM>(two.data())), TRUE);
    EXPECT_TRUE(Same(StopsOf(upper), two));
    EXPECT_TRUE(Same(StopsOf(lower), {kDefault}));
}

// A count no array can hold, as a negative one cast to WPARAM gives, cannot
// be taken in: refused and told as an error, with nothing changed and no
// exception thrown back through the caller's SendMessageW.
TEST_F(TwoControls, SetStopsWithACountNoArrayCanHoldIsRefusedAndToldAsAnError) {
    const RAMPLETSTOP one[1] = {{1.0, RGB(1, 2, 3), RGB(4, 5, 6)}};
    EXPECT_EQ(SendMessageW(upper, RPM_SETSTOPS, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(one)), FALSE);
    EXPECT_TRUE(Same(StopsOf(upper), {kDefault}));
    PumpPending();
    ASSERT_EQ(gNotifications.size(), 1u);
    EXPECT_EQ(gNotifications[0].from, upper);
    EXPECT_EQ(gNotifications[0].id, static_cast<UINT_PTR>(kUpperId));
    EXPECT_EQ(gNotifications[0].code, RPN_ERROR);
    EXPECT_FALSE(gNotifications[0].message.empty());
    EXPECT_EQ(SendMessageW(upper, RPM_SETSTOPS, 1, reinterpret_cast<LPARAM>(one)), TRUE);
    EXPECT_TRUE(Same(StopsOf(upper), {one[0]}));
    EXPECT_TRUE(Same(StopsOf(lower), {kDefault}));
}

// A host aware of each monitor's DPI gives the control the device size of
// 400 x 70 client pixels at its window's DPI, as such a host scales its
// controls; the control paints the editor in those device pixels by the
// rule for scaled painting, and a press at the device pixel of a client
// point acts there.  ctest runs this again in Wine prefixes at 144 and
// 192 dpi.
TEST(ControlScale, PaintsAtItsWindowsDpiAndTakesPressesAtDevicePixels) {
    using SetContext = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
    using GetWindowDpi = UINT(WINAPI*)(HWND);
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    const auto setContext = reinterpret_cast<SetContext>(
        reinterpret_cast<void*>(GetProcAddress(user32, "SetProcessDpiAwarenessContext")));
    const auto windowDpi =
        reinterpret_cast<GetWindowDpi>(reinterpret_cast<void*>(GetProcAddress(user32, "GetDpiForWindow")));
    ASSERT_TRUE(setContext && windowDpi);
    setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);

    const HINSTANCE instance = GetModuleHandleW(nullptr);
    ASSERT_TRUE(Ramplet_Register(instance));
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = instance;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = L"RampletScaledHost";
    RegisterClassExW(&wc);
    HWND host = CreateWindowExW(0, L"RampletScaledHost", L"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1000, 400,
                                nullptr, nullptr, instance, nullptr);
    ASSERT_NE(host, nullptr);
    const int dpi = static_cast<int>(windowDpi(host));
    const auto S = [dpi](int v) { return MulDiv(v, dpi, 96); };
    HWND control = CreateWindowExW(0, RAMPLET_CLASS, L"", WS_CHILD | WS_VISIBLE, S(10), S(10), S(400), S(70), host,
                                   nullptr, instance, nullptr);
    ASSERT_NE(control, nullptr);
    PumpPending();

    const kit::Handle kitWindow = KitTopLevelOf(control);
    ASSERT_NE(kitWindow, 0u);
    EXPECT_EQ(kit::TheWindowSystem().GetDpiForWindow(kitWindow), dpi);
    EXPECT_EQ(kit::TheWindowSystem().GetClientRect(kitWindow), (kit::PixelRect{0, 0, 400, 70}));
    const kit::Surface* shown = kit::TheWindowSystem().GetSurface(kitWindow);
    ASSERT_NE(shown, nullptr);
    ExpectedEditor expected{.width = 400, .height = 70, .background = GetSysColor(COLOR_BTNFACE), .gradient = {},
                            .markers = {{10, RGB(0, 0, 0)}, {388, RGB(255, 255, 255)}}};
    const std::string diff = ComparePictures(BuildExpectedAtDpi(expected, dpi), *shown);
    EXPECT_TRUE(diff.empty()) << "at " << dpi << " dpi: " << diff;

    // Client point (124, 55), at the first device pixel that shows it.
    const int x = (124 * dpi + 95) / 96, y = (55 * dpi + 95) / 96;
    Click(control, x, y, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON);
    ASSERT_TRUE(PumpUntil([&] { return StopsOf(control).size() == 2; }));
    EXPECT_NEAR(StopsOf(control)[0].share, (124 - 10) / 380.0, 1e-12);
    DestroyWindow(host);
    PumpPending();
}

}  // namespace

// Focus as a common control takes it: a press gives it, the dialog manager
// is asked for the arrows, and for Tab while a marker is left that way; each
// key edit is told once.
TEST_F(TwoControls, TakeFocusOnAPressAndTheKeysOfTheCurrentMarker) {
    Click(upper, 10, 55, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON);  // the left end
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == upper; }));
    EXPECT_EQ(SendMessageW(upper, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS | DLGC_WANTTAB);
    const auto told = [&] {
        std::size_t n = 0;
        for (const Notification& t : gNotifications) n += t.from == upper && t.code == RPN_CHANGED;
        gNotifications.clear();
        return n;
    };
    told();
    struct Step {
        WPARAM key;
        std::vector<double> shares;
    };
    const Step steps[] = {
        {VK_INSERT, {0.5, 0.5}},  // the new marker is current
        {VK_NEXT, {0.6, 0.4}},    // Page Down towards the right end, as a trackbar's
        {VK_PRIOR, {0.5, 0.5}},
        {VK_LEFT, {0.49, 0.51}},
        {VK_DELETE, {1.0}},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(SendMessageW(upper, WM_KEYDOWN, step.key, 0), 0);
        PumpPending();
        EXPECT_EQ(told(), 1u) << "key " << step.key;
        const std::vector<RAMPLETSTOP> stops = StopsOf(upper);
        ASSERT_EQ(stops.size(), step.shares.size()) << "key " << step.key;
        for (std::size_t k = 0; k < stops.size(); ++k) EXPECT_NEAR(stops[k].share, step.shares[k], 1e-12);
    }
    // Enter is the control's, not the default button's; Escape outside a
    // drag is the dialog's.
    MSG enter{upper, WM_KEYDOWN, VK_RETURN, 0, 0, {}};
    MSG escape{upper, WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
    EXPECT_TRUE(SendMessageW(upper, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)) & DLGC_WANTMESSAGE);
    EXPECT_FALSE(SendMessageW(upper, WM_GETDLGCODE, VK_ESCAPE, reinterpret_cast<LPARAM>(&escape)) & DLGC_WANTMESSAGE);
    // On the last marker Tab is the dialog's: focus goes on.
    SendMessageW(upper, WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(SendMessageW(upper, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
    Click(lower, 200, 20, WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON);  // on the bar: no edit, but focus
    EXPECT_TRUE(PumpUntil([&] { return GetFocus() == lower; }));
    EXPECT_EQ(told(), 0u);
}

// What WinEvents the controls raise, as an assistive technology hears them.
std::vector<std::pair<DWORD, LONG>> gEvents;  // event, child id

void CALLBACK OnWinEvent(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD, DWORD) {
    if (object == OBJID_CLIENT && hwnd) gEvents.emplace_back(event, child);
}

std::wstring Take(BSTR text) {
    std::wstring taken = text ? text : L"(none)";
    SysFreeString(text);
    return taken;
}

VARIANT Child(long id) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

// Through MSAA as a screen reader reads it: the client, a slider per marker
// as a simple child, each named, valued, described and placed; a value set
// there is the user's change; focus and value changes are raised as events.
TEST_F(TwoControls, AnAssistiveTechnologyReadsOneSliderPerMarkerAndSetsItsValue) {
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    IAccessible* client = nullptr;
    ASSERT_EQ(AccessibleObjectFromWindow(upper, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                         reinterpret_cast<void**>(&client)),
              S_OK);
    const auto name = [&](long id) {
        BSTR text = nullptr;
        client->get_accName(Child(id), &text);
        return Take(text);
    };
    const auto value = [&](long id) {
        BSTR text = nullptr;
        client->get_accValue(Child(id), &text);
        return Take(text);
    };
    const auto description = [&](long id) {
        BSTR text = nullptr;
        client->get_accDescription(Child(id), &text);
        return Take(text);
    };
    long count = 0;
    EXPECT_EQ(client->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, 2);
    VARIANT role;
    EXPECT_EQ(client->get_accRole(Child(1), &role), S_OK);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_SLIDER);
    EXPECT_EQ(name(1), L"Left end");
    EXPECT_EQ(value(1), L"0%");
    EXPECT_EQ(description(1), L"right #000000");
    EXPECT_EQ(name(2), L"Right end");
    EXPECT_EQ(value(2), L"100%");
    EXPECT_EQ(description(2), L"left #ffffff");
    long left = 0, top = 0, width = 0, height = 0;
    EXPECT_EQ(client->accLocation(&left, &top, &width, &height, Child(2)), S_OK);
    POINT origin{0, 0};
    ClientToScreen(upper, &origin);
    EXPECT_EQ(left - origin.x, 384);  // the box around column 388
    EXPECT_EQ(top - origin.y, 48);
    EXPECT_EQ(width, 9);
    EXPECT_EQ(height, 14);

    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_VALUECHANGE, nullptr, OnWinEvent,
                                               GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    SetFocus(upper);
    SendMessageW(upper, WM_KEYDOWN, VK_INSERT, 0);
    PumpPending();
    EXPECT_EQ(client->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(name(2), L"Boundary 1 of 1");
    EXPECT_EQ(value(2), L"50%");
    VARIANT focus;
    EXPECT_EQ(client->get_accFocus(&focus), S_OK);
    EXPECT_EQ(focus.vt, VT_I4);
    EXPECT_EQ(focus.lVal, 2) << "the new marker";
    ASSERT_NE(hook, nullptr);
    {
        const std::vector<std::pair<DWORD, LONG>> heard = gEvents;
        EXPECT_NE(std::find(heard.begin(), heard.end(), std::pair<DWORD, LONG>{EVENT_OBJECT_FOCUS, 2}), heard.end());
        EXPECT_NE(std::find(heard.begin(), heard.end(), std::pair<DWORD, LONG>{EVENT_OBJECT_VALUECHANGE, 2}),
                  heard.end());
        UnhookWinEvent(hook);
    }

    gNotifications.clear();
    BSTR quarter = SysAllocString(L"25");
    EXPECT_EQ(client->put_accValue(Child(2), quarter), S_OK);
    EXPECT_NE(client->put_accValue(Child(1), quarter), S_OK) << "the ends are fixed";
    SysFreeString(quarter);
    EXPECT_EQ(value(2), L"25%");
    ASSERT_EQ(StopsOf(upper).size(), 2u);
    EXPECT_NEAR(StopsOf(upper)[0].share, 0.25, 1e-12);
    // One whole gesture: the change, then its end.
    ASSERT_EQ(gNotifications.size(), 2u);
    EXPECT_EQ(gNotifications[0].code, RPN_CHANGED);
    EXPECT_EQ(gNotifications[1].code, RPN_EDITFINISHED);

    // Held past the control's end, it answers as an object no longer there.
    DestroyWindow(upper);
    upper = nullptr;
    EXPECT_EQ(client->get_accChildCount(&count), CO_E_OBJNOTCONNECTED);
    client->Release();
    CoUninitialize();
}
