// The error dialog as Win32 shows it: a message box whose buttons are
// renamed to the kit's choices, read and pressed the way a user would.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "tests/support/probe_error.h"
#include "toolkit/platform/win32/win32_error_dialog.h"

namespace {

// Drives the real message box from inside its own modal loop. Answer parks a scripted User in
// g_user, starts a timer and calls the blocking RunErrorDialog; the ticks reach ActOnTheBox, which
// finds the box, records its buttons once and posts one click at a time until the dialog returns.
// A timer callback has no parameter for the script, so it travels through the global and only one
// Answer can run at a time. The tests then compare the returned choice, the labels and the opened
// paths.
struct Button {
    std::wstring text;
    bool enabled;
    LONG left;
};

// The buttons the box shows, left to right, and those to press in turn.
struct User {
    // Matched against the raw window text, so a label keeps its ampersand, as in "&Quit".
    std::deque<std::wstring> presses;
    std::vector<Button> seen;
    // Set at the first tick that sees the box, so later ticks do not append the same buttons to
    // seen again.
    bool found = false;
    std::vector<std::wstring> missed;  // presses of buttons the box did not have
};
User* g_user = nullptr;

std::wstring TextOf(HWND window) {
    wchar_t text[128] = {};
    GetWindowTextW(window, text, 128);
    return text;
}

// The list parameter carries a pointer to a vector of button and handle pairs; returning TRUE
// keeps the enumeration going past children that are not visible buttons.
BOOL CALLBACK ReadButton(HWND child, LPARAM list) {
    wchar_t kind[32] = {};
    GetClassNameW(child, kind, 32);
    if (std::wstring(kind) != L"Button" || !IsWindowVisible(child)) return TRUE;
    RECT r{};
    GetWindowRect(child, &r);
    reinterpret_cast<std::vector<std::pair<Button, HWND>>*>(list)->push_back(
        {{TextOf(child), IsWindowEnabled(child) != FALSE, r.left}, child});
    return TRUE;
}

BOOL CALLBACK FindBox(HWND window, LPARAM box) {
    if (TextOf(window) != L"Probe error" || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(box) = window;
    // FALSE ends the enumeration at the first match; without a match the caller's handle stays
    // null.
    return FALSE;
}

// Runs inside the box's own loop: once the box is up, reads its buttons and
// presses the next one, one press a tick.
void CALLBACK ActOnTheBox(HWND, UINT, UINT_PTR, DWORD) {
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindBox, reinterpret_cast<LPARAM>(&box));
    // Ticks before the box is up, or after the script has run out, do nothing.
    if (!box || g_user->presses.empty()) return;
    std::vector<std::pair<Button, HWND>> buttons;
    EnumChildWindows(box, ReadButton, reinterpret_cast<LPARAM>(&buttons));
    // Child enumeration does not promise screen order, so sorting by left edge gives the order a
    // user reads.
    std::sort(buttons.begin(), buttons.end(), [](const auto& a, const auto& b) { return a.first.left < b.first.left; });
    if (!g_user->found) {
        g_user->found = true;
        for (const auto& [button, hwnd] : buttons) g_user->seen.push_back(button);
    }
    const std::wstring press = g_user->presses.front();
    // Taken off before the click, so the next tick moves on to the next press.
    g_user->presses.pop_front();
    for (const auto& [button, hwnd] : buttons) {
        if (button.text != press) continue;
        // Posted rather than sent, so this callback returns before the box acts on the click.
        PostMessageW(hwnd, BM_CLICK, 0, 0);
        return;
    }
    // Not there: the test fails, and the box must still go.
    g_user->missed.push_back(press);
    g_user->presses.clear();
    if (!buttons.empty()) PostMessageW(buttons.front().second, BM_CLICK, 0, 0);
}

kit::ErrorChoice Answer(const kit::ErrorDialogRequest& request, User& user,
                        std::vector<std::string>* opened = nullptr) {
    g_user = &user;
    // With no window the timer belongs to the thread, and its ticks are dispatched by whatever
    // message loop runs there, here the box's.
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, ActOnTheBox);
    const kit::ErrorChoice choice = kit::RunErrorDialog(request, nullptr, [opened](const std::string& path) {
        if (opened) opened->push_back(path);
    });
    KillTimer(nullptr, timer);
    g_user = nullptr;
    return choice;
}

std::wstring Labels(const std::vector<Button>& buttons) {
    std::wstring labels;
    for (const Button& b : buttons) labels += (labels.empty() ? L"" : L", ") + b.text;
    return labels;
}

TEST(Win32ErrorDialog, ShowsTheChoicesTheErrorAllowsAndEachReturnsItsOwn) {
    struct Case {
        bool retry, useDefault;
        const wchar_t* labels;
        const wchar_t* press;
        kit::ErrorChoice choice;
    };
    const Case cases[] = {
        {false, false, L"&Quit, See Error.log file", L"&Quit", kit::ErrorChoice::Quit},
        {true, false, L"&Quit, &Retry, See Error.log file", L"&Retry", kit::ErrorChoice::Retry},
        {false, true, L"&Quit, &Default, See Error.log file", L"&Default", kit::ErrorChoice::Default},
        {true, true, L"&Quit, &Retry, &Default, See Error.log file", L"&Quit", kit::ErrorChoice::Quit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "retry " << c.retry << " default " << c.useDefault);
        User user{{c.press}, {}, false, {}};
        EXPECT_EQ(Answer(ProbeErrorRequest(c.retry, c.useDefault), user), c.choice);
        ASSERT_TRUE(user.found);
        EXPECT_TRUE(user.missed.empty());
        EXPECT_EQ(Labels(user.seen), c.labels);
        for (const Button& b : user.seen) EXPECT_TRUE(b.enabled);
    }
}

TEST(Win32ErrorDialog, SeeErrorLogOpensTheReportAndKeepsTheBoxOpen) {
    std::vector<std::string> opened;
    // The first press must leave the box open, or the second could never be made and Retry would
    // not come back.
    User user{{L"See Error.log file", L"&Retry"}, {}, false, {}};
    EXPECT_EQ(Answer(ProbeErrorRequest(true, false), user, &opened), kit::ErrorChoice::Retry);
    EXPECT_TRUE(user.missed.empty());
    EXPECT_EQ(opened, std::vector<std::string>{"/tmp/ramplet-test/Error.log"});

    kit::ErrorDialogRequest unwritten = ProbeErrorRequest(false, false);
    unwritten.reportProblem = "Access denied.";
    User nothingToSee{{L"&Quit"}, {}, false, {}};
    EXPECT_EQ(Answer(unwritten, nothingToSee), kit::ErrorChoice::Quit);
    // Stops the test on a mismatch, so index 1 below is sure to exist.
    ASSERT_EQ(Labels(nothingToSee.seen), L"&Quit, See Error.log file");
    EXPECT_FALSE(nothingToSee.seen[1].enabled) << "no report to open";
}

}  // namespace
