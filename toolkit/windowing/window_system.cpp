// The window tree: classes, creation, destruction, visibility, geometry.
#include "toolkit/windowing/window_system.h"

#include <algorithm>

#include "toolkit/base/dpi.h"
#include "toolkit/base/winconst.h"

namespace kit {

// Keeps the window tree as a map from handle to record, in which parents and children name each
// other by handle. A handle can therefore outlive its window, and the lookups here go through Find
// and give a neutral answer for a dead one. Creation checks the class and parent first and, for a
// top-level, asks the platform before the record enters the map. Destruction sends its messages
// while the records still exist, then unlinks and erases them, then tells the platform. Geometry
// is kept in client pixels and scaled to device pixels only for surfaces and placement.
WindowSystem& TheWindowSystem() {
    static WindowSystem system;
    return system;
}

// Each half keeps only its low 16 bits, so a negative coordinate survives as its two's complement:
// (-1, 2) packs to 0x0002FFFF. The result is never negative, because the packed value is unsigned
// before it is widened.
std::int64_t MakeLParam(int low, int high) {
    const std::uint32_t packed = static_cast<std::uint16_t>(low) | (static_cast<std::uint32_t>(static_cast<std::uint16_t>(high)) << 16);
    return static_cast<std::int64_t>(packed);
}

WindowSystem::WindowSystem() = default;
WindowSystem::~WindowSystem() = default;

// Drops the records without sending WM_DESTROY or calling the platform. nextHandle_ is not wound
// back, so a handle kept from before cannot name a window made later.
void WindowSystem::Reset() {
    windows_.clear();
    classes_.clear();
    queue_.clear();
    quitPosted_ = false;
    quitCode_ = 0;
    lastError_.clear();
    underPointer_ = 0;
    lastControlId_ = 100;
    lastClick_ = {};
    modal_ = {};
    dcOwners_.clear();
}

void WindowSystem::SetPlatform(Platform* platform) {
    platform_ = platform ? platform : &nullPlatform_;
    platform_->SetSink(this);
}

// Windows hold plain pointers to their class. Each class has its own allocation, so those pointers
// stay good when the vector grows.
bool WindowSystem::RegisterClass(const WindowClass& wc) {
    if (wc.name.empty() || FindClass(wc.name)) return false;
    classes_.push_back(std::make_unique<WindowClass>(wc));
    return true;
}

const WindowClass* WindowSystem::FindClass(const std::string& name) const {
    for (const auto& c : classes_)
        if (c->name == name) return c.get();
    return nullptr;
}

WindowSystem::Window* WindowSystem::Find(Handle hWnd) {
    auto it = windows_.find(hWnd);
    return it == windows_.end() ? nullptr : it->second.get();
}

const WindowSystem::Window* WindowSystem::Find(Handle hWnd) const {
    auto it = windows_.find(hWnd);
    return it == windows_.end() ? nullptr : it->second.get();
}

Handle WindowSystem::CreateWindow(const std::string& className, const std::string& caption, std::uint32_t style,
                                  int x, int y, int width, int height, Handle parent, int id,
                                  MessageHandler* handler, std::uintptr_t nativeHost) {
    const WindowClass* cls = FindClass(className);
    if (!cls) {
        lastError_ = "Cannot find window class.";
        return 0;
    }
    Window* parentWindow = nullptr;
    if (parent) {
        parentWindow = Find(parent);
        if (!parentWindow) {
            lastError_ = "Invalid window handle.";
            return 0;
        }
    } else if (style & WS_CHILD) {
        lastError_ = "Cannot create a top-level child window.";
        return 0;
    }

    auto w = std::make_unique<Window>();
    // The number is spent even if the platform then refuses the window. Until the record enters
    // the map below, Find gives null for this handle, also to calls the platform makes during
    // CreateTopLevel.
    w->hWnd = nextHandle_++;
    w->cls = cls;
    w->handler = handler;
    w->parent = parent;
    w->style = style;
    w->id = id;

    if (parentWindow) {
        w->rect = PixelRect::At(x, y, width, height);
    } else {
        TopLevelRequest request;
        request.caption = caption;
        request.x = x;
        request.y = y;
        request.outerWidth = std::max(width, 0);
        request.outerHeight = std::max(height, 0);
        // WS_CAPTION is made of several bits, so all must be set; a plain border alone shares one
        // of them and must not count as a caption.
        request.hasCaption = (style & WS_CAPTION) == WS_CAPTION;
        request.sysMenu = request.hasCaption && (style & WS_SYSMENU);
        request.sizable = style & WS_THICKFRAME;
        request.minimizeBox = request.hasCaption && (style & WS_MINIMIZEBOX);
        request.maximizeBox = request.hasCaption && (style & WS_MAXIMIZEBOX);
        request.nativeHost = nativeHost;
        const std::optional<PixelRect> client = platform_->CreateTopLevel(w->hWnd, request);
        if (!client) {
            lastError_ = platform_->LastErrorText();
            return 0;
        }
        // A top-level's rectangle starts at zero and holds the client size the platform granted,
        // not the outer size requested.
        w->rect = {0, 0, client->Width(), client->Height()};
        const int dpi = platform_->WindowDpi(w->hWnd);
        if (dpi > 0) w->dpi = dpi;
        // The surface needs the final dpi, so it is made after the query: at 144 dpi a client
        // width of 200 takes 300 device pixels.
        w->surface = std::make_unique<Surface>(ToDevice(w->rect.Width(), w->dpi), ToDevice(w->rect.Height(), w->dpi));
    }
    // Top-levels start hidden and are shown by ShowWindow; children follow WS_VISIBLE.
    w->visible = parentWindow && (style & WS_VISIBLE);
    const Handle hWnd = w->hWnd;
    windows_[hWnd] = std::move(w);
    if (parentWindow) {
        parentWindow->children.push_back(hWnd);
        if (IsVisible(hWnd)) InvalidateRect(hWnd, nullptr, true);
    }
    lastError_.clear();
    return hWnd;
}

void WindowSystem::DestroyTree(Handle hWnd) {
    Window* w = Find(hWnd);
    if (!w || w->destroying) return;
    // Set before any handler runs, so a handler that destroys this window again returns at once
    // instead of recursing.
    w->destroying = true;
    // The parent hears of its end before its children do, as in Win32.
    SendMessage(hWnd, WM_DESTROY, 0, 0);
    // The handler may have destroyed an ancestor, which erases this record too, so the old pointer
    // cannot be trusted.
    w = Find(hWnd);
    if (!w) return;
    // A copy, because a handler that destroys a child removes it from the parent's own list during
    // the loop.
    const std::vector<Handle> children = w->children;
    for (Handle child : children) DestroyTree(child);
    SendMessage(hWnd, WM_NCDESTROY, 0, 0);
}

bool WindowSystem::DestroyWindow(Handle hWnd) {
    Window* w = Find(hWnd);
    if (!w) return false;
    if (w->destroying) return true;
    const bool topLevel = w->parent == 0;
    const Handle parentHandle = w->parent;
    DestroyTree(hWnd);

    // Gathered after the handlers have run, so children they created meanwhile are taken as well.
    // The visitor returns false to keep the walk going through the whole tree.
    std::vector<Handle> doomed;
    FindInTrees({hWnd}, [&](const Window& d) {
        doomed.push_back(d.hWnd);
        return false;
    });

    if (Window* parent = Find(parentHandle)) {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), hWnd), siblings.end());
    }
    for (Handle d : doomed) {
        std::erase_if(queue_, [d](const Msg& m) { return m.hWnd == d; });
        // Cleared directly rather than through PointerMovedTo, so no leave message is posted to a
        // window that is going.
        if (underPointer_ == d) underPointer_ = 0;
        if (lastClick_.hWnd == d) lastClick_ = {};
        windows_.erase(d);
    }
    // Once they are gone, so that whatever the dialog's going sets off
    // finds none of them.
    CloseModalDialogOf(doomed);
    // By now the record is gone, so if the platform answers with OnDestroyed, that finds no window
    // and does nothing.
    if (topLevel) platform_->DestroyTopLevel(hWnd);
    return true;
}

bool WindowSystem::IsWindow(Handle hWnd) const { return Find(hWnd) != nullptr; }

bool WindowSystem::ShowWindow(Handle hWnd, int showCommand) {
    Window* w = Find(hWnd);
    if (!w) return false;
    const bool wasVisible = w->visible;
    w->visible = showCommand != SW_HIDE;
    if (w->parent == 0) platform_->ShowTopLevel(hWnd, showCommand);
    // Only a change from hidden to shown invalidates; showing a visible window again causes no
    // repaint here.
    if (w->visible && !wasVisible) InvalidateTree(hWnd, true);
    return wasVisible;
}

bool WindowSystem::IsVisible(Handle hWnd) const {
    for (const Window* w = Find(hWnd); w; w = Find(w->parent))
        if (!w->visible) return false;
    // An unknown handle never enters the loop, so it has to be told apart from a fully visible
    // chain here.
    return hWnd != 0 && Find(hWnd) != nullptr;
}

Handle WindowSystem::GetParent(Handle hWnd) const {
    const Window* w = Find(hWnd);
    return w ? w->parent : 0;
}

std::vector<Handle> WindowSystem::GetChildren(Handle hWnd) const {
    const Window* w = Find(hWnd);
    return w ? w->children : std::vector<Handle>{};
}

PixelRect WindowSystem::GetClientRect(Handle hWnd) const {
    const Window* w = Find(hWnd);
    if (!w) return {};
    return {0, 0, w->rect.Width(), w->rect.Height()};
}

PixelRect WindowSystem::GetWindowRect(Handle hWnd) const {
    const Window* w = Find(hWnd);
    return w ? w->rect : PixelRect{};
}

int WindowSystem::GetId(Handle hWnd) const {
    const Window* w = Find(hWnd);
    return w ? w->id : 0;
}

std::uint32_t WindowSystem::GetStyle(Handle hWnd) const {
    const Window* w = Find(hWnd);
    return w ? w->style : 0;
}

const WindowClass* WindowSystem::GetClass(Handle hWnd) const {
    const Window* w = Find(hWnd);
    return w ? w->cls : nullptr;
}

Handle WindowSystem::TopLevelOf(Handle hWnd) const {
    const Window* w = Find(hWnd);
    while (w && w->parent) w = Find(w->parent);
    return w ? w->hWnd : 0;
}

Point WindowSystem::OriginInTopLevel(Handle hWnd) const {
    // Summed in 64 bits so that deep or extreme offsets cannot overflow before the clamp. A window
    // at (5, 7) inside a child at (10, 20) gives (15, 27); the top-level itself adds nothing.
    std::int64_t x = 0, y = 0;
    for (const Window* w = Find(hWnd); w && w->parent; w = Find(w->parent)) {
        x += w->rect.left;
        y += w->rect.top;
    }
    return Point{PixelRect::Clamp(x), PixelRect::Clamp(y)};
}

Handle WindowSystem::ActiveWindow() const {
    // Innermost handler first; one whose window has since been destroyed yields 0 and is passed
    // over.
    for (auto h = handling_.rbegin(); h != handling_.rend(); ++h)
        if (const Handle top = TopLevelOf(*h)) return top;
    // Handles only grow and the map is ordered by them, so walking backwards meets the newest
    // top-level first.
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
        if (it->second->parent == 0 && it->second->visible) return it->first;
    return 0;
}

// Null for a child as well, since only top-levels own a surface. The pointer is good only while
// the window lives.
const Surface* WindowSystem::GetSurface(Handle topLevel) const {
    const Window* w = Find(topLevel);
    return w ? w->surface.get() : nullptr;
}

int WindowSystem::GetDpiForWindow(Handle hWnd) const {
    const Window* top = Find(TopLevelOf(hWnd));
    return top ? top->dpi : kDefaultDpi;
}

PixelRect WindowSystem::PlacedRect(const Window& w, int dpi) const {
    const Point o = OriginInTopLevel(w.hWnd);
    return PixelRect::At(ToDevice(o.x, dpi), ToDevice(o.y, dpi), ToDevice(w.rect.Width(), dpi),
                         ToDevice(w.rect.Height(), dpi));
}

}  // namespace kit
