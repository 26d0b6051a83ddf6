// A host of the examples' kind that lets an editor go while a colour dialog
// is up, as a program closing a document on a network event would: two
// editors, and half a second after a dialog first shows, what the command
// line names goes: "upper" or "lower" (that editor is deleted), "window"
// (the window holding both is deleted, then the program quits) or "quit"
// (the application quits).  It prints each change an editor tells of as
// "<editor> changed", and what went as "<what> went".
#include <cstdio>
#include <string>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <ramplet/ramplet_widget.h>

namespace {

void Print(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

RampletWidget* AddEditor(QVBoxLayout* layout, const std::string& name) {
    auto* editor = new RampletWidget;
    // The other keeps its place and size when one goes.
    editor->setFixedSize(editor->sizeHint());
    QObject::connect(editor, &RampletWidget::stopsChanged, [name] { Print(name + " changed"); });
    layout->addWidget(editor);
    return editor;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const std::string what = argc == 2 ? argv[1] : "";
    if (what != "upper" && what != "lower" && what != "window" && what != "quit") {
        std::fprintf(stderr, "usage: %s upper|lower|window|quit\n", argv[0]);
        return 2;
    }
    QPointer<QWidget> window = new QWidget;
    window->setWindowTitle("Ramplet lifetime host");
    auto* layout = new QVBoxLayout(window);
    QPointer<RampletWidget> upper = AddEditor(layout, "upper");
    QPointer<RampletWidget> lower = AddEditor(layout, "lower");
    layout->addStretch();

    const auto go = [&] {
        if (what == "upper") delete upper.data();
        if (what == "lower") delete lower.data();
        if (what == "window") {
            delete window.data();
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
        }
        if (what == "quit") QApplication::quit();
        Print(what + " went");
    };
    // Half a second after the first dialog shows, as a reply from elsewhere
    // might come.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!QApplication::activeModalWidget()) return;
        watch.stop();
        QTimer::singleShot(500, go);
    });
    watch.start(20);
    window->show();
    const int status = app.exec();
    delete window.data();
    return status;
}
