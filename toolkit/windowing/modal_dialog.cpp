// Modal dialogs as the window system sees them: whose they are, the input
// they keep from every window, and what becomes of one whose window goes
// while it runs.
#include <algorithm>

#include "toolkit/base/winconst.h"
#include "toolkit/windowing/window_system.h"

namespace kit {

namespace {
// WM_KEYFIRST to WM_KEYLAST: the keyboard's messages.
constexpr std::uint32_t kKeyFirst = 0x0100;
constexpr std::uint32_t kKeyLast = 0x0109;
}  // namespace

bool WindowSystem::IsInput(std::uint32_t message) {
    return (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK) || (message >= kKeyFirst && message <= kKeyLast);
}

void WindowSystem::DropQueuedInput() {
    std::erase_if(queue_, [](const Msg& m) { return IsInput(m.message); });
}

WindowSystem::ModalDialog::ModalDialog(WindowSystem& system) : system_(system) {
    Modal& modal = system_.modal_;
    if (modal.running) return;
    modal.running = true;
    modal.window = system_.handling_.empty() ? system_.ActiveWindow() : system_.handling_.back();
    modal.windowGone = false;
    opened_ = true;
    owner_ = system_.TopLevelOf(modal.window);
    // What the user did before the dialog showed was meant for the window
    // as it was, not for the window under a dialog.
    system_.DropQueuedInput();
    system_.lastClick_ = {};
}

WindowSystem::ModalDialog::~ModalDialog() {
    if (!opened_) return;
    system_.modal_ = {};
    // A press the dialog took the release of starts no double click.
    system_.lastClick_ = {};
}

bool WindowSystem::ModalDialog::WindowGone() const { return opened_ && system_.modal_.windowGone; }

// Called for the windows DestroyWindow takes away: the dialog of one of
// them closes now, as the dialog of a destroyed owner does in Win32.
void WindowSystem::CloseModalDialogOf(const std::vector<Handle>& doomed) {
    Modal& modal = modal_;
    if (!modal.running || modal.windowGone || modal.window == 0) return;
    if (std::find(doomed.begin(), doomed.end(), modal.window) == doomed.end()) return;
    modal.windowGone = true;
    platform_->CloseModalDialog();
}

}  // namespace kit
