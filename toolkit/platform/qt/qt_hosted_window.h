// The native window behind a kit top-level that lives inside another
// program's widget: an ordinary child widget that fills its host, shows the
// pixels the kit presents and passes the pointer on to the kit's sink.
// Qt paints it only from the host's loop, never while the kit draws, so it
// shows the kit's own pixels and keeps no copy of them.
#pragma once

#include <QSize>
#include <QWidget>

#include "toolkit/platform/native/native_window.h"
#include "toolkit/platform/qt/qt_pointer_widget.h"

namespace kit {

class QtPlatform;

class QtHostedWindow : public QtPointerWidget, public NativeWindow {
public:
    QtHostedWindow(QtPlatform& platform, Handle hWnd, QWidget* host);

    PixelRect ClientRect() const override { return {0, 0, width(), height()}; }
    void Present(const Surface& pixels, const PixelRect& changed) override;
    void Show(int showCommand) override;
    void ShowCursorShape(CursorShape shape) override;
    std::optional<Point> ClientPointAt(Point screen) const override;
    void ModalDialogClosed() override { ForgetHeldButtons(); }
    // Hidden and let go by the host, which may be on its way out: the core
    // deletes the object once no handler of it runs.
    void Destroy() override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void ForwardToKit(const PointerEvent& pointer) override;
    void ShowPresented(const PresentedPixels::Update&) override {}

private:

    QtPlatform& platform_;
    QSize reportedSize_;
    const Surface* pixels_ = nullptr;  // the kit's, once it has presented
};

}  // namespace kit
