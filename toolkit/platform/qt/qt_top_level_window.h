// The native window behind one of the kit's top-level windows: it shows the
// pixels the kit presents and passes native input on to the kit's sink.
#pragma once

#include <memory>

#include <QPoint>
#include <QSize>
#include <QWidget>

#include "toolkit/platform/platform.h"
#include "toolkit/platform/qt/qt_native_widget.h"
#include "toolkit/platform/qt/qt_x_destroy_watch.h"

namespace kit {

class QtPlatform;

class QtTopLevelWindow : public QtNativeWidget {
public:
    QtTopLevelWindow(QtPlatform& platform, Handle hWnd, const TopLevelRequest& request);

    // The outer rectangle in screen pixels, frame included: the real frame
    // once the platform reports one, the assumed one until then.
    PixelRect OuterGeometry() const;
    // The frame the client size is worked out from.
    FrameMargins Margins() const { return margins_; }

    void Show(int showCommand) override;

    // Resizes the client so that the outer size stays as it is around a
    // frame of these margins, and tells the kit.
    void ApplyFrameMargins(const FrameMargins& real);

    std::optional<Point> ClientPointAt(Point screen) const override;

    // Hidden: the object may be inside its own event handler, so the core
    // deletes it once none runs.
    void Destroy() override { hide(); }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void ShowPresented(const PresentedPixels::Update& taken) override;

private:
    void ReportClientSize(QSize size);
    void ScheduleFrameCheck();
    void CheckRealFrame();

    const QPoint framePosition_;  // where the kit asked the frame to be
    const bool fixedSize_;
    FrameMargins margins_;
    bool realFrameSeen_ = false;
    bool frameCheckPending_ = false;
    bool exposed_ = false;
    QSize reportedSize_;
    std::unique_ptr<QtXDestroyWatch> destroyWatch_;
};

}  // namespace kit
