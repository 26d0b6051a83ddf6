// What the Qt widgets behind the kit's top-levels (a window of its own, a
// child of a host's widget) share: opaque painting of the kit's device
// pixels at the widget's device pixel ratio, the pointer, the cursor and the
// leave, and telling the kit when the ratio changes (the widget went to a
// screen of another scale).
#pragma once

#include <functional>

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

#include "toolkit/platform/native/native_window.h"
#include "toolkit/platform/platform.h"
#include "toolkit/platform/qt/qt_pointer_widget.h"

class QPainter;
class QRegion;

namespace kit {

class QtPlatform;

class QtNativeWidget : public QtPointerWidget, public NativeWindow {
public:
    QtNativeWidget(QtPlatform& platform, Handle hWnd, QWidget* parent, Qt::WindowFlags flags = {});

    PixelRect ClientRect() const override { return {0, 0, width(), height()}; }
    // The widget's device pixel ratio, in dots per inch.
    int Dpi() const override;
    void ShowCursorShape(CursorShape shape) override;
    // A release the dialog swallowed must not make the next click look
    // like the second half of a double click.
    void ModalDialogClosed() override { ForgetHeldButtons(); }

protected:
    bool event(QEvent* event) override;
    void ForwardToKit(const PointerEvent& pointer) override;

    QtPlatform& Backend() const { return platform_; }
    // Asks Qt to paint what shows these device pixels.
    void UpdateDevice(const PixelRect& device);
    // Paints `region` (client pixels) from the kit's device pixels, `width`
    // by `height` of them at the scale the kit painted them, each part
    // given by `part`; where they do not reach, `background`.
    void PaintDevicePixels(QPainter& painter, const QRegion& region, int width, int height,
                           const std::function<QImage(const QRect& device)>& part, const QColor& background);
    // Tells the kit the widget's scale when it is not the one the kit
    // paints at.
    void FollowScale();

private:
    QtPlatform& platform_;
    int paintedDpi_;  // the kit's scale, as last told
};

}  // namespace kit
