// What a RampletWidget holds: the hosted editor, shared by the widget's
// own files (its keyboard, its accessibility).
#pragma once

#include <ramplet/ramplet_widget.h>

#include <memory>

#include <QAccessible>
#include <QList>

#include "embed/hosted_editor.h"

struct RampletWidget::Editor {
    Editor() = default;
    // The markers' accessible interfaces go with the widget: Qt deletes
    // only those of objects.
    ~Editor() {
        for (const QAccessible::Id id : markerIds) QAccessible::deleteAccessibleInterface(id);
    }
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    std::unique_ptr<embed::HostedEditor> hosted;
    QList<QAccessible::Id> markerIds;  // by marker, as far as asked for
};
