// The editor as a dialog template names it: registered by another module
// than the one whose dialog makes it, run modally with DialogBoxParamW and
// modelessly, told of the user's gestures, disabled with EnableWindow, and
// leaving GWLP_USERDATA to the program.
#include <gtest/gtest.h>

#include <ramplet/ramplet_control.h>

#include "tests/embed/win32/host_loop.h"

#include <iterator>
#include <vector>

namespace {

using test::Click;
using test::PumpPending;
using test::PumpUntil;

constexpr int kDialog = 1;    // the template, in ramplet_dialog.rc
constexpr int kEditor = 101;  // its control
constexpr UINT_PTR kGiveUp = 1;

// A value of the program's own in the control's GWLP_USERDATA, which no
// one may take for a pointer.
const LONG_PTR kProgramsValue = static_cast<LONG_PTR>(0x5EEDF00D);

// State shared between a test and DialogProc. Its address travels as the LPARAM of the dialog's
// creation and is kept in DWLP_USER, so the object must outlive the window. The modal test leaves
// endOnFinish true to let the procedure close the dialog; the modeless fixture leaves it false and
// destroys the window itself.
struct Dialog {
    std::vector<UINT> told;  // the codes of the control's WM_NOTIFY
    int stopsAtEnd = 0;
    bool endOnFinish = false;
};

// Posts a whole left-button drag along row y, in the control's client coordinates; nothing happens
// until the caller pumps. xs must not be empty. The first x is used three times: for the hover,
// the press and the first held move. So {100, 140, 180} gives held moves at 100, 140 and 180, of
// which only the last two change the position.
void Drag(HWND control, int y, std::initializer_list<int> xs) {
    POINT at{*xs.begin(), y};
    // The mouse messages go to the child under the starting point, as real input would, and stay
    // with it for the whole drag; hence the mapping into its coordinates below.
    HWND under = ChildWindowFromPoint(control, at);
    const auto post = [&](UINT message, WPARAM held, int x) {
        POINT p{x, y};
        MapWindowPoints(control, under, &p, 1);
        PostMessageW(under, message, held, MAKELPARAM(p.x, p.y));
    };
    post(WM_MOUSEMOVE, 0, *xs.begin());
    post(WM_LBUTTONDOWN, MK_LBUTTON, *xs.begin());
    for (int x : xs) post(WM_MOUSEMOVE, MK_LBUTTON, x);
    post(WM_LBUTTONUP, 0, *(xs.end() - 1));
}

int StopCount(HWND control) { return static_cast<int>(SendMessageW(control, RPM_GETSTOPCOUNT, 0, 0)); }
// A row 8 pixels below the top of the control's bottom third. With a height of 120 that is 120 -
// 40 + 8 = 88.
int StripRow(HWND control) {
    RECT area{};
    GetClientRect(control, &area);
    return area.bottom - area.bottom / 3 + 8;
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
    // Null until WM_INITDIALOG stores it, so only cases that run after that may use it.
    auto* self = reinterpret_cast<Dialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
        case WM_INITDIALOG: {
            SetWindowLongPtrW(dialog, DWLP_USER, lParam);
            self = reinterpret_cast<Dialog*>(lParam);
            HWND editor = GetDlgItem(dialog, kEditor);
            if (!editor) {
                EndDialog(dialog, 0);
                return TRUE;
            }
            SetWindowLongPtrW(editor, GWLP_USERDATA, kProgramsValue);
            // Only the modal run clicks from here: DialogBoxParamW does not return to the test
            // until the dialog ends, so the gesture has to start inside the procedure.
            if (self->endOnFinish) {
                SetTimer(dialog, kGiveUp, 10000, nullptr);  // a bound, should the editor never tell
                RECT area{};
                GetClientRect(editor, &area);
                Click(editor, area.right / 3, StripRow(editor), WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON);
            }
            return TRUE;
        }
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header->idFrom != kEditor) return FALSE;
            self->told.push_back(header->code);
            // The count is read before EndDialog because the editor is already destroyed when
            // DialogBoxParamW returns.
            if (header->code == RPN_EDITFINISHED && self->endOnFinish) {
                self->stopsAtEnd = StopCount(header->hwndFrom);
                EndDialog(dialog, 1);
            }
            return TRUE;
        }
        case WM_TIMER:
            // The result 0 tells the timeout apart from the 1 of a finished edit.
            EndDialog(dialog, 0);
            return TRUE;
        default:
            return FALSE;
    }
}

// As a library of the program would register it: with its own instance,
// not the instance of the module whose template names the class.
HINSTANCE AnotherModule() { return GetModuleHandleW(L"kernel32.dll"); }

TEST(RampletDialog, AModalDialogFromATemplateMakesAWorkingEditor) {
    // The class must exist before the template is instantiated, or creating the dialog fails. The
    // fixture registers it again for each of its tests, so a repeated call has to succeed too.
    ASSERT_TRUE(Ramplet_Register(AnotherModule()));
    Dialog state;
    state.endOnFinish = true;
    const INT_PTR ended = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kDialog), nullptr, DialogProc,
                                          reinterpret_cast<LPARAM>(&state));
    ASSERT_EQ(ended, 1) << "the dialog failed (-1), or the editor never told of the insert (0)";
    EXPECT_EQ(state.stopsAtEnd, 2);
    EXPECT_EQ(state.told, (std::vector<UINT>{RPN_CHANGED, RPN_EDITFINISHED}));
}

// The same template, modeless, for the test's own loop to drive.
class ModelessDialog : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Ramplet_Register(AnotherModule()));
        dialog = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kDialog), nullptr, DialogProc,
                                    reinterpret_cast<LPARAM>(&state));
        ASSERT_NE(dialog, nullptr);
        editor = GetDlgItem(dialog, kEditor);
        ASSERT_NE(editor, nullptr);
        inside = GetWindow(editor, GW_CHILD);
        ASSERT_NE(inside, nullptr);
        GetClientRect(editor, &area);
        // Two equal segments whose shares add up to 1, giving one inner boundary at the middle for
        // the tests to drag.
        const RAMPLETSTOP halves[] = {{0.5, RGB(0, 0, 0), RGB(128, 128, 128)},
                                      {0.5, RGB(128, 128, 128), RGB(255, 255, 255)}};
        ASSERT_EQ(SendMessageW(editor, RPM_SETSTOPS, 2, reinterpret_cast<LPARAM>(halves)), TRUE);
        // Pumps before clearing, so that notifications caused by the setup are not counted as a
        // test's own.
        PumpPending();
        state.told.clear();
    }
    void TearDown() override {
        // TearDown also runs after a failed SetUp, when there may be no dialog.
        if (dialog) DestroyWindow(dialog);
        PumpPending();
    }

    // The editor's picture as the screen shows it.
    std::vector<COLORREF> Picture() const {
        // Paints any invalid area at once, so the pixels read below are current.
        UpdateWindow(inside);
        std::vector<COLORREF> pixels;
        HDC dc = GetDC(inside);
        // Stored row by row, which At() relies on: in a picture 200 wide, pixel (100, 1) is at
        // index 300.
        for (int y = 0; y < area.bottom; ++y)
            for (int x = 0; x < area.right; ++x) pixels.push_back(GetPixel(dc, x, y));
        ReleaseDC(inside, dc);
        return pixels;
    }
    COLORREF At(int x, int y) const { return Picture()[static_cast<std::size_t>(y * area.right + x)]; }
    // The middle marker's column.
    int Middle() const { return 10 + (area.right - 20 - 2) / 2; }

    Dialog state;
    HWND dialog = nullptr;
    HWND editor = nullptr;
    HWND inside = nullptr;
    RECT area{};
};

TEST_F(ModelessDialog, ADragIsFinishedOnceAndOnlyWhenItMovedTheBoundary) {
    const int middle = Middle(), row = StripRow(editor);
    Drag(editor, row, {middle, middle + 40, middle + 80});
    ASSERT_TRUE(PumpUntil([&] { return state.told.size() >= 3; }));
    // Waiting stops at the expected count; this further pump lets a surplus notification arrive
    // and fail the exact comparison.
    PumpPending();
    EXPECT_EQ(state.told, (std::vector<UINT>{RPN_CHANGED, RPN_CHANGED, RPN_EDITFINISHED}));
    state.told.clear();
    // Starts where the first drag left the marker. Both moves report a change, but the net
    // movement is zero, so no RPN_EDITFINISHED may follow.
    Drag(editor, row, {middle + 80, middle + 20, middle + 80});
    ASSERT_TRUE(PumpUntil([&] { return state.told.size() >= 2; }));
    PumpPending();
    EXPECT_EQ(state.told, (std::vector<UINT>{RPN_CHANGED, RPN_CHANGED})) << "back where it began";
}

TEST_F(ModelessDialog, DisabledItIsGreyAndIgnoresThePointerUntilEnabled) {
    const std::vector<COLORREF> enabled = Picture();
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    // Shows that this pixel is not grey beforehand, so the wait below really sees the disabled
    // look being painted.
    ASSERT_EQ(At(area.right / 2, 1), RGB(0, 0, 0)) << "the frame's top";
    EnableWindow(editor, FALSE);
    ASSERT_TRUE(PumpUntil([&] { return At(area.right / 2, 1) == grey; }));
    EXPECT_EQ(At(10, area.bottom - area.bottom / 3 + 1), grey) << "the left marker's tip";
    // The same click adds a stop once the editor is enabled again below, so an unchanged count
    // here is due to the disabling and not to a missed target.
    Click(editor, area.right / 3, StripRow(editor), WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON);
    Click(editor, Middle(), StripRow(editor), WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON);
    PumpPending();
    EXPECT_EQ(StopCount(editor), 2);
    EXPECT_TRUE(state.told.empty());
    EnableWindow(editor, TRUE);
    EXPECT_TRUE(PumpUntil([&] { return Picture() == enabled; }));
    Click(editor, area.right / 3, StripRow(editor), WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON);
    EXPECT_TRUE(PumpUntil([&] { return StopCount(editor) == 3; }));
    // Checked last, after painting, disabling and an insert have all had a chance to overwrite the
    // value set in WM_INITDIALOG.
    EXPECT_EQ(GetWindowLongPtrW(editor, GWLP_USERDATA), kProgramsValue);
}

}  // namespace
