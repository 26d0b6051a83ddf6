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
    : QtPointerWidget(host), NativeWindow(platform, hWnd), platform_(platform) {
    // The kit paints every pixel itself; an erased background would flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    hide();  // until the kit shows it, as it does its top-levels
    setGeometry(host->rect());
    reportedSize_ = size();
    ShowCursorShape(platform.Cursor());
    host->installEventFilter(this);
}

void QtHostedWindow::Show(int showCommand) { setVisible(showCommand != SW_HIDE); }

void QtHostedWindow::ShowCursorShape(CursorShape shape) {
    const Qt::CursorShape wanted = shape == CursorShape::Hand ? Qt::PointingHandCursor : Qt::ArrowCursor;
    if (!testAttribute(Qt::WA_SetCursor) || cursor().shape() != wanted) setCursor(wanted);
}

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
    if (!changed.Empty()) update(QRect(changed.left, changed.top, changed.Width(), changed.Height()));
}

bool QtHostedWindow::event(QEvent* event) {
    QtPlatform::BusyScope busy(platform_);
    if (event->type() == QEvent::Leave) {
        if (PlatformSink* sink = LiveSink()) sink->OnPointerLeft(KitHandle());
    }
    return QWidget::event(event);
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
    QRect shown;
    if (pixels_ && pixels_->Data()) {
        shown = QRect(0, 0, pixels_->Width(), pixels_->Height());
        for (const QRect& r : event->region() & shown) {
            QImage part(r.size(), QImage::Format_RGB32);
            for (int y = 0; y < r.height(); ++y)
                ToNativePixels(pixels_->Address(r.left(), r.top() + y), static_cast<std::size_t>(r.width()),
                               reinterpret_cast<std::uint32_t*>(part.scanLine(y)));
            painter.drawImage(r.topLeft(), part);
        }
    }
    // Beyond what the kit has drawn, the host's background.
    const QColor background = palette().color(QPalette::Window);
    for (const QRect& r : event->region() - QRegion(shown)) painter.fillRect(r, background);
}

void QtHostedWindow::resizeEvent(QResizeEvent* event) {
    if (event->size() == reportedSize_) return;
    reportedSize_ = event->size();
    QtPlatform::BusyScope busy(platform_);
    PlatformSink* sink = LiveSink();
    if (!sink) return;
    sink->OnClientResized(KitHandle(), width(), height());
    // Painted before Qt shows the new size, so no part shows undrawn pixels.
    sink->PumpMessages();
}

void QtHostedWindow::ForwardToKit(const PointerEvent& pointer) {
    if (PlatformSink* sink = LiveSink()) sink->OnPointer(KitHandle(), pointer);
}

}  // namespace kit
