#include <ramplet/ramplet_widget.h>

#include <string>
#include <vector>

#include <QEvent>
#include <QPalette>
#include <QTimer>

#include "embed/qt/ramplet_accessible.h"
#include "embed/qt/widget_editor.h"
#include "toolkit/platform/qt/qt_colour.h"

namespace {

constexpr auto& ToKit = kit::FromQColor;
constexpr auto& ToQt = kit::ToQColor;

}  // namespace

RampletWidget::RampletWidget(QWidget* parent) : QWidget(parent), editor_(std::make_unique<Editor>()) {
    // Made at its own size, not at the size of a window Qt would give it.
    resize(sizeHint());
    std::string error;
    editor_->hosted = embed::HostedEditor::Create(reinterpret_cast<std::uintptr_t>(static_cast<QWidget*>(this)),
                                                  ToKit(palette().color(QPalette::Window)), error);
    if (!editor_->hosted) {
        // Told once the caller has had the chance to connect to the signal.
        const QString message = QString::fromStdString(error);
        QTimer::singleShot(0, this, [this, message] { emit errorOccurred(message); });
        return;
    }
    // Focus as Qt's own controls take it; Page Up moves as QSlider's does.
    setFocusPolicy(Qt::StrongFocus);
    editor_->hosted->SetPageUpRight(true);
    editor_->hosted->onChanged = [this] {
        RampletAccessible::StopsChanged(this);
        emit stopsChanged();
    };
    editor_->hosted->onCurrentChanged = [this] { RampletAccessible::CurrentChanged(this); };
    InstallRampletAccessibility();
    editor_->hosted->onError = [this](const std::string& text) { emit errorOccurred(QString::fromStdString(text)); };
}

RampletWidget::~RampletWidget() = default;

QList<RampletWidget::Stop> RampletWidget::stops() const {
    QList<Stop> stops;
    if (!editor_->hosted) return stops;
    for (const RampletStop& stop : editor_->hosted->Stops()) stops.append({stop.share, ToQt(stop.start), ToQt(stop.end)});
    return stops;
}

bool RampletWidget::setStops(const QList<Stop>& stops) {
    if (!editor_->hosted) return false;
    std::vector<RampletStop> given;
    given.reserve(static_cast<std::size_t>(stops.size()));
    for (const Stop& stop : stops) given.push_back({stop.share, ToKit(stop.start), ToKit(stop.end)});
    if (!editor_->hosted->SetStops(given)) return false;
    RampletAccessible::StopsChanged(this);
    return true;
}

QGradientStops RampletWidget::gradientStops() const {
    QGradientStops gradient;
    const QList<Stop> all = stops();
    double position = 0;
    for (qsizetype k = 0; k < all.size(); ++k) {
        const Stop& stop = all[k];
        if (gradient.isEmpty() || gradient.last().second != stop.start) gradient.append({position, stop.start});
        position += stop.share;
        // The last stop ends on the bar's right end, whatever the rounding of the sum.
        if (k + 1 == all.size() || position > 1) position = 1;
        gradient.append({position, stop.end});
    }
    return gradient;
}

QSize RampletWidget::sizeHint() const { return {400, 70}; }

void RampletWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange && editor_->hosted)
        editor_->hosted->SetBackground(ToKit(palette().color(QPalette::Window)));
    QWidget::changeEvent(event);
}
