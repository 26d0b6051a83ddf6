/*
 * Keeps the kit's scale in step with the widget's and converts between Qt's client pixels and the
 * kit's device pixels. Show and screen-change events compare the current ratio with paintedDpi_
 * and report a difference to the sink. Updates and painting both convert at paintedDpi_, not at
 * the ratio of the moment. Calls to the kit are dropped when LiveSink gives null.
 */
#include "toolkit/platform/qt/qt_native_widget.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QPainter>
#include <QRegion>

#include "toolkit/base/dpi.h"
#include "toolkit/platform/qt/qt_platform.h"

namespace kit {

QtNativeWidget::QtNativeWidget(QtPlatform& platform, Handle hWnd, QWidget* parent, Qt::WindowFlags flags)
    : QtPointerWidget(parent, flags), NativeWindow(platform, hWnd), platform_(platform), paintedDpi_(Dpi()) {
    // The kit paints every pixel itself; an erased background would flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Without tracking, Qt sends moves only while a button is held.
    setMouseTracking(true);
    ShowCursorShape(platform.Cursor());
}

int QtNativeWidget::Dpi() const {
    const long dpi = std::lround(devicePixelRatioF() * kDefaultDpi);
    // Never zero or negative, since painting divides by a ratio made from this.
    return dpi > 0 ? static_cast<int>(dpi) : kDefaultDpi;
}

void QtNativeWidget::ShowCursorShape(CursorShape shape) {
    const Qt::CursorShape wanted = shape == CursorShape::Hand ? Qt::PointingHandCursor : Qt::ArrowCursor;
    // Without WA_SetCursor, cursor() reports the parent's shape, so a match there would leave the
    // widget following the parent's later changes.
    if (!testAttribute(Qt::WA_SetCursor) || cursor().shape() != wanted) setCursor(wanted);
}

bool QtNativeWidget::event(QEvent* event) {
    QtPlatform::BusyScope busy(platform_);
    switch (event->type()) {
        case QEvent::Leave:
            if (PlatformSink* sink = LiveSink()) sink->OnPointerLeft(KitHandle());
            break;
        // The widget's window went to another screen, or the widget shows
        // for the first time (made before its host had a screen).
        case QEvent::ScreenChangeInternal:
        case QEvent::Show:
            FollowScale();
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

void QtNativeWidget::ForwardToKit(const PointerEvent& pointer) {
    if (PlatformSink* sink = LiveSink()) sink->OnPointer(KitHandle(), pointer);
}

void QtNativeWidget::FollowScale() {
    const int dpi = Dpi();
    if (dpi == paintedDpi_) return;
    // Stored before the sink is called, so a nested call at the same scale returns early.
    paintedDpi_ = dpi;
    if (PlatformSink* sink = LiveSink()) sink->OnScaleChanged(KitHandle(), dpi);
}

void QtNativeWidget::UpdateDevice(const PixelRect& device) {
    const PixelRect client = ClientCover(device, paintedDpi_);
    if (!client.Empty()) update(QRect(client.left, client.top, client.Width(), client.Height()));
}

void QtNativeWidget::PaintDevicePixels(QPainter& painter, const QRegion& region, int width, int height,
                                       const std::function<QImage(const QRect& device)>& part,
                                       const QColor& background) {
    // With `width` and `height` zero, the background fills the whole region and `part` is never
    // called.
    const int dpi = paintedDpi_;
    // The background first, under every client pixel the kit's pixels do
    // not cover whole; they are drawn over it.
    const QRect covered(0, 0, ClientPixelOf(width, dpi), ClientPixelOf(height, dpi));
    for (const QRect& r : region - QRegion(covered)) painter.fillRect(r, background);
    const double ratio = double(dpi) / kDefaultDpi;
    const PixelRect bounds{0, 0, width, height};
    for (const QRect& r : region) {
        // QRect's right and bottom are inclusive, PixelRect's exclusive: a QRect 10 wide at 0 has
        // right() 9, hence the + 1.
        const PixelRect device =
            DeviceCover(PixelRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1}, dpi).Intersect(bounds);
        if (device.Empty()) continue;
        QImage image = part(QRect(device.left, device.top, device.Width(), device.Height()));
        // At ratio 1.5, a part 90 device pixels wide starting at 3 is drawn 60 client units wide
        // from 2.0; other starts can be fractional, hence QPointF.
        image.setDevicePixelRatio(ratio);
        painter.drawImage(QPointF(device.left / ratio, device.top / ratio), image);
    }
}

}  // namespace kit
