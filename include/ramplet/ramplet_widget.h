// RampletWidget: Ramplet's gradient ramp editor as a Qt widget.
//
// An ordinary child widget: put it in a layout, resize it, use several in
// one window.  The user drags a boundary, presses in the strip to insert a
// stop, double-clicks a marker to recolour it, right-presses an inner
// marker to remove it.  It takes focus as Qt's controls do (Tab and a
// click); Tab visits each marker, and the keys edit the current one (the
// arrows, Page Up and Down, Home, End, Insert, Delete, Enter or Space for
// the colour dialog, Escape during a drag).  Screen readers see one slider
// per marker.  Make the QApplication before the first editor.
#pragma once

#include <memory>

#include <QColor>
#include <QGradientStops>
#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

class RampletWidget : public QWidget {
    Q_OBJECT

public:
    // One stop: the share of the bar it covers and its two end colours.
    struct Stop {
        double share;
        QColor start;
        QColor end;
    };

    explicit RampletWidget(QWidget* parent = nullptr);
    ~RampletWidget() override;

    // Left to right; their shares add up to 1.
    QList<Stop> stops() const;
    // Refused, with nothing changed, unless there is a stop, every share is
    // finite and at least 0 and the shares add up to 1 (within 1e-9).
    // Emits no stopsChanged().
    bool setStops(const QList<Stop>& stops);
    // Positions from 0 to 1; two stops at one position where the colours
    // on either side of a boundary differ.
    QGradientStops gradientStops() const;

    QSize sizeHint() const override;

signals:
    // After every change the user makes: each drag step that moves a
    // boundary, an insert, an accepted recolour, a removal, each key that
    // edits, a value a screen reader sets.
    void stopsChanged();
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
