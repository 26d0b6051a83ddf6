#include "toolkit/platform/qt/qt_top_level_window.h"

#include <algorithm>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <QTimer>
#include <QWindow>

#include "toolkit/base/winconst.h"
#include "toolkit/platform/qt/qt_colour.h"
#include "toolkit/platform/qt/qt_platform.h"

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

}  // namespace

QtTopLevelWindow::QtTopLevelWindow(QtPlatform& platform, Handle hWnd, const TopLevelRequest& request)
    : QtNativeWidget(platform, hWnd, nullptr, FlagsFor(request)),
      framePosition_(request.x, request.y),
      fixedSize_(!request.sizable),
      margins_(AssumedFrame(request)) {
    setAutoFillBackground(false);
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

    create();
    if (QWindow* window = windowHandle()) window->installEventFilter(this);
    // Destroyed by another program, the window is gone as after a close.
    destroyWatch_ = std::make_unique<QtXDestroyWatch>(static_cast<unsigned long>(winId()), [this] {
        QtPlatform::BusyScope busy(Backend());  // the watch runs this; it must outlive the call
        if (PlatformSink* sink = LiveSink()) sink->OnDestroyed(KitHandle());
    });
    FollowScale();  // the screen it was made on
}

PixelRect QtTopLevelWindow::OuterGeometry() const {
    const QPoint frame = pos();
    return {frame.x(), frame.y(), frame.x() + margins_.left + width() + margins_.right,
            frame.y() + margins_.top + height() + margins_.bottom};
}

void QtTopLevelWindow::ShowPresented(const PresentedPixels::Update& taken) {
    if (taken.resized) update();
    UpdateDevice(taken.area);
}

void QtTopLevelWindow::Show(int showCommand) {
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
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::WindowStateChange:
            ScheduleFrameCheck();
            break;
        default:
            break;
    }
    return QtNativeWidget::event(event);
}

bool QtTopLevelWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only the move from hidden or minimised to shown needs the kit: a part
    // uncovered later is painted again from the image the window keeps.
    if (event->type() == QEvent::Expose && watched == windowHandle()) {
        QtPlatform::BusyScope busy(Backend());
        const bool exposed = windowHandle()->isExposed();
        const bool newlyExposed = exposed && !exposed_;
        exposed_ = exposed;
        if (newlyExposed) {
            ScheduleFrameCheck();
            if (PlatformSink* sink = LiveSink()) sink->OnExposed(KitHandle());
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QtTopLevelWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const PresentedPixels& presented = Presented();
    // Where the kit has not presented yet, after a resize, the system's
    // window colour.
    const QColor background = ToQColor(Backend().GetSystemColour(SystemColour::Window));
    const qsizetype stride = static_cast<qsizetype>(presented.Width()) * 4;
    PaintDevicePixels(painter, event->region(), presented.Width(), presented.Height(), [&](const QRect& device) {
        const auto* first = reinterpret_cast<const uchar*>(presented.Row(device.top()) + device.left());
        return QImage(first, device.width(), device.height(), stride, QImage::Format_RGB32);
    }, background);
}

void QtTopLevelWindow::resizeEvent(QResizeEvent* event) { ReportClientSize(event->size()); }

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
    if (PlatformSink* sink = LiveSink()) sink->OnCloseRequested(KitHandle());
}

// The kit decides; when it agrees it destroys the window itself.
void QtTopLevelWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (PlatformSink* sink = LiveSink()) sink->OnCloseRequested(KitHandle());
}

// By the window's own place: the display may not have taken a dialog down
// yet, so asking it what lies under the pointer could still name the dialog.
std::optional<Point> QtTopLevelWindow::ClientPointAt(Point screen) const {
    if (!isVisible() || isMinimized()) return std::nullopt;
    const QPoint client = mapFromGlobal(QPoint(screen.x, screen.y));
    if (!rect().contains(client)) return std::nullopt;
    return Point{client.x(), client.y()};
}

void QtTopLevelWindow::ReportClientSize(QSize size) {
    if (size == reportedSize_) return;
    reportedSize_ = size;
    if (PlatformSink* sink = LiveSink()) sink->OnClientResized(KitHandle(), size.width(), size.height());
}

void QtTopLevelWindow::ScheduleFrameCheck() {
    if (frameCheckPending_) return;
    frameCheckPending_ = true;
    QTimer::singleShot(0, this, [this] {
        frameCheckPending_ = false;
        QtPlatform::BusyScope busy(Backend());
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
