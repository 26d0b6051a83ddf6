#include "toolkit/platform/qt/qt_hosted_window.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>

#include "toolkit/platform/qt/qt_platform.h"
#include "toolkit/winconst.h"

namespace kit {

QtHostedWindow::QtHostedWindow(QtPlatform& platform, Handle hWnd, QWidget* host)
    : QWidget(host), NativeWindow(platform, hWnd), platform_(platform) {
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
    if (QWidget* host = parentWidget()) host->removeEventFilter(this);
    hide();
    setParent(nullptr);
}

void QtHostedWindow::ShowPresented(const PresentedPixels::Update& taken) {
    if (taken.resized) update();
    const PixelRect& area = taken.area;
    if (!area.Empty()) update(QRect(area.left, area.top, area.Width(), area.Height()));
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

void QtHostedWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const PresentedPixels& presented = Presented();
    if (presented.Data()) {
        const QImage image(reinterpret_cast<const uchar*>(presented.Data()), presented.Width(), presented.Height(),
                           static_cast<qsizetype>(presented.Width()) * 4, QImage::Format_RGB32);
        for (const QRect& r : event->region() & image.rect()) painter.drawImage(r.topLeft(), image, r);
    }
    // What a resize uncovered shows the host's background until the kit
    // presents it.
    const PresentedPixels::Uncovered uncovered = presented.UncoveredIn(ClientRect());
    const QColor background = palette().color(QPalette::Window);
    for (const PixelRect& strip : {uncovered.right, uncovered.below}) {
        if (strip.Empty()) continue;
        const QRegion beyond = event->region() & QRect(strip.left, strip.top, strip.Width(), strip.Height());
        for (const QRect& r : beyond) painter.fillRect(r, background);
    }
}

void QtHostedWindow::resizeEvent(QResizeEvent* event) {
    if (event->size() == reportedSize_) return;
    reportedSize_ = event->size();
    QtPlatform::BusyScope busy(platform_);
    if (PlatformSink* sink = LiveSink()) sink->OnClientResized(KitHandle(), width(), height());
}

void QtHostedWindow::mousePressEvent(QMouseEvent* event) { ForwardPointer(event, PointerAction::Press); }

void QtHostedWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    if (pointer_.PressAlreadyGiven(*event)) {
        event->accept();
        return;
    }
    ForwardPointer(event, PointerAction::Press);
}

void QtHostedWindow::mouseReleaseEvent(QMouseEvent* event) { ForwardPointer(event, PointerAction::Release); }

void QtHostedWindow::mouseMoveEvent(QMouseEvent* event) { ForwardPointer(event, PointerAction::Move); }

void QtHostedWindow::ForwardPointer(QMouseEvent* event, PointerAction action) {
    event->accept();
    const std::optional<PointerEvent> pointer = pointer_.Convert(*event, action);
    if (!pointer) return;
    if (PlatformSink* sink = LiveSink()) sink->OnPointer(KitHandle(), *pointer);
}

}  // namespace kit
