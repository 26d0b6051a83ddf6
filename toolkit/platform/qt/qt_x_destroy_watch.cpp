#include "toolkit/platform/qt/qt_x_destroy_watch.h"

#include <utility>

#include <QCoreApplication>
#include <QGuiApplication>
#include <xcb/xcb.h>

namespace kit {

QtXDestroyWatch::QtXDestroyWatch(unsigned long window, std::function<void()> gone)
    : window_(window), gone_(std::move(gone)) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    QCoreApplication::instance()->installNativeEventFilter(this);
    installed_ = true;
}

QtXDestroyWatch::~QtXDestroyWatch() {
    if (installed_) QCoreApplication::instance()->removeNativeEventFilter(this);
}

// Qt selects the structure events of its own windows, so the window's
// DestroyNotify comes to it; Qt then lets the event pass.
bool QtXDestroyWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY) return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    if (destroyed->window != window_) return false;
    gone_();
    return false;
}

}  // namespace kit
