// A host of the examples' kind that lets an editor go while a colour dialog
// is up, as a program closing a document on a network event would: two
// editors, and once a dialog has shown for a while, the one named on the
// command line ("upper" or "lower") is deleted.  Each change an editor tells
// of is printed as "<name> changed", and the deletion as "<name> went".
#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <ramplet/ramplet_widget.h>

namespace {

RampletWidget* AddEditor(QVBoxLayout* layout, const char* name) {
    auto* editor = new RampletWidget;
    // The other keeps its place and size when one goes.
    editor->setFixedSize(editor->sizeHint());
    QObject::connect(editor, &RampletWidget::stopsChanged, [name] {
        std::printf("%s changed\n", name);
        std::fflush(stdout);
    });
    layout->addWidget(editor);
    return editor;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2 || (std::strcmp(argv[1], "upper") != 0 && std::strcmp(argv[1], "lower") != 0)) {
        std::fprintf(stderr, "usage: %s upper|lower\n", argv[0]);
        return 2;
    }
    QWidget window;
    window.setWindowTitle("Ramplet lifetime host");
    auto* layout = new QVBoxLayout(&window);
    RampletWidget* upper = AddEditor(layout, "upper");
    RampletWidget* lower = AddEditor(layout, "lower");
    layout->addStretch();
    const char* const name = argv[1];
    QPointer<RampletWidget> doomed = std::strcmp(name, "upper") == 0 ? upper : lower;

    // Half a second after the first dialog shows, as a reply from elsewhere
    // might come.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!QApplication::activeModalWidget()) return;
        watch.stop();
        QTimer::singleShot(500, [&doomed, name] {
            delete doomed.data();
            std::printf("%s went\n", name);
            std::fflush(stdout);
        });
    });
    watch.start(20);
    window.show();
    return app.exec();
}
