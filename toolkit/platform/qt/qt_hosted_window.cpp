#include "toolkit/platform/qt/qt_hosted_window.h"

#include <cstdint>

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>

#include "toolkit/base/winconst.h"
#include "toolkit/platform/qt/qt_platform.h"

namespace kit {

QtHostedWindow::QtHostedWindow(QtPlatform& platform, Handle hWnd, QWidget* host)
    : QtNativeWidget(platform, hWnd, host) {
    setFocusPolicy(Qt::NoFocus);
    hide();  // until the kit shows it, as it does its top-levels
    setGeometry(host->rect());
    reportedSize_ = size();
    host->installEventFilter(this);
}

void QtHostedWindow::Show(int showCommand) { setVisible(showCommand != SW_HIDE); }

std::optional<Point> QtHostedWindow::ClientPointAt(Point screen) const {
    if (!isVisible() || window()->isMinimized()) return std::nullopt;
    const QPoint client = mapFromGlobal(QPoint(screen.x, screen.y));
    if (!rect().contains(client)) return std::nullopt;
    return Point{client.x(), client.y()};
}

void QtHostedWindow::Destroy() {
    pixels_ = nullptr;
    if (QWidget* host = parentWidget()) host->removeEventFilter(this);
    hide();
    setParent(nullptr);
}

void QtHostedWindow::Present(const Surface& pixels, const PixelRect& changed) {
    pixels_ = &pixels;
    UpdateDevice(changed);
}

// The window fills its host, whatever the host's layout makes of it.
bool QtHostedWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

// Each part Qt asks for is converted as it is painted: the window holds no
// pixels of its own between paints.
void QtHostedWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const bool drawn = pixels_ && pixels_->Data();
    // Beyond what the kit has drawn, the host's background.
    PaintDevicePixels(painter, event->region(), drawn ? pixels_->Width() : 0, drawn ? pixels_->Height() : 0,
                      [&](const QRect& device) {
                          QImage part(device.size(), QImage::Format_RGB32);
                          for (int y = 0; y < device.height(); ++y)
                              ToNativePixels(pixels_->Address(device.left(), device.top() + y),
                                             static_cast<std::size_t>(device.width()),
                                             reinterpret_cast<std::uint32_t*>(part.scanLine(y)));
                          return part;
                      },
                      palette().color(QPalette::Window));
}

void QtHostedWindow::resizeEvent(QResizeEvent* event) {
    if (event->size() == reportedSize_) return;
    reportedSize_ = event->size();
    QtPlatform::BusyScope busy(Backend());
    PlatformSink* sink = LiveSink();
    if (!sink) return;
    sink->OnClientResized(KitHandle(), width(), height());
    // Painted before Qt shows the new size, so no part shows undrawn pixels.
    sink->PumpMessages();
}

}  // namespace kit
