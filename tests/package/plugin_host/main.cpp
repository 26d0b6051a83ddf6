// ramplet_plugin_host PLUGIN FORM.ui: loads the Designer plugin file with
// QPluginLoader and makes an editor through it, then reads the form with
// QUiLoader from the plugin's folder.  Exits 0 when both give a working
// RampletWidget, else says what failed.
#include <cstdio>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QWidget>
#include <QUiLoader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace {

int Fail(const char* what, const QString& detail = {}) {
    std::fprintf(stderr, "%s %s\n", what, qPrintable(detail));
    return 1;
}

// What the editor's meta-object offers a program that knows it only by name.
bool IsTheEditor(QWidget* widget) {
    if (!widget || QByteArray(widget->metaObject()->className()) != "RampletWidget") return false;
    const QVariant stops = widget->property("stops");
    return stops.isValid() && widget->setProperty("stops", stops) &&
           widget->metaObject()->indexOfSignal("editingFinished()") >= 0 && widget->minimumSizeHint().height() > 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 3) return Fail("usage: ramplet_plugin_host PLUGIN FORM.ui");
    const QString plugin = QString::fromLocal8Bit(argv[1]);

    QPluginLoader loader(plugin);
    auto* widgets = qobject_cast<QDesignerCustomWidgetInterface*>(loader.instance());
    if (!widgets) return Fail("the plugin did not load:", loader.errorString());
    if (widgets->name() != "RampletWidget" || widgets->includeFile() != "ramplet/ramplet_widget.h")
        return Fail("the plugin names another widget:", widgets->name());
    QWidget* made = widgets->createWidget(nullptr);
    if (!IsTheEditor(made)) return Fail("the plugin's widget is no working editor");
    made->show();
    QCoreApplication::processEvents();
    delete made;

    QUiLoader forms;
    forms.addPluginPath(QFileInfo(plugin).absolutePath());
    if (!forms.availableWidgets().contains("RampletWidget")) return Fail("QUiLoader does not offer RampletWidget");
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QFile::ReadOnly)) return Fail("no form at", file.fileName());
    QWidget* form = forms.load(&file);
    if (!form) return Fail("the form did not load:", forms.errorString());
    auto* ramp = form->findChild<QWidget*>("ramp");
    if (!IsTheEditor(ramp) || ramp->toolTip() != "from the form") return Fail("the form's editor is not working");
    form->show();
    QCoreApplication::processEvents();
    delete form;
    return 0;
}
