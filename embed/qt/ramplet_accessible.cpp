/*
 * Presents the gradient editor to assistive technology as a grouping whose children are sliders,
 * one per marker. Children are made on demand and registered with Qt; the widget's markerIds list
 * keeps their ids, with list position equal to marker index, and child, indexOfChild and
 * StopsChanged rely on that. A marker object stores only its widget and index and asks the hosted
 * editor afresh for percentages, colours and boxes. InstallRampletAccessibility has to run before
 * Qt is first asked for the widget's interface, or Qt picks a generic one.
 */
#include "embed/qt/ramplet_accessible.h"

#include <QAccessibleValueInterface>
#include <QPointer>
#include <QWindow>

#include "embed/qt/widget_editor.h"
#include "toolkit/platform/qt/qt_colour.h"

namespace {

QString Hex(kit::Colour colour) { return kit::ToQColor(colour).name(QColor::HexRgb); }

}  // namespace

// One marker: the child at its index.  Children are made when first asked
// for and live as long as Qt keeps them; a marker that went stays invalid.
class MarkerAccessible : public QAccessibleInterface, public QAccessibleValueInterface {
public:
    MarkerAccessible(RampletWidget* widget, int index) : widget_(widget), index_(index) {}

    // Null when the widget is gone, its editor was not made, or the index is past the last marker;
    // callers then answer with an empty value or an invalid state. With three markers, index 3
    // gives null.
    embed::HostedEditor* Editor() const {
        if (!widget_) return nullptr;
        embed::HostedEditor* hosted = widget_->editor_->hosted.get();
        return hosted && index_ < hosted->Markers() ? hosted : nullptr;
    }

    bool isValid() const override { return Editor() != nullptr; }
    // No QObject stands behind a marker, so it is reached through its registered id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return widget_ ? widget_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(widget_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        const embed::HostedEditor* hosted = Editor();
        if (!hosted) return {};
        const int last = hosted->Markers() - 1;
        const embed::HostedEditor::Marker m = hosted->MarkerAt(index_);
        switch (t) {
            case QAccessible::Name:
                if (index_ == 0) return QStringLiteral("Left end");
                if (index_ == last) return QStringLiteral("Right end");
                // The two ends are not counted: with four markers last is 3, and index 1 reads
                // "Boundary 1 of 2".
                return QStringLiteral("Boundary %1 of %2").arg(index_).arg(last - 1);
            // Four significant digits, so a third of the bar reads 33.33%.
            case QAccessible::Value: return QString::number(m.percent, 'g', 4) + QLatin1Char('%');
            case QAccessible::Description: {
                QStringList sides;
                if (m.left) sides << QStringLiteral("left %1").arg(Hex(*m.left));
                if (m.right) sides << QStringLiteral("right %1").arg(Hex(*m.right));
                return sides.join(QStringLiteral(", "));
            }
            default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        const embed::HostedEditor* hosted = Editor();
        if (!hosted) return {};
        const kit::PixelRect box = hosted->MarkerAt(index_).box;
        return QRect(widget_->mapToGlobal(QPoint(box.left, box.top)), QSize(box.Width(), box.Height()));
    }
    QAccessible::Role role() const override { return QAccessible::Slider; }
    QAccessible::State state() const override {
        QAccessible::State s;
        const embed::HostedEditor* hosted = Editor();
        if (!hosted) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        // Keyboard focus belongs to the widget, so a marker counts as focused only while the
        // widget has it and the marker is the current one.
        s.focused = widget_->hasFocus() && hosted->CurrentMarker() == index_;
        s.invisible = !widget_->isVisible();
        // The ends are fixed.
        s.readOnly = index_ == 0 || index_ == hosted->Markers() - 1;
        return s;
    }
    // Qt's valueInterface() comes through here. The static_cast matters: the value interface is
    // the second base, and a bare this converted to void* would point at the first.
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
    }

    QVariant currentValue() const override {
        const embed::HostedEditor* hosted = Editor();
        return hosted ? QVariant(hosted->MarkerAt(index_).percent) : QVariant();
    }
    void setCurrentValue(const QVariant& value) override {
        // A value that does not convert becomes 0; SetMarkerPercent refuses the ends.
        if (embed::HostedEditor* hosted = Editor()) hosted->SetMarkerPercent(index_, value.toDouble());
    }
    QVariant maximumValue() const override { return 100.0; }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 1.0; }

private:
    QPointer<RampletWidget> widget_;
    int index_;
};

namespace {

// Qt tries the class names up the inheritance chain, so a subclass of RampletWidget without a
// factory of its own arrives here under the base's name. Null lets Qt go on looking.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String("RampletWidget") && object && object->isWidgetType())
        return new RampletAccessible(static_cast<RampletWidget*>(object));
    return nullptr;
}

}  // namespace

void InstallRampletAccessibility() {
    // The static's initialiser runs once, so further calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

RampletAccessible::RampletAccessible(RampletWidget* widget) : QAccessibleWidget(widget, QAccessible::Grouping) {}

RampletWidget* RampletAccessible::Widget() const { return static_cast<RampletWidget*>(widget()); }

// Zero until the hosted editor exists, which also makes child refuse every index.
int RampletAccessible::childCount() const {
    const RampletWidget* w = Widget();
    return w && w->editor_->hosted ? w->editor_->hosted->Markers() : 0;
}

QAccessibleInterface* RampletAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    QList<QAccessible::Id>& ids = Widget()->editor_->markerIds;
    // Fills the list up to the index asked for, to keep position and marker index equal: a first
    // request for child 2 registers 0, 1 and 2. Registering hands the object to Qt, so it is not
    // deleted directly here.
    while (ids.size() <= index)
        ids.append(QAccessible::registerAccessibleInterface(new MarkerAccessible(Widget(), int(ids.size()))));
    return QAccessible::accessibleInterface(ids[index]);
}

int RampletAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const QList<QAccessible::Id>& ids = Widget()->editor_->markerIds;
    // The childCount bound leaves out ids of removed markers that StopsChanged has not dropped
    // yet.
    for (qsizetype i = 0; i < ids.size() && i < childCount(); ++i)
        if (QAccessible::accessibleInterface(ids[i]) == child) return int(i);
    return -1;
}

QAccessibleInterface* RampletAccessible::childAt(int x, int y) const {
    // Where marker boxes overlap, the lower index wins.
    for (int i = 0; i < childCount(); ++i)
        if (QAccessibleInterface* c = child(i); c->rect().contains(x, y)) return c;
    return nullptr;
}

QAccessibleInterface* RampletAccessible::focusChild() const {
    const RampletWidget* w = Widget();
    if (!w || !w->hasFocus() || !w->editor_->hosted) return nullptr;
    return child(w->editor_->hosted->CurrentMarker());
}

QString RampletAccessible::text(QAccessible::Text t) const {
    const QString own = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && own.isEmpty()) return QStringLiteral("Gradient");
    return own;
}

void RampletAccessible::CurrentChanged(RampletWidget* widget) {
    // Leaving early while accessibility is inactive avoids making marker objects nobody asked for.
    if (!QAccessible::isActive() || !widget->hasFocus() || !widget->editor_->hosted) return;
    QAccessibleInterface* self = QAccessible::queryAccessibleInterface(widget);
    if (QAccessibleInterface* current = self ? self->child(widget->editor_->hosted->CurrentMarker()) : nullptr) {
        QAccessibleEvent focus(current, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void RampletAccessible::StopsChanged(RampletWidget* widget) {
    if (!QAccessible::isActive() || !widget->editor_->hosted) return;
    QAccessibleInterface* self = QAccessible::queryAccessibleInterface(widget);
    if (!self) return;
    // Markers that went are gone for good: a child made later at that index
    // is a new one, as an assistive technology expects.
    QList<QAccessible::Id>& ids = widget->editor_->markerIds;
    // This is already the new count, while markerIds still describes the markers known before the
    // change.
    const int count = self->childCount();
    while (ids.size() > count) {
        const QAccessible::Id id = ids.takeLast();
        // The event goes out before the deletion because it needs an interface that is still
        // registered.
        QAccessibleEvent gone(QAccessible::accessibleInterface(id), QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&gone);
        QAccessible::deleteAccessibleInterface(id);
    }
    // Read before the loop, since child(i) appends to this same list. Going from three known
    // markers to four, known stays 3 and only index 3 is announced as created.
    const qsizetype known = ids.size();
    for (int i = 0; i < count; ++i) {
        QAccessibleInterface* marker = self->child(i);
        if (i >= known) {
            QAccessibleEvent made(marker, QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&made);
        }
        // Sent for each marker, moved or not, because no earlier value is kept to compare with.
        QAccessibleValueChangeEvent moved(marker, marker->valueInterface()->currentValue());
        QAccessible::updateAccessibility(&moved);
    }
}
