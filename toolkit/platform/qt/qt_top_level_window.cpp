#include "toolkit/platform/qt/qt_top_level_window.h"

#include <algorithm>
#include <cmath>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <QTimer>
#include <QWindow>

#include "toolkit/platform/qt/qt_colour.h"
#include "toolkit/platform/qt/qt_platform.h"
#include "toolkit/winconst.h"

namespace kit {
namespace {

// ShowWindow commands beyond the four the kit names.
constexpr int kShowNoActivate = 4;
constexpr int kShow = 5;
constexpr int kMinimize = 6;
constexpr int kShowMinNoActive = 7;
constexpr int kShowNA = 8;

Qt::WindowFlags FlagsFor(const TopLevelRequest& request) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (!request.hasCaption && !request.sizable) return flags | Qt::FramelessWindowHint;
    if (request.hasCaption) flags |= Qt::WindowTitleHint;
    // As on Win32, the boxes sit in a caption with a system menu; Qt would
    // otherwise add that menu for them.
    if (!request.hasCaption || !request.sysMenu) return flags;
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (request.minimizeBox) flags |= Qt::WindowMinimizeButtonHint;
    if (request.maximizeBox) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// The frame a Win32 window of this kind would have.
FrameMargins AssumedFrame(const TopLevelRequest& request) {
    if (request.hasCaption) return kDefaultFrame;
    if (request.sizable) {
        return {kDefaultFrame.left, kDefaultFrame.bottom, kDefaultFrame.right, kDefaultFrame.bottom};
    }
    return {};
}

bool SameMargins(const FrameMargins& a, const FrameMargins& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

QSize ClientSizeWithin(QSize outer, const FrameMargins& frame) {
    return {std::max(0, outer.width() - frame.left - frame.right),
            std::max(0, outer.height() - frame.top - frame.bottom)};
}

PointerButton ToPointerButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return PointerButton::Left;
        case Qt::RightButton: return PointerButton::Right;
        case Qt::MiddleButton: return PointerButton::Middle;
        default: return PointerButton::None;
    }
}

unsigned ButtonBit(PointerButton button) { return 1u << static_cast<unsigned>(button); }

std::int64_t KeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    std::int64_t flags = 0;
    if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) flags |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

}  // namespace

QtTopLevelWindow::QtTopLevelWindow(QtPlatform& platform, Handle hWnd, const TopLevelRequest& request)
    : QWidget(nullptr, FlagsFor(request)),
      platform_(platform),
      hWnd_(hWnd),
      framePosition_(request.x, request.y),
      fixedSize_(!request.sizable),
      margins_(AssumedFrame(request)) {
    // The kit paints every pixel itself; an erased background would flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(QString::fromStdString(request.caption));

    const QSize client = ClientSizeWithin({request.outerWidth, request.outerHeight}, margins_);
    if (fixedSize_) {
        setFixedSize(client);
    } else {
        resize(client);
    }
    move(framePosition_);  // a top-level's position is that of its frame
    reportedSize_ = size();
    ShowCursorShape(platform.Cursor());

    create();
    if (QWindow* window = windowHandle()) window->installEventFilter(this);
}

PixelRect QtTopLevelWindow::OuterGeometry() const {
    const QPoint frame = pos();
    return {frame.x(), frame.y(), frame.x() + margins_.left + width() + margins_.right,
            frame.y() + margins_.top + height() + margins_.bottom};
}

void QtTopLevelWindow::Present(const Surface& pixels, const PixelRect& changed) {
    PixelRect area = changed.Intersect(pixels.Bounds());
    const QSize size(pixels.Width(), pixels.Height());
    if (image_.size() != size) {
        image_ = size.isEmpty() ? QImage() : QImage(size, QImage::Format_RGB32);
        area = pixels.Bounds();
        update();
    }
    if (area.Empty()) return;
    for (int y = area.top; y < area.bottom; ++y) {
        const Colour* from = pixels.Data() + static_cast<std::size_t>(y) * pixels.Width();
        auto* to = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = area.left; x < area.right; ++x) to[x] = ToQRgb(from[x]);
    }
    update(QRect(area.left, area.top, area.Width(), area.Height()));
}

void QtTopLevelWindow::ShowWithCommand(int showCommand) {
    switch (showCommand) {
        case SW_HIDE:
            hide();
            break;
        case SW_SHOWMINIMIZED:
        case kMinimize:
        case kShowMinNoActive:
            showMinimized();
            break;
        case SW_SHOWMAXIMIZED:
            showMaximized();
            activateWindow();
            break;
        case kShowNoActivate:
        case kShowNA:
            show();
            break;
        case kShow:
            show();
            activateWindow();
            break;
        default:  // normal, restore and default all show the normal size
            showNormal();
            activateWindow();
            break;
    }
}

void QtTopLevelWindow::ShowCursorShape(CursorShape shape) {
    const Qt::CursorShape wanted = shape == CursorShape::Hand ? Qt::PointingHandCursor : Qt::ArrowCursor;
    if (!testAttribute(Qt::WA_SetCursor) || cursor().shape() != wanted) setCursor(wanted);
}

void QtTopLevelWindow::ApplyFrameMargins(const FrameMargins& real) {
    if (SameMargins(real, margins_)) return;
    const QSize outer(width() + margins_.left + margins_.right, height() + margins_.top + margins_.bottom);
    margins_ = real;
    const QSize client = ClientSizeWithin(outer, real);
    if (fixedSize_) {
        setFixedSize(client);
    } else {
        resize(client);
    }
    ReportClientSize(client);
}

bool QtTopLevelWindow::event(QEvent* event) {
    QtPlatform::BusyScope busy(platform_);
    switch (event->type()) {
        case QEvent::Leave:
            if (PlatformSink* sink = LiveSink()) sink->OnPointerLeft(hWnd_);
            break;
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::WindowStateChange:
            ScheduleFrameCheck();
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

bool QtTopLevelWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only the move from hidden or minimised to shown needs the kit: a part
    // uncovered later is painted again from the image the window keeps.
    if (event->type() == QEvent::Expose && watched == windowHandle()) {
        QtPlatform::BusyScope busy(platform_);
        const bool exposed = windowHandle()->isExposed();
        const bool newlyExposed = exposed && !exposed_;
        exposed_ = exposed;
        if (newlyExposed) {
            ScheduleFrameCheck();
            if (PlatformSink* sink = LiveSink()) sink->OnExposed(hWnd_);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QtTopLevelWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRegion imageArea(image_.rect());
    for (const QRect& r : event->region() & imageArea) painter.drawImage(r.topLeft(), image_, r);
    const QRegion beyond = event->region() - imageArea;
    if (beyond.isEmpty()) return;
    // Client area the kit has not presented yet, after a resize.
    const QColor background = ToQColor(platform_.GetSystemColour(SystemColour::Window));
    for (const QRect& r : beyond) painter.fillRect(r, background);
}

void QtTopLevelWindow::resizeEvent(QResizeEvent* event) { ReportClientSize(event->size()); }

void QtTopLevelWindow::mousePressEvent(QMouseEvent* event) { ForwardPointer(event, PointerAction::Press); }

// The kit finds double clicks itself.  Depending on the path an event took,
// Qt sends the second press as a press, as a double click, or as both.
void QtTopLevelWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    if (pressedButtons_ & ButtonBit(ToPointerButton(event->button()))) {
        event->accept();
        return;
    }
    ForwardPointer(event, PointerAction::Press);
}

void QtTopLevelWindow::mouseReleaseEvent(QMouseEvent* event) { ForwardPointer(event, PointerAction::Release); }

void QtTopLevelWindow::mouseMoveEvent(QMouseEvent* event) { ForwardPointer(event, PointerAction::Move); }

// Without a window manager nothing turns Alt+F4 into a close request.
void QtTopLevelWindow::keyPressEvent(QKeyEvent* event) {
    const bool altF4 =
        event->key() == Qt::Key_F4 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
    if (!altF4) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat()) return;
    if (PlatformSink* sink = LiveSink()) sink->OnCloseRequested(hWnd_);
}

// The kit decides; when it agrees it destroys the window itself.
void QtTopLevelWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (PlatformSink* sink = LiveSink()) sink->OnCloseRequested(hWnd_);
}

PlatformSink* QtTopLevelWindow::LiveSink() const { return detached_ ? nullptr : platform_.Sink(); }

void QtTopLevelWindow::ForwardPointer(QMouseEvent* event, PointerAction action) {
    event->accept();
    PointerEvent pointer;
    pointer.action = action;
    // A button Qt no longer holds was released where the window did not see it.
    if (!(event->buttons() & Qt::LeftButton)) pressedButtons_ &= ~ButtonBit(PointerButton::Left);
    if (!(event->buttons() & Qt::RightButton)) pressedButtons_ &= ~ButtonBit(PointerButton::Right);
    if (!(event->buttons() & Qt::MiddleButton)) pressedButtons_ &= ~ButtonBit(PointerButton::Middle);
    if (action != PointerAction::Move) {
        pointer.button = ToPointerButton(event->button());
        if (pointer.button == PointerButton::None) return;  // a button the kit has no message for
        if (action == PointerAction::Press) {
            pressedButtons_ |= ButtonBit(pointer.button);
        } else {
            pressedButtons_ &= ~ButtonBit(pointer.button);
        }
    }
    // Floor, not round: outside the window, left of it, is negative.
    pointer.x = static_cast<int>(std::floor(event->position().x()));
    pointer.y = static_cast<int>(std::floor(event->position().y()));
    pointer.keyFlags = KeyFlags(event->buttons(), event->modifiers());
    pointer.timeMs = event->timestamp();
    if (PlatformSink* sink = LiveSink()) sink->OnPointer(hWnd_, pointer);
}

void QtTopLevelWindow::ReportClientSize(QSize size) {
    if (size == reportedSize_) return;
    reportedSize_ = size;
    if (PlatformSink* sink = LiveSink()) sink->OnClientResized(hWnd_, size.width(), size.height());
}

void QtTopLevelWindow::ScheduleFrameCheck() {
    if (frameCheckPending_) return;
    frameCheckPending_ = true;
    QTimer::singleShot(0, this, [this] {
        frameCheckPending_ = false;
        QtPlatform::BusyScope busy(platform_);
        CheckRealFrame();
    });
}

// The real frame is known only once the window manager has framed the
// window; where none does, the platform reports no margins at all.
void QtTopLevelWindow::CheckRealFrame() {
    QWindow* window = windowHandle();
    if (!window || !isVisible()) return;
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const QMargins real = window->frameMargins();
    if (real.isNull()) return;
    const FrameMargins margins{real.left(), real.top(), real.right(), real.bottom()};
    if (realFrameSeen_) {
        // Only the first real frame sets the client size.  Later readings
        // can be taken while the window manager is between states (on the
        // way to maximised the frame shrinks before Qt reports the state),
        // and resizing for them would stick when the window is restored.
        margins_ = margins;
        return;
    }
    realFrameSeen_ = true;
    ApplyFrameMargins(margins);
    if (pos() != framePosition_) move(framePosition_);
}

}  // namespace kit
