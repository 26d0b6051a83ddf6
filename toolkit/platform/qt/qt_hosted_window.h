// The native window behind a kit top-level that lives inside another
// program's widget: an ordinary child widget that fills its host, shows the
// pixels the kit presents and passes the pointer on to the kit's sink.
// Qt paints it only from the host's loop, never while the kit draws, so it
// shows the kit's own pixels and keeps no copy of them.
#pragma once

#include <QSize>
#include <QWidget>

#include "toolkit/platform/qt/qt_native_widget.h"

namespace kit {

class QtPlatform;

class QtHostedWindow : public QtNativeWidget {
public:
    QtHostedWindow(QtPlatform& platform, Handle hWnd, QWidget* host);

    void Present(const Surface& pixels, const PixelRect& changed) override;
    void Show(int showCommand) override;
    std::optional<Point> ClientPointAt(Point screen) const override;
    // Hidden and let go by the host, which may be on its way out: the core
    // deletes the object once no handler of it runs.
    void Destroy() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void ShowPresented(const PresentedPixels::Update&) override {}

private:
    QSize reportedSize_;
    const Surface* pixels_ = nullptr;  // the kit's, once it has presented
};

}  // namespace kit
