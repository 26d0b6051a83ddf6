// Two editors, and under each a line of text listing its stops, left to
// right: the share of the bar each covers and its two end colours.
#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>

#include <ramplet/ramplet_widget.h>

namespace {

QString Describe(const QList<RampletWidget::Stop>& stops) {
    QStringList parts;
    for (const RampletWidget::Stop& stop : stops)
        parts << QString("%1 %2-%3").arg(QString::number(stop.share, 'g', 6), stop.start.name(), stop.end.name());
    return parts.join("; ");
}

// An editor and the line that follows it; the text can be selected and copied.
void AddEditor(QVBoxLayout* layout, const QString& name) {
    auto* editor = new RampletWidget;
    auto* text = new QLineEdit;
    editor->setObjectName(name);
    text->setObjectName(name + "Stops");
    text->setReadOnly(true);
    text->setText(Describe(editor->stops()));
    QObject::connect(editor, &RampletWidget::stopsChanged, text, [editor, text] { text->setText(Describe(editor->stops())); });
    QObject::connect(editor, &RampletWidget::errorOccurred, text, [text](const QString& message) { text->setText(message); });
    layout->addWidget(editor);
    layout->addWidget(text);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Ramplet example");
    auto* layout = new QVBoxLayout(&window);
    AddEditor(layout, "upper");
    AddEditor(layout, "lower");
    window.show();
    return app.exec();
}
