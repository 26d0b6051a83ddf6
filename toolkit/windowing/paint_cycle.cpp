// The paint cycle: update regions, paint and window device contexts, and
// handing the changed pixels to the platform.
#include <algorithm>

#include "toolkit/base/dpi.h"
#include "toolkit/base/winconst.h"
#include "toolkit/gdi/api.h"
#include "toolkit/gdi/surface_dc.h"
#include "toolkit/windowing/window_system.h"

namespace kit {

// Starts from the window's placed rectangle, cuts it to every ancestor in turn, and with
// WS_CLIPCHILDREN takes out the visible children. The result is in the top-level's coordinates,
// not the window's own.
Region WindowSystem::VisibleRegion(Handle hWnd, int dpi) const {
    if (!IsVisible(hWnd)) return {};
    const Window* w = Find(hWnd);
    Region visible(PlacedRect(*w, dpi));
    for (const Window* a = Find(w->parent); a; a = Find(a->parent)) visible.Intersect(PlacedRect(*a, dpi));
    if (w->style & WS_CLIPCHILDREN) {
        for (Handle c : w->children) {
            const Window* child = Find(c);
            if (child && child->visible) visible.Subtract(PlacedRect(*child, dpi));
        }
    }
    return visible;
}

void WindowSystem::InvalidateRect(Handle hWnd, const PixelRect* rect, bool erase) {
    Window* w = Find(hWnd);
    if (!w) return;
    const PixelRect client{0, 0, w->rect.Width(), w->rect.Height()};
    // The rectangle is in client coordinates, and null means the whole client area. In a client
    // 100 wide, columns 80 to 120 become 80 to 100; a rectangle wholly outside leaves nothing to
    // do.
    const PixelRect area = rect ? rect->Intersect(client) : client;
    if (area.Empty()) return;
    w->update.Add(area);
    // Once asked for, an erase stays due until the next paint, even if later calls pass false.
    w->erase = w->erase || erase;
    platform_->RequestPump();
}

void WindowSystem::InvalidateTree(Handle hWnd, bool erase) {
    InvalidateRect(hWnd, nullptr, erase);
    for (Handle c : GetChildren(hWnd)) InvalidateTree(c, erase);
}

Region WindowSystem::GetUpdateRegion(Handle hWnd) const {
    const Window* w = Find(hWnd);
    return w ? w->update : Region{};
}

Handle WindowSystem::NextWindowToPaint() const {
    // Parents before children, top-levels in creation order.
    std::vector<Handle> topLevels;
    for (const auto& [h, w] : windows_)
        if (w->parent == 0) topLevels.push_back(h);
    // A hidden window keeps its update region but is passed over, so its paint waits until it is
    // visible.
    return FindInTrees(std::move(topLevels),
                       [&](const Window& w) { return !w.update.Empty() && IsVisible(w.hWnd); });
}

// Gives 0 when the top-level has no surface. The window itself must exist, which BeginPaint and
// GetDC check before they call.
Handle WindowSystem::CreateWindowDC(Handle hWnd, const Region& clipInClient) {
    Window* top = Find(TopLevelOf(hWnd));
    if (!top || !top->surface) return 0;
    const int dpi = top->dpi;
    const PixelRect placed = PlacedRect(*Find(hWnd), dpi);
    Region clip;
    // Client units are scaled to device pixels first and shifted second, because the window's
    // place is already in device pixels.
    for (const PixelRect& r : clipInClient.Rects()) clip.Add(DeviceCover(r, dpi).Offset(placed.left, placed.top));
    clip.Intersect(VisibleRegion(hWnd, dpi));
    const Handle hDC = CreateSurfaceDC(top->surface.get(), Point{placed.left, placed.top}, clip, dpi);
    // ReleaseDC accepts only a DC recorded here, and only from the window it was made for.
    if (hDC) dcOwners_[hDC] = hWnd;
    return hDC;
}

PaintResult WindowSystem::BeginPaint(Handle hWnd) {
    Window* w = Find(hWnd);
    if (!w) return {};
    ++w->paintsBegun;
    const Region region = w->update;
    const bool erase = w->erase;
    // Cleared before WM_ERASEBKGND is sent, so that whatever the handler invalidates from here on
    // is kept for the next paint instead of being wiped with this one.
    w->update.Clear();
    w->erase = false;
    PaintResult result{CreateWindowDC(hWnd, region), region.Bounds()};
    if (erase && result.hDC) SendMessage(hWnd, WM_ERASEBKGND, result.hDC, 0);
    return result;
}

void WindowSystem::EndPaint(Handle hWnd, Handle hDC) { ReleaseDC(hWnd, hDC); }

Handle WindowSystem::GetDC(Handle hWnd) {
    const Window* w = Find(hWnd);
    if (!w) return 0;
    // Clipped to the whole client area and not to the update region, which stays as it is: drawing
    // through this DC does not count as a paint.
    return CreateWindowDC(hWnd, Region(PixelRect{0, 0, w->rect.Width(), w->rect.Height()}));
}

void WindowSystem::PresentWindow(Handle hWnd) {
    const Handle top = TopLevelOf(hWnd);
    const Window* t = Find(top);
    if (!t || !t->surface) return;
    const Region visible = VisibleRegion(hWnd, t->dpi);
    // Hands over one bounding rectangle, which may also take in pixels outside the visible region,
    // such as those of clipped children.
    if (!visible.Empty()) platform_->Present(top, *t->surface, visible.Bounds());
}

int WindowSystem::ReleaseDC(Handle hWnd, Handle hDC) {
    auto it = dcOwners_.find(hDC);
    // An unknown DC, one already released or one of another window gives 0 and changes nothing.
    if (it == dcOwners_.end() || it->second != hWnd) return 0;
    dcOwners_.erase(it);
    // Freed first: presenting may fail, and the DC must not outlive it.
    // What a DC did not draw on is already on the screen.
    const bool drawn = HasDrawn(hDC);
    DeleteDC(hDC);
    if (drawn) PresentWindow(hWnd);
    return 1;
}

void WindowSystem::OnClientResized(Handle topLevel, int width, int height) {
    FromPlatform(topLevel, [&] { ClientResized(topLevel, width, height); });
}

void WindowSystem::ClientResized(Handle topLevel, int width, int height) {
    Window* w = Find(topLevel);
    if (!w || w->parent) return;
    width = std::max(width, 0);
    height = std::max(height, 0);
    const int oldWidth = w->rect.Width();
    const int oldHeight = w->rect.Height();
    if (width == oldWidth && height == oldHeight) return;

    // Children keep their place; what a resize uncovers of them needs paint.
    std::vector<std::pair<Handle, Region>> before;
    // Taken before the size changes, as the old visible areas cannot be worked out afterwards. The
    // callback answers false each time so that the walk goes on through all descendants.
    FindInTrees(w->children, [&](const Window& c) {
        before.emplace_back(c.hWnd, VisibleRegion(c.hWnd));
        return false;
    });

    // The pixels first: when they cannot be had, the window stays as it was.
    w->surface->Resize(ToDevice(width, w->dpi), ToDevice(height, w->dpi));
    w->rect = {0, 0, width, height};
    SurfaceResized(*w->surface);
    SendMessage(topLevel, WM_SIZE, 0, MakeLParam(width, height));

    // The WM_SIZE handler may have destroyed the window, so the old pointer is not used again.
    w = Find(topLevel);
    if (!w) return;
    const std::uint32_t cs = w->cls->style;
    if (((cs & CS_HREDRAW) && width != oldWidth) || ((cs & CS_VREDRAW) && height != oldHeight)) {
        InvalidateRect(topLevel, nullptr, true);
    } else {
        // From 100x80 to 120x90, the right strip is columns 100 to 120 over all 90 rows and the
        // lower one rows 80 to 90 over all 120 columns. When the window shrinks, the strips hold
        // nothing inside the client area and InvalidateRect drops them.
        const PixelRect right{oldWidth, 0, width, height};
        const PixelRect below{0, oldHeight, width, height};
        InvalidateRect(topLevel, &right, true);
        InvalidateRect(topLevel, &below, true);
    }
    for (auto& [child, old] : before) {
        // What is visible now less what was visible before, then shifted from the top-level's
        // coordinates to the child's own, which InvalidateRect expects.
        Region uncovered = VisibleRegion(child);
        for (const PixelRect& r : old.Rects()) uncovered.Subtract(r);
        const Point origin = OriginInTopLevel(child);
        uncovered.Offset(-origin.x, -origin.y);
        for (const PixelRect& r : uncovered.Rects()) InvalidateRect(child, &r, true);
    }
}

bool WindowSystem::MoveWindow(Handle hWnd, int x, int y, int width, int height) {
    Window* w = Find(hWnd);
    // Only child windows can be moved; a top-level gets false.
    if (!w || !w->parent) return false;
    const PixelRect old = w->rect;
    w->rect = PixelRect::At(x, y, width, height);
    // WM_SIZE is sent once the new rectangle is in place, so the handler sees the new size; a move
    // that keeps the size sends none.
    if (old.Width() != w->rect.Width() || old.Height() != w->rect.Height())
        SendMessage(hWnd, WM_SIZE, 0, MakeLParam(w->rect.Width(), w->rect.Height()));
    // What the window left and where it went both need paint.
    InvalidateRect(w->parent, &old, true);
    InvalidateRect(w->parent, &w->rect, true);
    if (Find(hWnd)) InvalidateTree(hWnd, true);
    return true;
}

void WindowSystem::OnScaleChanged(Handle topLevel, int dpi) {
    FromPlatform(topLevel, [&] { ScaleChanged(topLevel, dpi); });
}

// Nothing of the model changes: the windows keep their client sizes and
// are painted again, at the new scale, into a surface of its size.
void WindowSystem::ScaleChanged(Handle topLevel, int dpi) {
    Window* w = Find(topLevel);
    // An unchanged scale returns here, which spares a full repaint.
    if (!w || w->parent || dpi <= 0 || dpi == w->dpi) return;
    // The pixels first: when they cannot be had, the window stays as it was.
    w->surface->Resize(ToDevice(w->rect.Width(), dpi), ToDevice(w->rect.Height(), dpi));
    w->dpi = dpi;
    SurfaceResized(*w->surface);
    // Every window in the tree was drawn at the old scale, so all of them are repainted, not just
    // the top-level.
    InvalidateTree(topLevel, true);
}

void WindowSystem::OnExposed(Handle topLevel) {
    FromPlatform(topLevel, [&] {
        // The call does not say which part was exposed, so the whole tree is painted again.
        if (Find(topLevel)) InvalidateTree(topLevel, true);
    });
}

}  // namespace kit
