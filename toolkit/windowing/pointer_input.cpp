// Native pointer input turned into the kit's mouse messages.  There is no
// capture: a message goes only to the window under the pointer, so a drag
// that leaves a window ends its messages there, the release included.
#include <cstdlib>

#include "toolkit/base/winconst.h"
#include "toolkit/windowing/window_system.h"

namespace kit {

namespace {
// Half the size of the rectangle within which two clicks make a double click.
constexpr int kDoubleClickSlop = 2;
}  // namespace

Handle WindowSystem::ChildAt(Handle hWnd, int x, int y) const {
    // (x, y) is in hWnd's client pixels; later children lie on top.
    const Window* w = Find(hWnd);
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
        const Window* c = Find(*it);
        if (c && c->visible && c->rect.Contains(x, y)) return ChildAt(c->hWnd, x - c->rect.left, y - c->rect.top);
    }
    return hWnd;
}

void WindowSystem::PointerMovedTo(Handle target) {
    if (underPointer_ == target) return;
    if (Window* old = Find(underPointer_); old && old->trackLeave) {
        old->trackLeave = false;
        PostMessage(old->hWnd, WM_MOUSELEAVE, 0, 0);
    }
    underPointer_ = target;
}

void WindowSystem::DeliverPointer(Handle target, std::uint32_t message, Point client, std::int64_t keyFlags) {
    PostMessage(target, message, keyFlags, MakeLParam(client.x, client.y));
}

void WindowSystem::OnPointer(Handle topLevel, const PointerEvent& event) {
    if (modal_.running) return;  // the dialog's owner takes no input
    FromPlatform(topLevel, [&] { Pointer(topLevel, event); });
}

void WindowSystem::Pointer(Handle topLevel, const PointerEvent& event) {
    const Window* top = Find(topLevel);
    if (!top || top->parent) return;
    Handle target = 0;
    if (IsVisible(topLevel) && top->rect.Contains(event.x, event.y)) target = ChildAt(topLevel, event.x, event.y);
    PointerMovedTo(target);
    if (!target) return;

    const Point origin = OriginInTopLevel(target);
    const Point client{event.x - origin.x, event.y - origin.y};

    if (event.action == PointerAction::Move) {
        DeliverPointer(target, WM_MOUSEMOVE, client, event.keyFlags);
        return;
    }

    std::uint32_t down = 0, up = 0, dbl = 0;
    switch (event.button) {
        case PointerButton::Left: down = WM_LBUTTONDOWN; up = WM_LBUTTONUP; dbl = WM_LBUTTONDBLCLK; break;
        case PointerButton::Right: down = WM_RBUTTONDOWN; up = WM_RBUTTONUP; dbl = WM_RBUTTONDBLCLK; break;
        case PointerButton::Middle: down = WM_MBUTTONDOWN; up = WM_MBUTTONUP; dbl = WM_MBUTTONDBLCLK; break;
        case PointerButton::None: return;
    }
    if (event.action == PointerAction::Release) {
        DeliverPointer(target, up, client, event.keyFlags);
        return;
    }

    const std::uint32_t limit = platform_->DoubleClickTimeMs();
    const bool second = lastClick_.armed && lastClick_.hWnd == target && lastClick_.downMessage == down &&
                        event.timeMs >= lastClick_.timeMs && event.timeMs - lastClick_.timeMs <= limit &&
                        std::abs(event.x - lastClick_.where.x) <= kDoubleClickSlop &&
                        std::abs(event.y - lastClick_.where.y) <= kDoubleClickSlop;
    const Window* t = Find(target);
    if (second && (t->cls->style & CS_DBLCLKS)) {
        lastClick_ = {};  // a third click starts over
        DeliverPointer(target, dbl, client, event.keyFlags);
        return;
    }
    lastClick_ = {target, down, Point{event.x, event.y}, event.timeMs, !second};
    DeliverPointer(target, down, client, event.keyFlags);
}

void WindowSystem::OnPointerLeft(Handle topLevel) {
    FromPlatform(topLevel, [&] {
        if (underPointer_ && TopLevelOf(underPointer_) == topLevel) PointerMovedTo(0);
    });
}

bool WindowSystem::TrackMouseEvent(Handle hWnd, std::uint32_t flags) {
    Window* w = Find(hWnd);
    if (!w) return false;
    if (flags & TME_LEAVE) {
        if (underPointer_ != hWnd) {
            PostMessage(hWnd, WM_MOUSELEAVE, 0, 0);  // already outside: at once
        } else {
            w->trackLeave = true;
        }
    }
    return true;
}

void WindowSystem::OnCloseRequested(Handle topLevel) {
    FromPlatform(topLevel, [&] {
        if (Find(topLevel)) PostMessage(topLevel, WM_SYSCOMMAND, SC_CLOSE, 0);
    });
}

// Nothing is left to ask: the window goes as a close that was agreed to
// would take it.
void WindowSystem::OnDestroyed(Handle topLevel) {
    FromPlatform(topLevel, [&] {
        if (Find(topLevel)) DestroyWindow(topLevel);
    });
}

}  // namespace kit
