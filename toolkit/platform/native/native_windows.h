// A backend's native top-level windows, by the kit's handle.  The kit often
// destroys a window from inside one of that window's own handlers, or while
// a modal dialog runs; a window removed while the backend is busy in a
// native callback is kept, retired, until none runs.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "toolkit/base/types.h"

namespace kit {

template <class Window>
class NativeWindows {
public:
    using Map = std::map<Handle, std::unique_ptr<Window>>;

    const Map& All() const { return windows_; }
    bool Has(Handle hWnd) const { return windows_.count(hWnd) != 0; }
    Window* Find(Handle hWnd) const {
        auto found = windows_.find(hWnd);
        return found == windows_.end() ? nullptr : found->second.get();
    }
    void Add(Handle hWnd, std::unique_ptr<Window> window) { windows_.emplace(hWnd, std::move(window)); }

    // Takes the window out of the table; the backend ends its native side
    // and hands the object to Retire.
    std::unique_ptr<Window> Take(Handle hWnd) {
        auto found = windows_.find(hWnd);
        if (found == windows_.end()) return nullptr;
        std::unique_ptr<Window> window = std::move(found->second);
        windows_.erase(found);
        return window;
    }
    void Retire(std::unique_ptr<Window> window) {
        if (busyDepth_ > 0) retired_.push_back(std::move(window));
    }
    void DeleteRetired() {
        if (busyDepth_ == 0) retired_.clear();
    }

    // Ends every window with `end`, as the backend closes.
    template <class End>
    void Clear(End end) {
        for (auto& [hWnd, window] : windows_) end(*window);
        windows_.clear();
        retired_.clear();
    }

    // Lets every window go without ending or deleting it: the system they
    // belong to is already gone, as at the end of a process.
    void Abandon() {
        for (auto& [hWnd, window] : windows_) static_cast<void>(window.release());
        for (auto& window : retired_) static_cast<void>(window.release());
        windows_.clear();
        retired_.clear();
    }

    // Marks a native callback or a modal dialog as running.
    class BusyScope {
    public:
        explicit BusyScope(NativeWindows& windows) : windows_(windows) { ++windows_.busyDepth_; }
        ~BusyScope() { --windows_.busyDepth_; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        NativeWindows& windows_;
    };

private:
    Map windows_;
    std::vector<std::unique_ptr<Window>> retired_;
    int busyDepth_ = 0;
};

}  // namespace kit
