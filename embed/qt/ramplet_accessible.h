// What an assistive technology sees of a RampletWidget: the widget, and in
// it one slider per marker, named by the boundary it stands for, its value
// where it stands in percent, its colours in its description.  Its value
// may be set, as the keys move it.
#pragma once

#include <QAccessibleWidget>
#include <QList>

class RampletWidget;

// Makes Qt build the interface for every RampletWidget; once per process.
void InstallRampletAccessibility();

class RampletAccessible : public QAccessibleWidget {
public:
    explicit RampletAccessible(RampletWidget* widget);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;

    // Tells the assistive technology what changed: focus moved to the
    // current marker, markers came or went, a marker moved.
    static void CurrentChanged(RampletWidget* widget);
    static void StopsChanged(RampletWidget* widget);

private:
    friend class MarkerAccessible;
    RampletWidget* Widget() const;
};
