// RampletWidget: Ramplet's gradient ramp editor as a Qt widget.
//
// An ordinary child widget: put it in a layout, resize it, use several in
// one window.  The user drags a boundary, presses in the strip to insert a
// stop, double-clicks a marker to recolour it, right-presses an inner
// marker to remove it.  It takes focus as Qt's controls do (Tab and a
// click); Tab visits each marker, and the keys edit the current one (the
// arrows, Page Up and Down, Home, End, Insert, Delete, Enter or Space for
// the colour dialog, Escape during a drag).  Screen readers see one slider
// per marker.  Make the QApplication before the first editor, and use
// every editor from that one GUI thread.
#pragma once

#include <memory>

#include <QColor>
#include <QGradientStops>
#include <QList>
#include <QMetaType>
#include <QSize>
#include <QString>
#include <QWidget>

#if defined(RAMPLET_WIDGET_SHARED)
#define RAMPLET_WIDGET_API Q_DECL_IMPORT
#elif defined(RAMPLET_WIDGET_BUILDING_SHARED)
#define RAMPLET_WIDGET_API Q_DECL_EXPORT
#else
#define RAMPLET_WIDGET_API
#endif

class RAMPLET_WIDGET_API RampletWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QList<RampletWidget::Stop> stops READ stops WRITE setStops NOTIFY stopsChanged)

public:
    // One stop: the share of the bar it covers and its two end colours.
    struct Stop {
        double share = 0;
        QColor start;
        QColor end;

        bool operator==(const Stop& other) const {
            return share == other.share && start == other.start && end == other.end;
        }
        bool operator!=(const Stop& other) const { return !(*this == other); }
    };

    explicit RampletWidget(QWidget* parent = nullptr);
    ~RampletWidget() override;

    // Left to right; their shares add up to 1.
    QList<Stop> stops() const;
    // Refused, with nothing changed, unless there is a stop, every share is
    // finite and at least 0 and the shares add up to 1 (within 1e-9).
    // Emits stopsChanged() when the stops are then other than they were.
    bool setStops(const QList<Stop>& stops);
    // Positions from 0 to 1; two stops at one position where the colours
    // on either side of a boundary differ.
    QGradientStops gradientStops() const;

    // 400 x 70, the program's own editor.
    QSize sizeHint() const override;
    // The smallest size that shows the whole frame and both end markers.
    QSize minimumSizeHint() const override;

signals:
    // After every change of the stops: the user's, and setStops's when it
    // changes them.  After stopsEdited() when the user made the change.
    void stopsChanged();
    // After each change the user makes: each drag step that moves a
    // boundary, an insert, an accepted recolour, a removal, each key that
    // edits, a value a screen reader sets.
    void stopsEdited();
    // Once at the end of each gesture of the user's that changed the stops
    // (a drag's release, an insert, an accepted recolour, a removal, a key,
    // a value a screen reader sets), after its last stopsChanged(); never
    // for a drag that ends where it began.
    void editingFinished();
    // A run-time error in the editor; the input that caused it was dropped
    // and the editor carries on.
    void errorOccurred(const QString& message);

protected:
    void changeEvent(QEvent* event) override;
    // The keyboard: Tab into the editor, through its markers and out.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class RampletAccessible;
    friend class MarkerAccessible;
    struct Editor;
    std::unique_ptr<Editor> editor_;
};

Q_DECLARE_METATYPE(RampletWidget::Stop)
