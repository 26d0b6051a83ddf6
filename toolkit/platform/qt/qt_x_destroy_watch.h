// Notices that another program destroyed a top-level's own X window (as
// `xdotool windowclose` does): Qt itself goes on as if the window were
// there.  Only on the xcb platform; elsewhere it watches nothing.
#pragma once

#include <functional>

#include <QAbstractNativeEventFilter>
#include <QByteArray>

namespace kit {

class QtXDestroyWatch : public QAbstractNativeEventFilter {
public:
    // `gone` runs once the X window `window` has been destroyed.
    QtXDestroyWatch(unsigned long window, std::function<void()> gone);
    ~QtXDestroyWatch() override;
    QtXDestroyWatch(const QtXDestroyWatch&) = delete;
    QtXDestroyWatch& operator=(const QtXDestroyWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    const unsigned long window_;
    const std::function<void()> gone_;
    bool installed_ = false;
};

}  // namespace kit
