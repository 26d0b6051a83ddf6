#include <ramplet/ramplet_widget.h>

#include <optional>
#include <string>
#include <vector>

#include <QEvent>
#include <QPalette>
#include <QPointer>
#include <QTimer>

#include "embed/qt/ramplet_accessible.h"
#include "embed/qt/widget_editor.h"
#include "toolkit/platform/qt/qt_colour.h"

namespace {

constexpr auto& ToKit = kit::FromQColor;
constexpr auto& ToQt = kit::ToQColor;

}  // namespace

namespace {

// The palette's colour for a disabled widget's lines, or none when enabled.
std::optional<kit::Colour> DisabledOutline(const QWidget& widget) {
    if (widget.isEnabled()) return std::nullopt;
    return ToKit(widget.palette().color(QPalette::Disabled, QPalette::WindowText));
}

}  // namespace

RampletWidget::RampletWidget(QWidget* parent) : QWidget(parent), editor_(std::make_unique<Editor>()) {
    qRegisterMetaType<Stop>();
    qRegisterMetaType<QList<Stop>>();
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
    // A slot may delete the editor: what follows it then goes untold.
    editor_->hosted->onChanged = [this] {
        const QPointer<RampletWidget> alive(this);
        RampletAccessible::StopsChanged(this);
        emit stopsEdited();
        if (alive) emit stopsChanged();
    };
    editor_->hosted->onEditFinished = [this] { emit editingFinished(); };
    editor_->hosted->onCurrentChanged = [this] { RampletAccessible::CurrentChanged(this); };
    editor_->hosted->SetDisabled(DisabledOutline(*this));
    InstallRampletAccessibility();
    editor_->hosted->onError = [this](const std::string& text) { emit errorOccurred(QString::fromStdString(text)); };
}

// Defined here, where Editor is a complete type that unique_ptr can delete.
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
    const std::vector<RampletStop> before = editor_->hosted->Stops();
    if (!editor_->hosted->SetStops(given)) return false;
    RampletAccessible::StopsChanged(this);
    if (editor_->hosted->Stops() != before) emit stopsChanged();
    return true;
}

QGradientStops RampletWidget::gradientStops() const {
    QGradientStops gradient;
    const QList<Stop> all = stops();
    double position = 0;
    for (qsizetype k = 0; k < all.size(); ++k) {
        const Stop& stop = all[k];
        // A colour shared by neighbouring stops is added once: shares 0.25 black to red and 0.75
        // red to white give black at 0, red at 0.25, white at 1. Differing colours give two
        // entries at one position, a hard edge.
        if (gradient.isEmpty() || gradient.last().second != stop.start) gradient.append({position, stop.start});
        position += stop.share;
        // The last stop ends on the bar's right end, whatever the rounding of the sum.
        if (k + 1 == all.size() || position > 1) position = 1;
        gradient.append({position, stop.end});
    }
    return gradient;
}

QSize RampletWidget::sizeHint() const { return {400, 70}; }

// The strip is a third of the height and a marker 15 rows tall; the two end
// markers, 9 columns wide, stand at 10 from the left and 12 from the right.
QSize RampletWidget::minimumSizeHint() const { return {31, 45}; }

void RampletWidget::changeEvent(QEvent* event) {
    if (editor_->hosted) {
        if (event->type() == QEvent::PaletteChange)
            editor_->hosted->SetBackground(ToKit(palette().color(QPalette::Window)));
        // Through the widget's own enabled state or its parent's.
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange)
            editor_->hosted->SetDisabled(DisabledOutline(*this));
    }
    QWidget::changeEvent(event);
}
