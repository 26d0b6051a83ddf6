// RampletWidget for Qt Designer and QUiLoader: one custom widget, in the
// "Input Widgets" group, made at its own size with its default stops.
#pragma once

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// Qt loads the class through its plugin metadata; Q_INTERFACES has to list the interface too, or
// qobject_cast would not find it.
class RampletDesignerPlugin : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit RampletDesignerPlugin(QObject* parent = nullptr) : QObject(parent) {}

    // Must match the class attribute in domXml, since Designer looks the widget up by this name.
    QString name() const override { return QStringLiteral("RampletWidget"); }
    QString group() const override { return QStringLiteral("Input Widgets"); }
    QString toolTip() const override { return QStringLiteral("Gradient ramp editor"); }
    QString whatsThis() const override {
        return QStringLiteral("Edits a colour gradient: drag a boundary, press in the strip to insert a stop, "
                              "double-click a marker to recolour it, right-press one to remove it.");
    }
    // uic writes this path as the include in the code it generates for a form.
    QString includeFile() const override { return QStringLiteral("ramplet/ramplet_widget.h"); }
    QIcon icon() const override { return {}; }
    // With false, Designer does not let other widgets be dropped inside.
    bool isContainer() const override { return false; }
    QWidget* createWidget(QWidget* parent) override;
    QString domXml() const override;
};

